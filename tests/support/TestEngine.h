#pragma once
// Shared fixture pieces for engine tests: an engine with an in-memory store,
// a recorder of lifecycle calls and a frame helper.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/prefs/MemoryPreferenceStore.h"

namespace testing_support {

// Collects log lines so a test can check what was reported.
class LogCapture {
 public:
  LogCapture() {
    previous_ = sky::setLogSink([this](sky::LogLevel level, std::string_view m) {
      lines.emplace_back((level == sky::LogLevel::Error     ? "error: "
                          : level == sky::LogLevel::Warning ? "warning: "
                                                            : "") +
                         std::string(m));
    });
  }
  ~LogCapture() { sky::setLogSink(previous_); }
  bool contains(std::string_view needle) const {
    for (auto& l : lines)
      if (l.find(needle) != std::string::npos) return true;
    return false;
  }
  std::vector<std::string> lines;

 private:
  sky::LogSink previous_;
};

class EngineTest : public ::testing::Test {
 protected:
  EngineTest() {
    engine = std::make_unique<sky::Engine>();
    engine->setPrefs(&store);
    engine->setDevice(&device);
  }
  ~EngineTest() override { engine.reset(); }

  void frames(int n, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < n; ++i) engine->tick(dt);
  }
  // Runs frames of `dt` until `seconds` of unscaled time have passed.
  void runFor(double seconds, float dt = 1.0f / 60.0f) {
    const long long n = static_cast<long long>(std::ceil(seconds / dt - 1e-6));
    for (long long i = 0; i < n; ++i) engine->tick(dt);
  }

  sky::MemoryPreferenceStore store;
  sky::Device device;
  std::unique_ptr<sky::Engine> engine;
};

}  // namespace testing_support
