#pragma once
// Loading screen: a panel whose bar fills in fixed ticks, then loads the next
// scene. Runs on every activation of its panel, so one panel can be reused.
//
// Tunables: tick 0.09 s in "Splash", 0.06 s in "MainMenu" and "GamePlay"
// (game time); 0.01 of fill per tick, accumulated in single precision, so the
// switch comes on the 101st tick (about 9.09 s and 6.06 s).
#include "platform/core/Component.h"
#include "platform/ui/Image.h"

class Splash : public sky::Component {
 public:
  float num = 0;
  int load = 0;
  sky::Ref<sky::Image> loadingbar;

  void loadingnum();
  void loadscene();

 protected:
  void onEnable() override;
};
