// The follow camera and the drag surface that orbits it.
#include <gtest/gtest.h>

#include <cmath>

#include "content/TestTrack.h"
#include "vehicle/CarFixture.h"
#include "platform/input/DriveButton.h"
#include "platform/render/Camera.h"
#include "platform/ui/UiRect.h"
#include "platform/vehicle/FollowCamera.h"
#include "platform/vehicle/TouchDragCamera.h"

namespace sky {
namespace {

using testkit::CarFixture;

// These tests drive a car on a long deck with a follow camera attached and check where the camera
// stands, where it aims, how wide it sees and how it orbits. The fixture adds the camera in a
// second build, because its target is the car that the base fixture has already made. The follow
// component sits on the rig and the Camera on its child "Eye", so position and pitch are read from
// the rig and field of view from the child. The cases feed keys, touches or direct calls, then
// step the engine before checking.
struct CameraFixture : CarFixture {
  explicit CameraFixture(Vec3 carAt = Vec3(0, 0.05f, 0)) : CarFixture(400, carAt) {
    engine.build([&] {
      rig = engine.createObject("MainCamera");
      follow = rig->addComponent<FollowCamera>();
      Object* eye = engine.createObject("Eye", rig);
      camera = eye->addComponent<Camera>();
      follow->setTarget(car);
    });
  }
  Vec3 camPos() const { return rig->transform().position(); }
  Object* rig = nullptr;
  FollowCamera* follow = nullptr;
  Camera* camera = nullptr;
};

TEST(FollowCamera, StaysBehindAndAboveTheCarLookingAtIt) {
  CameraFixture f;
  f.key("Up", true);
  f.key("Right", true);
  f.run(1.0);
  f.key("Right", false);
  f.run(2.5);  // a turn, then straight on so the camera catches up
  const Vec3 car = f.position();
  const Vec3 fwd = f.root->transform().forward();
  const Vec3 toCam = f.camPos() - car;
  // The offset is projected on the car's forward direction, so a negative value is behind it; the
  // camera must keep at least 80% of its distance there.
  EXPECT_LT(glm::dot(toCam, fwd), -0.8f * f.follow->distance) << "behind";
  EXPECT_GT(toCam.y, 1) << "above";
  EXPECT_NEAR(glm::length(Vec3(toCam.x, 0, toCam.z)), f.follow->distance, 0.5f) << "keeps its distance at speed";
  const Vec3 look = glm::normalize(car + Vec3(0, f.follow->lookAtHeight, 0) - f.camPos());
  // A dot product above 0.999 means the aim is within about 2.6 degrees of the look-at point.
  EXPECT_GT(glm::dot(f.rig->transform().forward(), look), 0.999f);
}

TEST(FollowCamera, SpeedWidensTheViewBetweenItsLimits) {
  CameraFixture f;
  f.run(0.5);
  // The car has had no key pressed yet, so this is the view at rest.
  EXPECT_NEAR(f.camera->fieldOfView, f.follow->minFieldOfView, 0.5f);
  f.key("Up", true);
  f.run(6);
  const float fast = f.camera->fieldOfView;
  EXPECT_GT(fast, f.follow->minFieldOfView + 3);
  EXPECT_LE(fast, f.follow->maxFieldOfView + 1e-3f);
  // Another component (nitro) raises the maximum: the view opens further.
  f.follow->maxFieldOfView = 80;
  f.run(2);
  EXPECT_GT(f.camera->fieldOfView, fast + 5);
  EXPECT_LE(f.camera->fieldOfView, 80);
}

TEST(FollowCamera, WithoutTargetOrSwitchedOffItLeavesTheCameraAlone) {
  CameraFixture f;
  f.run(0.5);
  EXPECT_TRUE(f.follow->hasTarget());
  f.follow->removeTarget();
  EXPECT_FALSE(f.follow->hasTarget());
  const Vec3 still = f.camPos();
  f.key("Up", true);
  f.run(1);
  // Exact equality, since the car is driving off and even a slight pull would shift the camera.
  EXPECT_EQ(f.camPos(), still);

  f.follow->setTarget(f.car);
  f.follow->setEnabled(false);
  f.rig->transform().setPosition({50, 20, 0});  // a scripted move
  f.run(1);
  EXPECT_EQ(f.camPos(), Vec3(50, 20, 0));
  f.follow->setEnabled(true);
  f.run(0.05);
  EXPECT_GT(glm::length(f.camPos() - Vec3(50, 20, 0)), 0.01f) << "follows again";
}

TEST(FollowCamera, ComesInFrontOfAWallBehindTheCar) {
  CameraFixture f;
  // The wall is 0.5 thick and centred at z = -3, so its face towards the car is at -2.75, the
  // limit checked below.
  f.engine.build([&] { content::addBlock(f.engine, "Wall", {0, 3, -3}, {20, 6, 0.5f}); });
  f.run(1);
  EXPECT_GT(f.camPos().z, -2.75f) << "on the car's side of the wall";
  EXPECT_GT(f.camPos().y, 0.5f);
}

// Degrees the camera looks down at the point it aims at.
float pitchOf(const Object& rig) { return glm::degrees(std::asin(-rig.transform().forward().y)); }

TEST(FollowCamera, KeepsItsPitchInRangeWhenTheCarDropsFarBelowIt) {
  // The car falls 40 m onto the deck: the smoothed height lags far above it,
  // and without a limit the camera would look straight down.
  CameraFixture f(Vec3(0, 40, 0));
  float steepest = 0;
  int settled = 0;
  // Ends once 180 frames (3 s) have found the car below 1 m, or after 20 s if it never lands.
  for (int frame = 0; frame < 60 * 20 && settled < 60 * 3; ++frame) {
    f.engine.tick(1.0f / 60);
    steepest = std::max(steepest, pitchOf(*f.rig));
    // Checked on every frame of the fall, as an overshoot would be gone by the time the car has
    // settled; the assert stops at the first bad frame.
    ASSERT_GE(pitchOf(*f.rig), f.follow->minPitch - 0.5f);
    if (f.position().y < 1) ++settled;
  }
  EXPECT_LE(steepest, f.follow->maxPitch + 0.5f);
  EXPECT_GT(steepest, f.follow->maxPitch - 2) << "the fall did press the limit";
  EXPECT_LT(f.position().y, 1) << "landed";
  // Settled, the view is the ordinary one behind and above the car, and the
  // camera still aims at its car.
  const float rest = glm::degrees(std::atan2(f.follow->height - f.follow->lookAtHeight, f.follow->distance));
  EXPECT_NEAR(pitchOf(*f.rig), rest, 1.5f);
  EXPECT_TRUE(f.follow->hasTarget());
  const Vec3 look = glm::normalize(f.position() + Vec3(0, f.follow->lookAtHeight, 0) - f.camPos());
  EXPECT_GT(glm::dot(f.rig->transform().forward(), look), 0.999f);
}

TEST(FollowCamera, AnOrbitDragCannotTipTheViewPastTheSteepestPitch) {
  CameraFixture f;
  f.run(0.5);
  f.follow->orbitHeld = true;
  // The orbit goes straight to the camera, with no touch panel in the scene; the negative second
  // amount tips the view downwards.
  f.follow->orbit(0, -60);
  f.run(0.2);
  EXPECT_LE(pitchOf(*f.rig), f.follow->maxPitch + 0.5f);
  EXPECT_GT(pitchOf(*f.rig), 30) << "the drag still tips it";
}

TEST(TouchDragCamera, DraggingThePanelOrbitsTheCameraUntilLetGo) {
  CameraFixture f;
  DriveButton* gas = nullptr;
  TouchDragCamera* drag = nullptr;
  f.engine.build([&] {
    Object* panel = f.engine.createObject("DragPanel");
    auto* r = panel->addComponent<UiRect>();
    r->anchorMin = {0, 0};
    r->anchorMax = {1, 1};
    r->sizeDelta = {0, 0};
    drag = panel->addComponent<TouchDragCamera>();
    Object* g = f.engine.createObject("Gas", panel);
    auto* gr = g->addComponent<UiRect>();
    // The first touch, at (1728, 216), is this anchor on a 1920 x 1080 screen: 0.9 * 1920 and 0.2
    // * 1080. The later move to x = 1500 is 228 away, more than the button's 150 width, so it has
    // left the button.
    gr->anchorMin = gr->anchorMax = {0.9f, 0.2f};
    gr->sizeDelta = {150, 150};
    gas = g->addComponent<DriveButton>();
  });
  Input& in = Input::of(f.engine);
  f.run(0.2);

  // A finger that lands on the gas button does not orbit.
  in.touchEvent(1, {1728, 216}, TouchPhase::Began);  // on the gas button
  f.run(0.05);
  EXPECT_TRUE(gas->pressed);
  in.touchEvent(1, {1500, 216}, TouchPhase::Moved);
  f.run(0.05);
  EXPECT_FALSE(drag->dragging);
  EXPECT_EQ(f.follow->orbitYaw, 0);
  EXPECT_FALSE(gas->pressed) << "the finger slid off the button";
  in.touchEvent(1, {1500, 216}, TouchPhase::Ended);

  // One on the open panel does.
  in.touchEvent(2, {900, 600}, TouchPhase::Began);
  f.run(0.05);
  in.touchEvent(2, {1000, 600}, TouchPhase::Moved);
  f.run(0.05);
  EXPECT_TRUE(drag->dragging);
  // The finger went from x = 900 to 1000, hence 100 units of yaw and no more.
  EXPECT_NEAR(f.follow->orbitYaw, 100 * drag->yawPerUnit, 1e-3f);
  f.run(2);
  EXPECT_NEAR(f.follow->orbitYaw, 100 * drag->yawPerUnit, 1e-3f) << "held while the finger stays";
  in.touchEvent(2, {1000, 600}, TouchPhase::Ended);
  f.run(3);
  EXPECT_FALSE(drag->dragging);
  // Compared with exactly 0, so the easing has to finish within the 3 s and not just come close.
  EXPECT_EQ(f.follow->orbitYaw, 0) << "eased home after letting go";
}

}  // namespace
}  // namespace sky
