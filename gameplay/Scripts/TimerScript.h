#pragma once
// A standalone countdown label, independent of the level run: counts
// `timeRemaining` (seconds, default 10) down in game time and shows it as
// mm:ss, then logs that time ran out and stops.
#include "platform/core/Component.h"
#include "platform/ui/Text.h"

class TimerScript : public sky::Component {
 public:
  float timeRemaining = 10;
  bool timerIsRunning = false;
  sky::Ref<sky::Text> timeText;

  void DisplayTime(float timeToDisplay);

 protected:
  void start() override;
  void update() override;
};
