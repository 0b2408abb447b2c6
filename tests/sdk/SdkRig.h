/*
 * Gives the SDK tests an engine on a simulated device, ticked by hand in steps of 1/60 s, so
 * latencies are measured in engine time and not in real time.
 */
#pragma once
// An engine with only the SDK stand-ins, for their own tests.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/core/Engine.h"
#include "platform/device/Device.h"
#include "platform/sdk/SdkServices.h"

namespace sdk_test {

class SdkRig : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;
  SdkRig() {
    engine = std::make_unique<sky::Engine>();
    engine->setDevice(&device);
    services = &sky::SdkServices::of(*engine);
  }
  ~SdkRig() override { engine.reset(); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine->tick(kFrame);
  }
  // Rounds up to whole frames: 0.51 s is 30.6 and runs 31. The small subtraction keeps rounding
  // noise from adding a frame.
  void runFor(double seconds) { frames(static_cast<int>(std::ceil(seconds / kFrame - 1e-6))); }
  double clock() const { return engine->time().unscaledTime; }

  sky::Device device;
  std::unique_ptr<sky::Engine> engine;
  sky::SdkServices* services = nullptr;
};

}  // namespace sdk_test
