/*
 * Picks one of four terrains from the mode and level, then destroys the others. start reads the
 * level from the pref that belongs to the mode, and apply does nothing for modes other than 2, 3
 * and 4.
 */
#include "Scripts/new_env_selection.h"

#include "Scripts/MenuManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "shell/PrefKeys.h"
#include "shell/Prefs.h"

namespace {

struct Band {
  int last;  // highest level index of the band
  int variant;
};
// Must stay sorted by last, because the first match wins: level 63 passes 62 and stops at 65,
// giving variant 1.
constexpr Band kBands[] = {{9, 0},  {19, 1}, {29, 0}, {39, 2}, {49, 1}, {59, 2},
                           {62, 0}, {65, 1}, {68, 2}, {98, 3}, {99, 0}};

}  // namespace

int new_env_selection::variantForLevel(int levelIndex) {
  for (const Band& b : kBands)
    if (levelIndex <= b.last) return b.variant;
  // Levels from 100 up have no band; apply then leaves every terrain as it is.
  return -1;
}

void new_env_selection::start() {
  const int mode = MenuManager::singleModeIntValue;
  const int level = mode == 3 ? prefs::getInt(keys::CurrentLvlTimer) : prefs::getInt(keys::CurrentLvl);
  apply(mode, level);
}

void new_env_selection::apply(int modeCode, int levelIndex) {
  if (modeCode != 2 && modeCode != 3 && modeCode != 4) return;
  if (allOtherLvls) allOtherLvls->setActive(true);
  const int variant = modeCode == 4 ? 1 : variantForLevel(levelIndex);
  if (variant >= 0) keepOnly(variant);
}

void new_env_selection::keepOnly(int variant) {
  if (Mountain.size() < 4) {
    sky::logError(describe() + ": Mountain needs 4 terrain variants, has " + std::to_string(Mountain.size()));
    return;
  }
  for (int i = 0; i < 4; ++i) {
    sky::Object* m = Mountain[i].get();
    if (!m) continue;
    if (i == variant) m->setActive(true);
    else engine().destroy(m);
  }
}

SKY_BIND(new_env_selection) {
  b.field("Mountain", &new_env_selection::Mountain);
  b.field("allOtherLvls", &new_env_selection::allOtherLvls);
}
