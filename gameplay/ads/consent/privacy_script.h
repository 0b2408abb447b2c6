#pragma once
// The game's own privacy panel in "Splash": accept records the acceptance,
// decline records nothing, and both lead to the loading screen. From 2 s
// after the scene starts it also polls every 0.25 s for the first
// interstitial of the launch and shows it as soon as one has loaded (over
// the panel too). Sets "on_back_Ad_counter" = 0 at each launch.
#include "platform/core/Component.h"

class privacy_script : public sky::Component {
 public:
  static constexpr float firstPoll = 2;
  static constexpr float pollPeriod = 0.25f;

  sky::Ref<sky::Object> privacy_panel;
  sky::Ref<sky::Object> loading_panel;

  void accept_privacy();
  void cancel_privacy();
  void showIntersetial();

 protected:
  void start() override;
};
