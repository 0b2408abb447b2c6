// Console commands over the controls on screen by object path: list what a
// player could press now, and press one of them. Scripts written by the
// journey explorer are made of these.
#include <ostream>

#include "app/console/Console.h"
#include "app/console/CoreCommands.h"
#include "app/console/PressableButtons.h"

namespace console {

namespace {

std::string cmdButtons(Context& ctx, const Args& a) {
  if (a.size() != 1) return "usage: buttons";
  for (const PressableButton& p : pressableButtons(ctx.engine)) ctx.out << p.path << '\n';
  return {};
}

}  // namespace

const std::vector<Command>& buttonCommands() {
  // `press` is `click` under the name the explorer's scripts use: any REF
  // that names an object with a button, the paths `buttons` prints included.
  static const std::vector<Command> table = {
      {"buttons", "buttons", "list the controls a player can press now (active, enabled, interactable) by object path",
       cmdButtons},
      {"press", "press REF", "press the referenced button, as `click`; REF may be a path as `buttons` prints it",
       cmdClick},
  };
  return table;
}

}  // namespace console
