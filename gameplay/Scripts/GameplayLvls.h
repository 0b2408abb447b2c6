#pragma once
// Level switching for testing in a scene that holds several levels:
// `activeLvlOnce(lvl)` shows only `levelsD`[lvl] and puts `CarMain` at the
// pose of `carTrans`; `restartScene` reloads "GamePlay" directly, without the
// loading screen. The level run itself does not use it.
#include <vector>

#include "platform/core/Component.h"

class GameplayLvls : public sky::Component {
 public:
  std::vector<sky::Ref<sky::Object>> levelsD;
  sky::Ref<sky::Object> carTrans;
  sky::Ref<sky::Object> CarMain;

  void activeLvlOnce(int lvl);
  void restartScene();
};
