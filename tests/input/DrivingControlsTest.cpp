// The on-screen driving controls of the three mobile schemes and how the
// player's input is put together from every device.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Engine.h"
#include "platform/input/DriveButton.h"
#include "platform/input/Input.h"
#include "platform/input/SteeringWheel.h"
#include "platform/input/TiltSteering.h"
#include "platform/ui/UiRect.h"
#include "platform/vehicle/DriverInput.h"
#include "platform/vehicle/MobileControls.h"
#include "platform/vehicle/VehicleSettings.h"

namespace sky {
namespace {

// A widget of `size` canvas units centred at canvas point `at`.
Object* widget(Engine& e, const char* name, Vec2 at, Vec2 size, Object* parent = nullptr) {
  Object* o = e.createObject(name, parent);
  auto* r = o->addComponent<UiRect>();
  // Both anchors sit on the parent's zero corner, so anchoredPosition counts canvas units from
  // there and the finger coordinates in the tests can be read straight against it.
  r->anchorMin = r->anchorMax = {0, 0};
  r->anchoredPosition = at;
  r->sizeDelta = size;
  return o;
}

// One canvas carries all three steering schemes at once, plus the two pedals. The raw pointers
// lead into objects created by the engine member, so they must not be used after this struct is
// gone.
struct Controls {
  Controls() {
    engine.build([&] {
      Object* canvas = engine.createObject("Canvas");
      auto* r = canvas->addComponent<UiRect>();
      r->anchorMin = {0, 0};
      r->anchorMax = {1, 1};
      r->sizeDelta = {0, 0};
      auto button = [&](const char* name, const char* role, Vec2 at, Object* parent) {
        auto* b = widget(engine, name, at, {100, 100}, parent)->addComponent<DriveButton>();
        b->role = role;
        return b;
      };
      gas = button("Gas", "gas", {1200, 100}, canvas);
      brake = button("Brake", "brake", {1080, 100}, canvas);
      buttons = widget(engine, "SteerButtons", {0, 0}, {0, 0}, canvas);
      // Stretched over the whole canvas with no extra size, so Left and Right are placed in the
      // same coordinates as the pedals although they hang under this group.
      buttons->getComponent<UiRect>()->anchorMax = {1, 1};
      left = button("Left", "left", {100, 100}, buttons);
      right = button("Right", "right", {220, 100}, buttons);
      wheelObj = widget(engine, "Wheel", {200, 250}, {200, 200}, canvas);
      wheel = wheelObj->addComponent<SteeringWheel>();
      tiltObj = engine.createObject("Tilt", canvas);
      tilt = tiltObj->addComponent<TiltSteering>();
      auto* scheme = canvas->addComponent<MobileControls>();
      // The scheme component is given whole objects rather than components, so both steering
      // buttons show and hide together through their parent.
      scheme->touchButtons = buttons;
      scheme->steeringWheel = wheelObj;
      scheme->tilt = tiltObj;
    });
    frame();
  }
  void frame() { engine.tick(1.0f / 60); }
  Input& in() { return Input::of(engine); }
  // Puts the driver's input together at the moment of the call, so a key or axis event counts
  // without a frame in between. The later tests rely on that.
  DriverInput player() { return DriverInput::fromPlayer(engine); }
  // The tick after the change gives the canvas components an update under the new scheme before a
  // test looks at them.
  void scheme(MobileInputType t) {
    VehicleSettings::of(engine).mobileInputType = t;
    frame();
  }

  Engine engine;
  DriveButton *gas = nullptr, *brake = nullptr, *left = nullptr, *right = nullptr;
  Object *buttons = nullptr, *wheelObj = nullptr, *tiltObj = nullptr;
  SteeringWheel* wheel = nullptr;
  TiltSteering* tilt = nullptr;
};

TEST(DriveButton, PressedWhileAFingerIsOnIt) {
  Controls c;
  c.in().touchEvent(1, {1200, 100}, TouchPhase::Began);
  // Ten units below the centre of Left, whose 100 unit square reaches 50 each way, so a touch need
  // not be exact.
  c.in().touchEvent(2, {100, 90}, TouchPhase::Began);
  c.frame();
  EXPECT_TRUE(c.gas->pressed);
  EXPECT_TRUE(c.left->pressed);
  EXPECT_FALSE(c.brake->pressed);
  const DrivingControlState s = c.in().drivingControls();
  EXPECT_EQ(s.gas, 1);
  EXPECT_EQ(s.left, 1);
  EXPECT_EQ(s.brake, 0);

  // Gas covers x from 1150 to 1250 and Brake from 1030 to 1130, so 1085 has left the one and
  // entered the other. The press follows where the finger is now, not where it began.
  c.in().touchEvent(1, {1085, 100}, TouchPhase::Moved);  // slid onto the brake
  c.frame();
  EXPECT_FALSE(c.gas->pressed);
  EXPECT_TRUE(c.brake->pressed);
  c.in().touchEvent(1, {1085, 100}, TouchPhase::Ended);
  c.frame();
  EXPECT_FALSE(c.brake->pressed) << "a lifted finger presses nothing";
}

TEST(DriveButton, ScreenPixelsMapOntoTheCanvas) {
  Controls c;
  c.in().setScreenSize({1280, 720});  // two thirds of the canvas
  // The canvas is 1.5 times the screen here: 800 becomes 1200 and 67 becomes 100.5, within 50 of
  // the centre of Gas. Taken unscaled, x = 800 would miss every button.
  c.in().touchEvent(1, {800, 67}, TouchPhase::Began);   // canvas (1200, 100)
  c.frame();
  EXPECT_TRUE(c.gas->pressed);
}

TEST(SteeringWheel, TurnsWithTheFingerAroundItsCentreAndSpringsBack) {
  Controls c;
  c.scheme(MobileInputType::SteeringWheel);
  // Grab at the top of the wheel and sweep a quarter turn clockwise, in steps.
  c.in().touchEvent(1, {200, 340}, TouchPhase::Began);
  c.frame();
  EXPECT_TRUE(c.wheel->held);
  for (int deg = 10; deg <= 90; deg += 10) {
    // Degrees count clockwise from the top of the wheel, while cos and sin count anticlockwise
    // from the right, hence 90 minus deg. The last step has a = 0 and puts the finger at (290,
    // 250), level with the centre.
    const float a = glm::radians(90.0f - static_cast<float>(deg));
    c.in().touchEvent(1, {200 + 90 * std::cos(a), 250 + 90 * std::sin(a)}, TouchPhase::Moved);
    c.frame();
  }
  EXPECT_NEAR(c.wheel->angle, 90, 0.5f);
  EXPECT_NEAR(c.wheel->steer, 0.5f, 0.01f) << "a quarter of the 180 degree lock each way";
  EXPECT_GT(c.in().drivingControls().wheelSteer, 0.49f);
  // A positive z rotation runs anticlockwise, so 90 degrees clockwise reads as 360 - 90 = 270.
  EXPECT_NEAR(c.wheelObj->transform().localEulerAngles().z, 270, 0.5f) << "drawn turned clockwise";

  c.in().touchEvent(1, {200, 160}, TouchPhase::Ended);
  c.frame();
  EXPECT_FALSE(c.wheel->held);
  // Half a second of frames. The checks below are exact, so the spring has to land on zero and not
  // merely come close to it.
  for (int i = 0; i < 30; ++i) c.frame();
  EXPECT_EQ(c.wheel->angle, 0);
  EXPECT_EQ(c.wheel->steer, 0);
}

TEST(TiltSteering, SteersOutsideTheNeutralZone) {
  Controls c;
  struct Case {
    float tiltX;
    float steer;
  };
  // Neutral zone 0.05 g, full lock at 0.45 g.
  for (const Case& k : {Case{0.03f, 0}, Case{-0.05f, 0}, Case{0.25f, 0.5f}, Case{-0.25f, -0.5f}, Case{0.9f, 1}}) {
    // Steering grows evenly from the zone's edge to full lock: (0.25 - 0.05) / (0.45 - 0.05) =
    // 0.5. The edge itself still gives 0, and 0.9 is held at 1.
    EXPECT_NEAR(c.tilt->steerFor(k.tiltX), k.steer, 1e-4f) << k.tiltX;
  }
  c.tilt->invert = true;
  EXPECT_NEAR(c.tilt->steerFor(0.25f), -0.5f, 1e-4f);
}

TEST(TiltSteering, SteersFromTheRecentredAttitudeWithThePlayersNeutralZone) {
  Controls c;
  // Builds a gravity vector of length 1 for a roll: 0 degrees gives (0, 0, -1), the device lying
  // flat, and a positive roll leans it to the right.
  const auto tiltAt = [&](float degrees) {
    const float x = std::sin(glm::radians(degrees));
    c.in().tiltEvent({x, 0, -std::sqrt(1 - x * x)});
  };
  // Held at 20 degrees to the right and re-centred there: that is straight.
  tiltAt(20);
  // Takes the attitude of the last tilt event as straight ahead, so the device has to be tilted
  // before this call.
  c.in().recentreTilt();
  EXPECT_NEAR(c.in().tiltCentreDegrees(), 20, 1e-3f);
  c.in().setTiltNeutralDegrees(3);
  struct Case {
    float degrees;  // the device's roll
    float steer;    // the steering it gives, from 20 degrees, zone 3
  };
  // About 26.7 degrees, counted from the centre and not from lying flat.
  const float full = glm::degrees(std::asin(0.45f));  // the full-lock roll of the control
  // Works on the roll from the centre. For 8 degrees: (0.139 - 0.052) / (0.45 - 0.052) is about
  // 0.218. It holds only outside the zone, because inside it the difference turns negative; the
  // rows within 3 degrees therefore state 0 outright.
  auto expected = [&](float from) {
    const float g = std::sin(glm::radians(from)), zone = std::sin(glm::radians(3.0f));
    return std::copysign(std::min(1.0f, (std::abs(g) - zone) / (0.45f - zone)), g);
  };
  for (const Case& k : {Case{20, 0}, Case{22.5f, 0}, Case{17.5f, 0}, Case{28, expected(8)}, Case{12, expected(-8)},
                        Case{20 + full + 5, 1}, Case{20 - full - 5, -1}}) {
    tiltAt(k.degrees);
    EXPECT_NEAR(c.tilt->steerFor(c.in().tilt().x), k.steer, 1e-3f) << k.degrees;
  }
  // A zone of 0 steers at the first degree; 10 holds still up to 10.
  c.in().setTiltNeutralDegrees(0);
  // One degree off the centre of 20, which gives about 0.0175 / 0.45 = 0.039.
  tiltAt(21);
  EXPECT_GT(c.tilt->steerFor(c.in().tilt().x), 0.01f);
  c.in().setTiltNeutralDegrees(10);
  // 9.5 degrees from the centre and so still inside the zone of 10; the 31 below is 11 degrees
  // away and just outside.
  tiltAt(29.5f);
  EXPECT_EQ(c.tilt->steerFor(c.in().tilt().x), 0);
  tiltAt(31);
  EXPECT_GT(c.tilt->steerFor(c.in().tilt().x), 0);
  // A gamepad plugged in takes priority: the attitude steers nothing.
  c.in().setGamepadConnected(true);
  tiltAt(40);
  EXPECT_EQ(c.tilt->steerFor(c.in().tilt().x), 0);
  c.in().setGamepadConnected(false);
  // The centre and the zone outlast the gamepad: 40 is 20 degrees from the centre, which gives
  // (0.342 - 0.174) / (0.45 - 0.174), about 0.61.
  EXPECT_GT(c.tilt->steerFor(c.in().tilt().x), 0.5f);
  // Re-centred lying flat again: the control's own figures hold as before.
  tiltAt(0);
  c.in().recentreTilt();
  // With no value from the player the control goes back to its own zone of 0.05 g, so 0.25 gives
  // 0.5 again.
  c.in().setTiltNeutralDegrees(std::nullopt);
  EXPECT_NEAR(c.tilt->steerFor(0.25f), 0.5f, 1e-4f);
}

TEST(DriverInput, KeyboardAndGamepadAlwaysDriveAndTheSchemePicksTheScreenSteering) {
  Controls c;
  // Every scheme: finger on Right, wheel turned left, device tilted left.
  c.in().touchEvent(1, {220, 100}, TouchPhase::Began);
  c.in().tiltEvent({-0.45f, 0, -0.9f});
  // Opposite in sign to the finger on Right, so a wheel that leaked into the touch button scheme
  // would pull the sum away from 1.
  c.wheel->angle = -180;  // what a held wheel would show
  struct Case {
    MobileInputType scheme;
    float steer;
  };
  for (const Case& k : {Case{MobileInputType::TouchButtons, 1}, Case{MobileInputType::Tilt, -1}}) {
    c.scheme(k.scheme);
    EXPECT_NEAR(c.player().steer, k.steer, 1e-4f) << VehicleSettings::name(k.scheme);
  }
  c.scheme(MobileInputType::SteeringWheel);
  EXPECT_FALSE(c.buttons->activeSelf()) << "only the chosen steering is shown";
  EXPECT_TRUE(c.wheelObj->activeSelf());
  EXPECT_FALSE(c.tiltObj->activeSelf());

  c.scheme(MobileInputType::TouchButtons);
  c.in().keyEvent("Left", true);
  // The sources are added: -1 from the key and 1 from the button make 0. The finger put down at
  // the start is still on Right.
  EXPECT_NEAR(c.player().steer, 0, 1e-4f) << "keyboard left and screen right cancel";
  c.in().keyEvent("Left", false);
  c.in().axisEvent("LeftX", -1);
  EXPECT_NEAR(c.player().steer, 0, 1e-4f) << "so do the stick and the button";
  c.in().axisEvent("LeftX", 0.1f);
  EXPECT_NEAR(c.player().steer, 1, 1e-4f) << "within the stick's dead zone";

  EXPECT_EQ(c.player().throttle, 0);
  c.in().axisEvent("TriggerRight", 0.6f);
  EXPECT_FLOAT_EQ(c.player().throttle, 0.6f);
  c.in().keyEvent("W", true);
  // The trigger still gives 0.6 and the key adds 1, yet the throttle stays at 1.
  EXPECT_EQ(c.player().throttle, 1);
  c.in().buttonEvent("X", true);
  EXPECT_TRUE(c.player().handbrake);

  VehicleSettings::of(c.engine).mobileControls = false;
  // The finger is still on Right and the stick still rests in its dead zone, so nothing is left to
  // steer with.
  EXPECT_EQ(c.player().steer, 0) << "screen controls switched off";
  // A number that stands for no scheme is refused and leaves the current one in place.
  EXPECT_FALSE(VehicleSettings::of(c.engine).setMobileInputType(3));
  EXPECT_EQ(VehicleSettings::of(c.engine).mobileInputType, MobileInputType::TouchButtons);
}

// Every key, button and axis the player drives with, each alone.
TEST(DriverInput, EachControlDrivesOnItsOwn) {
  struct Case {
    const char* kind;  // key, button or axis
    const char* name;
    // Pedals run from 0 to 1 and steering from -1, full left, to 1, full right.
    float throttle, brake, steer;
    bool handbrake;
  };
  const Case cases[] = {
      {"key", "Up", 1, 0, 0, false},      {"key", "W", 1, 0, 0, false},        {"key", "Down", 0, 1, 0, false},
      {"key", "S", 0, 1, 0, false},       {"key", "Left", 0, 0, -1, false},    {"key", "A", 0, 0, -1, false},
      {"key", "Right", 0, 0, 1, false},   {"key", "D", 0, 0, 1, false},        {"key", "Space", 0, 0, 0, true},
      {"button", "A", 1, 0, 0, false},    {"button", "B", 0, 1, 0, false},     {"button", "X", 0, 0, 0, true},
      {"button", "RightShoulder", 0, 0, 0, true}, {"axis", "TriggerRight", 1, 0, 0, false},
      {"axis", "TriggerLeft", 0, 1, 0, false},    {"axis", "LeftX", 0, 0, 1, false},
      {"key", "Q", 0, 0, 0, false},  // not a driving key
  };
  for (const Case& c : cases) {
    // A new engine for each row, so a control held in one row cannot drive in the next. No scene
    // is built, which keeps the screen controls out of the result.
    Engine engine;
    Input& in = Input::of(engine);
    const std::string kind = c.kind;
    // The kind matters because names repeat: the key A steers left, while the button A is the
    // throttle.
    if (kind == "key") in.keyEvent(c.name, true);
    else if (kind == "button") in.buttonEvent(c.name, true);
    else in.axisEvent(c.name, 1);
    const DriverInput d = DriverInput::fromPlayer(engine);
    const std::string what = kind + " " + c.name;
    EXPECT_EQ(d.throttle, c.throttle) << what;
    EXPECT_EQ(d.brake, c.brake) << what;
    EXPECT_EQ(d.steer, c.steer) << what;
    EXPECT_EQ(d.handbrake, c.handbrake) << what;
  }
}

}  // namespace
}  // namespace sky
