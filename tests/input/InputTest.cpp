// The input state: touches and their phases, the primary pointer, the
// multi-touch switch, keys, gamepad, tilt, and the scripted backend.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"

namespace sky {
namespace {

// Records what update sees of the input each frame.
class Probe : public Component {
 public:
  // Starting values that stand out, so a probe whose update has not run is not mistaken for one
  // that saw no touches.
  int touches = -1;
  TouchPhase phase = TouchPhase::Canceled;
  Vec2 delta{0, 0};
  Vec2 pointerDelta{0, 0};
  float pointerAxisX = 0;
  bool held = false, released = false, pressed = false, keyDown = false, keyPressed = false;

 protected:
  // Copies the state in the middle of the tick. One-frame values such as a key's press edge are
  // over once the tick returns, so the tests read them from here and not from Input.
  void update() override {
    Input& in = Input::of(engine());
    touches = in.touchCount();
    // Without a touch, phase and delta keep what the last one left, so check touches before
    // trusting them.
    if (touches > 0) {
      phase = in.touch(0).phase;
      delta = in.touch(0).deltaPosition;
    }
    held = in.pointerHeld();
    pointerDelta = in.pointerDelta();
    pointerAxisX = in.pointerAxisX();
    pressed = in.pointerPressedThisFrame();
    released = in.pointerReleasedThisFrame();
    keyDown = in.key("Up");
    keyPressed = in.keyPressedThisFrame("Up");
  }
};

struct InputFixture {
  InputFixture() {
    engine.build([&] { probe = engine.createObject("Probe")->addComponent<Probe>(); });
    // One frame before any event, so the probe is already updating when a test sends its first
    // touch.
    engine.tick(1.0f / 60);
  }
  void frame() { engine.tick(1.0f / 60); }
  Input& in() { return Input::of(engine); }
  Engine engine;
  Probe* probe = nullptr;
};

TEST(Input, TouchPhasesAndDeltasLastOneFrame) {
  InputFixture f;
  f.in().touchEvent(0, {100, 100}, TouchPhase::Began);
  f.frame();
  EXPECT_EQ(f.probe->touches, 1);
  EXPECT_EQ(f.probe->phase, TouchPhase::Began);
  f.frame();
  EXPECT_EQ(f.probe->phase, TouchPhase::Stationary);
  f.in().touchEvent(0, {110, 95}, TouchPhase::Moved);
  // Both moves fall in one frame: 100 to 110 to 130 across and 100 to 95 to 90 down, together (30,
  // -10). The delta runs from the position at the last frame, not from the last event.
  f.in().touchEvent(0, {130, 90}, TouchPhase::Moved);
  f.frame();
  EXPECT_EQ(f.probe->phase, TouchPhase::Moved);
  EXPECT_EQ(f.probe->delta, Vec2(30, -10)) << "moves between frames add up";
  f.frame();
  EXPECT_EQ(f.probe->phase, TouchPhase::Stationary);
  EXPECT_EQ(f.probe->delta, Vec2(0, 0));
  // A lifted finger stays in the list for one more frame, so update can see the Ended phase; it is
  // gone in the frame after.
  f.in().touchEvent(0, {130, 90}, TouchPhase::Ended);
  f.frame();
  EXPECT_EQ(f.probe->touches, 1);
  EXPECT_EQ(f.probe->phase, TouchPhase::Ended);
  f.frame();
  EXPECT_EQ(f.probe->touches, 0);
  EXPECT_EQ(f.in().touch(0).fingerId, 0) << "out of range gives a default touch";
}

TEST(Input, PrimaryPointerIsTheFirstFingerDown) {
  InputFixture f;
  // Finger ids are neither indexes nor in any order: 4 becomes the pointer because it came first.
  f.in().touchEvent(4, {10, 10}, TouchPhase::Began);
  f.frame();
  EXPECT_TRUE(f.probe->held);
  EXPECT_TRUE(f.probe->pressed);
  f.in().touchEvent(7, {500, 500}, TouchPhase::Began);  // a second finger
  f.in().touchEvent(4, {30, 15}, TouchPhase::Moved);
  f.frame();
  EXPECT_FALSE(f.probe->pressed);
  EXPECT_EQ(f.in().pointerPosition(), Vec2(30, 15));
  // From (10, 10) to (30, 15). The second finger, far away at (500, 500), adds nothing.
  EXPECT_EQ(f.probe->pointerDelta, Vec2(20, 5));
  EXPECT_FLOAT_EQ(f.probe->pointerAxisX, 20 * f.in().pointerAxisScale);
  f.in().touchEvent(4, {30, 15}, TouchPhase::Ended);
  f.frame();
  EXPECT_TRUE(f.probe->released);
  EXPECT_FALSE(f.probe->held);
  // Finger 7 is still on the screen here, which is what gives the held check below its meaning.
  f.frame();
  EXPECT_FALSE(f.probe->released) << "released only in the frame after the finger lifts";
  EXPECT_FALSE(f.probe->held) << "the second finger does not become the pointer mid-press";
}

TEST(Input, WithMultiTouchOffOnlyTheFirstFingerCounts) {
  InputFixture f;
  f.in().touchEvent(1, {10, 10}, TouchPhase::Began);
  f.in().touchEvent(2, {20, 20}, TouchPhase::Began);
  f.frame();
  EXPECT_EQ(f.probe->touches, 2);
  // The switch also acts on fingers already down: the count falls from 2 to 1 without any finger
  // being lifted, and the one that began first stays.
  f.in().multiTouchEnabled = false;
  f.frame();
  EXPECT_EQ(f.probe->touches, 1);
  EXPECT_EQ(f.in().touch(0).fingerId, 1);
}

TEST(Input, KeysHaveOneFrameEdgesAndCanonicalNames) {
  InputFixture f;
  EXPECT_TRUE(f.in().keyEvent("up", true)) << "names ignore case";
  f.frame();
  EXPECT_TRUE(f.probe->keyDown);
  EXPECT_TRUE(f.probe->keyPressed);
  // The key is still down, but its press edge belongs to the frame before.
  f.frame();
  EXPECT_TRUE(f.probe->keyDown);
  EXPECT_FALSE(f.probe->keyPressed);
  f.in().keyEvent("UP", false);
  // Asked before the tick: an edge can be read as soon as its event arrives and lasts until the
  // end of the next frame.
  EXPECT_TRUE(f.in().keyReleasedThisFrame("Up"));
  f.frame();
  EXPECT_FALSE(f.probe->keyDown);
  EXPECT_FALSE(f.in().keyReleasedThisFrame("Up"));

  // An unknown name is reported through the return value and changes nothing the caller has to
  // undo.
  EXPECT_FALSE(f.in().keyEvent("Warp", true));
  // The name lookups turn spellings and aliases into the one name used for storage, and give no
  // value when nothing matches.
  EXPECT_EQ(Input::keyName("esc"), "Escape");
  EXPECT_EQ(Input::keyName("Left Shift"), "LShift");
  EXPECT_EQ(Input::axisName("righttrigger"), "TriggerRight");
  EXPECT_EQ(Input::buttonName("dpup"), "DPadUp");
  EXPECT_FALSE(Input::buttonName("Z").has_value());
}

TEST(Input, GamepadAxesAreClampedAndBadValuesRefused) {
  InputFixture f;
  struct Case {
    const char* axis;
    float value;
    bool accepted;
    // What the axis reads after the event, whether or not the event was accepted.
    float reads;
  };
  const Case cases[] = {
      {"LeftX", -0.4f, true, -0.4f},
      {"LeftX", -3, true, -1},
      {"TriggerRight", -0.5f, true, 0},
      {"TriggerLeft", 0.7f, true, 0.7f},
      {"RightY", std::numeric_limits<float>::quiet_NaN(), false, 0},
      {"Throttle", 1, false, 0},
  };
  for (const Case& c : cases) {
    // Sticks are clamped to -1 to 1 and triggers to 0 to 1, so -3 reads -1 and a trigger at -0.5
    // reads 0. Clamping still counts as accepted; NaN and unknown axes are refused and read 0.
    EXPECT_EQ(f.in().axisEvent(c.axis, c.value), c.accepted) << c.axis;
    EXPECT_FLOAT_EQ(f.in().axis(c.axis), c.reads) << c.axis;
  }
  EXPECT_TRUE(f.in().buttonEvent("a", true));
  EXPECT_TRUE(f.in().button("A"));
  // One infinite component refuses the whole vector, so the default attitude below is untouched.
  EXPECT_FALSE(f.in().tiltEvent({0, std::numeric_limits<float>::infinity(), 0}));
  EXPECT_EQ(f.in().tilt(), Vec3(0, 0, -1)) << "lying flat by default";
}

TEST(Input, ReleaseAllLetsGoOfEverything) {
  InputFixture f;
  f.in().keyEvent("Space", true);
  f.in().buttonEvent("X", true);
  f.in().axisEvent("LeftX", 0.8f);
  f.in().touchEvent(3, {5, 5}, TouchPhase::Began);
  // The controls are seen as held for a frame first, so the release acts on settled state and not
  // on events that arrived in the same frame.
  f.frame();
  f.in().releaseAll();
  f.frame();
  EXPECT_FALSE(f.in().key("Space"));
  EXPECT_FALSE(f.in().button("X"));
  EXPECT_EQ(f.in().axis("LeftX"), 0);
  EXPECT_EQ(f.in().touchCount(), 0);
}

TEST(ScriptedInput, CommandsFeedTheStateOrExplainWhatIsWrong) {
  InputFixture f;
  struct Case {
    std::vector<std::string> words;
    // A piece of the expected message and not the whole text, so the wording around it may change.
    const char* error;  // empty: accepted
  };
  const Case cases[] = {
      {{"key", "Up", "down"}, ""},
      {{"key", "Space", "up"}, ""},
      {{"button", "A", "down"}, ""},
      {{"axis", "LeftX", "0.5"}, ""},
      {{"tilt", "0.2", "0", "-0.98"}, ""},
      {{"touch", "0", "100", "200", "down"}, ""},
      {{"touch", "0", "120", "200", "move"}, ""},
      {{"mouse", "5", "5", "down"}, ""},
      {{"multitouch", "off"}, ""},
      {{"screen", "1920", "1080"}, ""},
      {{"clear"}, ""},
      {{}, "usage"},
      {{"key", "Up"}, "usage: input key NAME down|up"},
      {{"key", "Hyperspace", "down"}, "unknown key 'Hyperspace'; keys are A, B"},
      {{"key", "Up", "sideways"}, "neither down nor up"},
      {{"button", "Q", "down"}, "unknown button 'Q'"},
      {{"axis", "LeftX", "lots"}, "'lots' is not a number"},
      {{"axis", "LeftX", "nan"}, "is not a number"},
      {{"axis", "Rudder", "1"}, "unknown axis 'Rudder'; axes are LeftX"},
      {{"tilt", "1", "2"}, "usage: input tilt X Y Z"},
      {{"touch", "x", "1", "2", "down"}, "'x' is not a finger id"},
      {{"touch", "1", "1", "2", "hover"}, "not one of down, move, up, cancel"},
      {{"mouse", "1", "2", "cancel"}, "not one of down, move, up"},
      {{"multitouch", "maybe"}, "neither on nor off"},
      {{"screen", "0", "10"}, "at least 1x1"},
      {{"jump"}, "unknown input command 'jump'"},
  };
  // All rows feed the same Input in order. The touch move, for one, follows the row that puts
  // finger 0 down, so keep such pairs together when adding rows.
  for (const Case& c : cases) {
    const std::string err = ScriptedInput::run(f.in(), c.words);
    // Accepted commands need an exact comparison, because searching for an empty text succeeds in
    // any message. The row without words is guarded before its first word is used as a label.
    if (std::string(c.error).empty()) EXPECT_EQ(err, "") << (c.words.empty() ? "" : c.words[0]);
    else EXPECT_NE(err.find(c.error), std::string::npos) << err;
  }
}

TEST(ScriptedInput, AppliesAtOnceForTheNextFrame) {
  InputFixture f;
  // The returned messages are ignored here; a refused command would show up in the checks after
  // the frame.
  ScriptedInput::run(f.in(), {"key", "Up", "down"});
  ScriptedInput::run(f.in(), {"axis", "TriggerRight", "0.25"});
  ScriptedInput::run(f.in(), {"tilt", "0.3", "0", "-0.9"});
  ScriptedInput::run(f.in(), {"mouse", "40", "50", "down"});
  f.frame();
  EXPECT_TRUE(f.probe->keyDown);
  EXPECT_FLOAT_EQ(f.in().axis("TriggerRight"), 0.25f);
  EXPECT_FLOAT_EQ(f.in().tilt().x, 0.3f);
  // Stops the test when the touch is missing, because the default touch that touch(0) would then
  // return says nothing about the mouse.
  ASSERT_EQ(f.probe->touches, 1);
  EXPECT_EQ(f.in().touch(0).fingerId, Input::kMouseFinger) << "the mouse acts as one touch";
  EXPECT_TRUE(f.probe->held);
}

}  // namespace
}  // namespace sky
