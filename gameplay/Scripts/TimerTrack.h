#pragma once
// The run clock for the level analytics event: while "timer" reads 0 it
// follows the whole seconds of game time since the application started;
// writing "timer" = 1 freezes it.
#include "platform/core/Component.h"

class TimerTrack : public sky::Component {
 public:
  static inline sky::Ref<TimerTrack> instance;
  static inline int savedTime = 0;

  void settime(int seconds) { savedTime = seconds; }

 protected:
  void start() override;
  void update() override;
};
