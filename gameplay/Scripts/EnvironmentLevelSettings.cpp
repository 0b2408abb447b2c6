/*
 * Hides each listed environment object, then activates the one whose zero-based position matches
 * the saved classic level.
 */
#include "Scripts/EnvironmentLevelSettings.h"

#include "platform/core/Log.h"
#include "shell/PrefKeys.h"
#include "shell/Prefs.h"

void EnvironmentLevelSettings::start() {
  for (auto& e : environmentlvl)
    if (e) e->setActive(false);
  const int level = prefs::getInt(keys::CurrentLvl);
  // An index outside the list, which includes any index into an empty list, logs an error and
  // leaves everything hidden.
  if (level < 0 || level >= static_cast<int>(environmentlvl.size())) {
    sky::logError(describe() + ": no environmentlvl entry for level index " + std::to_string(level));
    return;
  }
  if (auto& e = environmentlvl[static_cast<std::size_t>(level)]) e->setActive(true);
}

SKY_BIND(EnvironmentLevelSettings) { b.field("environmentlvl", &EnvironmentLevelSettings::environmentlvl); }
