#pragma once
// Measures the cost of the physics step for the F3 overlay: one StepTimer
// registered just before the physics world and one just after it bracket
// its fixedStep (systems run in registration order).
#include <chrono>

#include "platform/core/Engine.h"

namespace desktop {

struct StepCost {
  std::chrono::steady_clock::time_point started;
  double frameSeconds = 0;  // physics time in the last frame
  int frameSteps = 0;
  double accumulated = 0;  // since the last frame was read
  int steps = 0;
};

class StepTimer : public sky::EngineSystem {
 public:
  StepTimer(StepCost& cost, bool opens) : cost_(cost), opens_(opens) {}
  void fixedStep(float) override {
    const auto now = std::chrono::steady_clock::now();
    if (opens_) {
      cost_.started = now;
    } else {
      cost_.accumulated += std::chrono::duration<double>(now - cost_.started).count();
      ++cost_.steps;
    }
  }
  // Called once per frame by the closing timer.
  void afterLateUpdate() override {
    if (opens_) return;
    cost_.frameSeconds = cost_.accumulated;
    cost_.frameSteps = cost_.steps;
    cost_.accumulated = 0;
    cost_.steps = 0;
  }

 private:
  StepCost& cost_;
  bool opens_;
};

}  // namespace desktop
