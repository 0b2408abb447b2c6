#pragma once
// Picks the terrain variant of the shared environment for the run: of the
// four `Mountain` variants it shows the one for the mode and level and
// destroys the other three, and it shows `allOtherLvls`. Free mode (and no
// mode) leaves the environment as the template built it.
//
// Variant by 0-based level index L (classic "CurrentLvl", timer
// "CurrentLvlTimer"): below 10: 0; 10-19: 1; 20-29: 0; 30-39: 2; 40-49: 1;
// 50-59: 2; 60-62: 0; 63-65: 1; 66-68: 2; 69-98: 3; 99: 0; 100 or more:
// none shown, none destroyed. The race always shows variant 1.
#include <vector>

#include "platform/core/Component.h"

class new_env_selection : public sky::Component {
 public:
  std::vector<sky::Ref<sky::Object>> Mountain;
  sky::Ref<sky::Object> allOtherLvls;

  // The variant for a level index, or -1 for none.
  static int variantForLevel(int levelIndex);
  // The selection for one mode code and level index (what start does).
  void apply(int modeCode, int levelIndex);

 protected:
  void start() override;

 private:
  void keepOnly(int variant);
};
