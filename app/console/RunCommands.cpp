// Console command of the level run: where it stands, one `name: value` a line.
#include <cstdio>
#include <ostream>

#include "Scripts/GameManager.h"
#include "Scripts/MenuManager.h"
#include "Scripts/PlayerCar.h"
#include "Scripts/TimerTrack.h"
#include "app/console/Console.h"
#include "platform/prefs/PreferenceStore.h"
#include "shell/PrefKeys.h"

namespace console {

namespace {

// Formats with two decimals, so 83.456 gives 83.46; snprintf cuts a longer number to fit buf.
std::string seconds(float s) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(s));
  return buf;
}

// Writes the report to ctx.out and returns an empty string on success; a returned text is the
// reason nothing was printed. a[0] is the command word itself, so a full call has two arguments.
std::string cmdRun(Context& ctx, const Args& a) {
  if (a.size() != 2 || a[1] != "status") return "usage: run status";
  GameManager* gm = GameManager::instance.get();
  if (!gm) return "run status: no level run (load GamePlay first)";
  const int mode = MenuManager::singleModeIntValue;
  const int t = ctx.prefs.getInt(keys::CurrentLvlTimer);
  // The timer index comes from the preferences and may lie outside the list. With five entries, 0
  // to 4 pick a clock, while -1 or 5 prints none instead of reading outside the vector.
  const bool haveTimer = t >= 0 && t < static_cast<int>(gm->timecounter.size());
  auto flag = [](bool b) { return b ? "true" : "false"; };
  ctx.out << "mode: " << mode << '\n'
          << "level: " << gm->modeLevel() << '\n'
          << "template: " << gm->levelTemplatePath() << '\n'
          << "state: " << gm->runState() << '\n'
          << "winbool: " << flag(GameManager::winbool) << '\n'
          << "failbool: " << flag(GameManager::failbool) << '\n'
          << "lives: " << PlayerCar::counterCheck << '\n'
          << "free respawns: " << gm->respawn_counter << '\n'
          << "run clock: " << TimerTrack::savedTime << '\n'
          << "timer level clock: " << (haveTimer ? seconds(gm->timecounter[static_cast<size_t>(t)]) : "none") << '\n'
          << "free mode clock: " << seconds(gm->timecounter_freeroam) << '\n';
  return {};
}

}  // namespace

const std::vector<Command>& runCommands() {
  static const std::vector<Command> table = {
      {"run", "run status",
       "print the level run's mode, level, template, state (intro, driving, ending, popup, won, failed, leaving), "
       "outcome flags, lives, free respawns and clocks",
       cmdRun},
  };
  // The static table is built on the first call, and the reference stays valid for the rest of the
  // run.
  return table;
}

}  // namespace console
