// The console's car and input commands, run as QA runs them.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/console/Console.h"
#include "content/Scenes.h"
#include "platform/core/Engine.h"
#include "platform/device/Device.h"
#include "platform/prefs/MemoryPreferenceStore.h"

namespace sky {
namespace {

// Runs console scripts against one engine, store and device that live as long as the struct. A
// later run therefore continues in the scene, and with the held keys, that an earlier one left
// behind.
struct ConsoleRun {
  ConsoleRun() { content::registerTestScenes(engine); }
  std::string run(const std::string& script) {
    // Both streams are emptied first, so the returned text and err belong to the latest script
    // alone.
    out.str("");
    err.str("");
    console::Context ctx{engine, prefs, device, 60, out, err, false, false, {}};
    console::Console(ctx).run(script);
    return out.str();
  }
  // The number after `key ` in the output.
  static float value(const std::string& text, const std::string& key) {
    // Takes the first match. A missing key gives -1e9, which fails the lower bounds and near
    // checks made on it instead of passing as a real 0.
    const auto at = text.find(key + " ");
    if (at == std::string::npos) return -1e9f;
    return std::stof(text.substr(at + key.size() + 1));
  }
  Engine engine;
  MemoryPreferenceStore prefs;
  Device device;
  std::ostringstream out, err;
};

TEST(CarCommands, HoldingUpForThreeSecondsOnTheTestDeck) {
  ConsoleRun c;
  // Up is still down when the script ends, so the car is under throttle when its state is printed.
  const std::string out = c.run("load TestDeck; frames 2; input key Up down; wait 3; car");
  EXPECT_EQ(c.err.str(), "");
  EXPECT_GT(ConsoleRun::value(out, "speed"), 50) << out;
  EXPECT_EQ(ConsoleRun::value(out, "grounded"), 4) << out;
  EXPECT_NE(out.find("position 0.00 "), std::string::npos) << out;
  EXPECT_NE(out.find("rotation "), std::string::npos) << out;

  const std::string wheels = c.run("car wheels");
  EXPECT_NE(wheels.find("WheelFL grounded"), std::string::npos) << wheels;
  // Up has to be released before the car is placed, or it would drive off again during the wait.
  c.run("input key Up up; car place 0 0.1 10 90; wait 1; car");
  EXPECT_NEAR(ConsoleRun::value(c.out.str(), "speed"), 0, 1);
  // The newline ties the match to the end of a line, so these are its last two numbers.
  EXPECT_NE(c.out.str().find(" 90.0 0.0\n"), std::string::npos) << "facing +X, level: " << c.out.str();
}

TEST(CarCommands, BadCommandsSayWhatIsWrong) {
  ConsoleRun c;
  struct Case {
    const char* script;
    const char* error;
  };
  // Order matters: the first case needs an engine with no scene loaded, and the second loads the
  // TestDeck that stays for the cases after it.
  for (const Case& k : {Case{"car", "no player car"}, Case{"load TestDeck; frames 1; car fly", "unknown subcommand 'fly'"},
                        Case{"car place 1 2", "usage: car place"}, Case{"car place 1 2 z", "'z' is not a number"},
                        Case{"car controls joystick", "not buttons, wheel or tilt"},
                        Case{"input key Warp down", "unknown key 'Warp'"}, Case{"input", "usage"}}) {
    c.run(k.script);
    EXPECT_NE(c.err.str().find(k.error), std::string::npos) << k.script << " -> " << c.err.str();
  }
}

}  // namespace
}  // namespace sky
