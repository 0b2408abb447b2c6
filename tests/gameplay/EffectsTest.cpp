// Popup effects and the tween kit, the camera shake and the start-camera rig.
#include <gtest/gtest.h>

#include "Scripts/CameraShake.h"
#include "Scripts/StartCamAnimTrans.h"
#include "ads/popups/Fade.h"
#include "ads/popups/customscalePoints.h"
#include "ads/popups/rotate.h"
#include "ads/popups/rotation.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Rigidbody.h"
#include "platform/tween/Tween.h"
#include "support/TestEngine.h"

using namespace sky;
using testing_support::EngineTest;

class Effects : public EngineTest {};

TEST_F(Effects, WatcherStartsOneTweenEachTimeItsCanvasShowsAgain) {
  Object* canvas = engine->createObject("Canvas");
  Object* badge = engine->createObject("Badge");
  auto* fade = badge->addComponent<Fade>();
  // The watcher sits on its own object and not under the canvas, so hiding the canvas does not
  // switch the watcher off with it.
  fade->Main = canvas;
  frames(1);
  EXPECT_TRUE(fade->hasPlayed);
  EXPECT_EQ(Tween::of(*engine).activeCount(), 1u);
  frames(3);
  EXPECT_EQ(Tween::of(*engine).activeCount(), 1u) << "one tween per showing";
  canvas->setActive(false);
  // The hidden canvas has to last for a frame: the watcher clears hasPlayed when it runs, and only
  // a cleared flag lets the next showing start a tween.
  frames(1);
  EXPECT_FALSE(fade->hasPlayed);
  canvas->setActive(true);
  frames(1);
  EXPECT_EQ(Tween::of(*engine).activeCount(), 1u) << "a showing stops the tween of the one before";

  // Main is left unset here, which must be tolerated frame after frame.
  auto* lonely = engine->createObject("Lonely")->addComponent<rotate>();
  frames(3);
  EXPECT_FALSE(lonely->hasPlayed) << "no canvas: never plays";
}

// The fail popup's revive button shakes its scale and its icon swings; the
// popup shown and closed again and again in one run must look like the
// first showing each time: the same range of scale and angle, never more.
TEST_F(Effects, EveryShowingStartsFromTheRestingPose) {
  // The bounds start the wrong way round, far outside real values, so the first add sets both.
  struct Range {
    float lo = 1e9f, hi = -1e9f;
    void add(float v) { lo = std::min(lo, v), hi = std::max(hi, v); }
  };
  Object* canvas = engine->createObject("FailPopup");
  Object* button = engine->createObject("Revive");
  Object* icon = engine->createObject("ReviveIcon");
  button->addComponent<Fade>()->Main = canvas;
  icon->addComponent<rotate>()->Main = canvas;
  // Local euler angles are read in the range 0 to 360, so a swing to -3 degrees comes back as 357.
  // Folding values above 180 down gives -3 again; without it the range would seem to span almost a
  // full turn.
  auto tilt = [&] {
    float z = icon->transform().localEulerAngles().z;
    return z > 180 ? z - 360 : z;
  };
  std::vector<Range> scale, angle;
  for (int showing = 0; showing < 6; ++showing) {
    canvas->setActive(true);
    Range s, a;
    // Close the popup part-way through a loop, where the pose is furthest out.
    for (int f = 0; f < 75; ++f) {
      frames(1);
      s.add(button->transform().localScale().x);
      a.add(tilt());
    }
    scale.push_back(s), angle.push_back(a);
    canvas->setActive(false);
    frames(1);
  }
  // Later showings are held against the first one. A pose left over from the closing would shift
  // the start of the next loop, and the error would grow from showing to showing.
  for (size_t i = 0; i < scale.size(); ++i) {
    SCOPED_TRACE("showing " + std::to_string(i + 1));
    EXPECT_NEAR(scale[i].lo, scale[0].lo, 1e-3f);
    EXPECT_NEAR(scale[i].hi, scale[0].hi, 1e-3f);
    EXPECT_NEAR(angle[i].lo, angle[0].lo, 1e-2f);
    EXPECT_NEAR(angle[i].hi, angle[0].hi, 1e-2f);
  }
  // The limits are checked on the first showing alone, since the loop above has tied the others to
  // it.
  EXPECT_GT(scale[0].lo, 0.5f) << "never shrunk through zero (drawn mirrored)";
  EXPECT_LT(scale[0].hi, 1.5f);
  EXPECT_LE(angle[0].hi, 7.01f) << "a 7 degree swing";
  // The canvas is hidden at this point and both loops still count: hiding does not end a tween,
  // the next showing replaces it.
  EXPECT_EQ(Tween::of(*engine).activeCount(), 2u) << "one tween per effect, after six showings";
}

TEST_F(Effects, LoopedRotationsSwingBackAndAOneShotSpinEnds) {
  Object* canvas = engine->createObject("Canvas");
  Object* tilt = engine->createObject("Tilt");
  tilt->addComponent<rotate>()->Main = canvas;
  Object* spin = engine->createObject("Spin");
  spin->addComponent<rotation>()->Main = canvas;
  // Gives the two watchers a frame to notice the canvas and start, before the timed part begins.
  frames(1);
  runFor(0.4);
  EXPECT_GT(tilt->transform().localEulerAngles().z, 2.0f);
  EXPECT_LT(tilt->transform().localEulerAngles().z, 7.0f);
  runFor(0.45);  // past one loop of 0.8 s: back near the start
  // An upper bound is enough to catch a swing below zero too, because a small negative angle would
  // read as nearly 360.
  EXPECT_LT(tilt->transform().localEulerAngles().z, 1.0f);
  runFor(1.0);
  // The end of a full turn may read as 0.1 or as 359.9. Adding 1 before the modulo and taking it
  // off after maps 359.9 to -0.1, so both sides of the seam count as close to zero.
  EXPECT_NEAR(std::fmod(spin->transform().localEulerAngles().z + 1, 360.0f) - 1, 0, 0.5f) << "a full turn, once";
  EXPECT_EQ(Tween::of(*engine).activeCount(), 1u) << "the one-shot spin has ended";
}

TEST_F(Effects, ZeroPunchLoopsForeverWithoutMovingAnything) {
  Object* o = engine->createObject("Icon");
  auto* p = o->addComponent<customscalePoints>();
  p->duration = 0.5f;
  frames(1);
  // Two seconds cover four loops of 0.5 s. The scale is then compared exactly, so the loops may
  // not leave even a rounding error behind.
  runFor(2);
  EXPECT_EQ(o->transform().localScale(), Vec3(1, 1, 1));
  EXPECT_EQ(Tween::of(*engine).activeCount(), 1u);
}

TEST_F(Effects, ShakeDecaysAndLeavesNoRotation) {
  Object* cam = engine->createObject("Cam");
  auto* shake = cam->addComponent<CameraShake>();
  shake->shakeAmount = 5;
  shake->shakeDuration = 2;
  shake->ShakeCamera();
  EXPECT_TRUE(shake->isRunning);
  runFor(0.5);
  EXPECT_LT(shake->shakeDuration, 2.0f);
  // Both values fall by the same share: with 1.5 of the 2 seconds left, the amount should be near
  // 3.75 of 5.
  EXPECT_NEAR(shake->shakeAmount / 5, shake->shakeDuration / 2, 0.05f) << "strength follows the duration";
  // Called while a shake is running, it must feed that shake; a second routine would have two of
  // them writing the same rotation.
  shake->ShakeCamera(1, 1);  // extends the running shake
  EXPECT_EQ(engine->routineCount(), 1u);
  runFor(10);
  EXPECT_FALSE(shake->isRunning);
  // An exact comparison: the rotation has to be put back at the end, not just fade to something
  // small.
  EXPECT_EQ(cam->transform().localRotation(), identityQuat());

  shake->shakeDuration = 0;
  shake->ShakeCamera();
  frames(1);
  EXPECT_FALSE(shake->isRunning) << "nothing to shake: ends at once";
}

// The landing shot is aimed by its own local rotation; its shake must stay
// a small offset about that aim and end on it, never jump to the parent's
// axes (tens of degrees away from the landing point).
TEST_F(Effects, ShakeIsAnOffsetAboutTheCamerasAim) {
  for (bool smooth : {false, true}) {
    SCOPED_TRACE(smooth ? "smooth" : "jumping");
    Object* cam = engine->createObject("FourthCam");
    const Quat aim = Transform::fromEuler({10.2f, -32.7f, 0});
    cam->transform().setLocalRotation(aim);
    auto* shake = cam->addComponent<CameraShake>();
    shake->shakeAmount = 1.5f;
    shake->shakeDuration = 3;
    shake->smooth = smooth;
    shake->ShakeCamera();
    float worst = 0;
    // The frame limit keeps a shake that never ends from hanging the test; the check of isRunning
    // after the loop reports it instead.
    for (int f = 0; f < 600 && shake->isRunning; ++f) {
      frames(1);
      // Undoing the aim first leaves just the shake's own rotation, so the angle is 0 when the
      // camera sits exactly on its aim, whatever that aim is.
      const float off = glm::degrees(glm::angle(glm::inverse(aim) * cam->transform().localRotation()));
      worst = std::max(worst, off);
    }
    EXPECT_FALSE(shake->isRunning);
    EXPECT_LE(worst, 1.5f * 1.5f) << "never further off the aim than the strength allows";
    // Guards the upper bound above, which a shake that does nothing would also meet.
    EXPECT_GT(worst, 0.01f) << "it does shake";
    EXPECT_NEAR(glm::degrees(glm::angle(glm::inverse(aim) * cam->transform().localRotation())), 0, 1e-3f)
        << "ends on the aim";
  }
}

TEST_F(Effects, StartRigRunsItsShotsOnSchedule) {
  StartCamAnimTrans* rig = nullptr;
  engine->build([&] {
    Object* root = engine->createObject("Rig");
    rig = root->addComponent<StartCamAnimTrans>();
    // The cameras begin hidden, so one that is active later was shown by the rig.
    auto cam = [&](const char* name) {
      Object* o = engine->createObject(name, root);
      o->setActive(false);
      return o;
    };
    rig->firstCamTrans = cam("One");
    rig->secondCamTrans = cam("Two");
    // Added disabled, so that finding it enabled at the third shot proves the rig switched it on.
    rig->secondCamTrans->addComponent<CameraShake>()->setEnabled(false);
    rig->thirdCamTrans = cam("Three");
    rig->fourthCamTrans = cam("Four");
    rig->heliAnim = engine->createObject("Heli", root);
    rig->heliAnim->addComponent<Animator>()->setEnabled(false);
    rig->carAnim = engine->createObject("Car", root);
    rig->carAnim->addComponent<Animator>()->setEnabled(false);
    rig->carAnim->addComponent<Rigidbody>()->isKinematic = true;
    rig->lineRendererObj = engine->createObject("Rope", root);
    rig->balloonObj = cam("Balloon");
  });
  frames(1);
  rig->camAnimChange();
  struct Step {
    double at;
    const char* shown;
  };
  // Checked just after each switch; the camera before it is hidden by then.
  for (const Step s : {Step{0.05, "One"}, Step{3.35, "Two"}, Step{9.35, "Three"}, Step{12.35, "Four"}}) {
    // The steps give absolute engine times, so the run covers only what is left until then. This
    // keeps frame rounding from adding up over the shots.
    runFor(s.at - engine->time().time);
    // Compares both ways: the camera named in the step must be active and the other three must not
    // be.
    for (auto* c : {&rig->firstCamTrans, &rig->secondCamTrans, &rig->thirdCamTrans, &rig->fourthCamTrans})
      EXPECT_EQ((*c)->activeSelf(), (*c)->name() == s.shown) << (*c)->name() << " at " << s.at;
    if (std::string(s.shown) == "Three") {
      EXPECT_FALSE(rig->lineRendererObj->activeSelf()) << "the rope is cut";
      EXPECT_TRUE(rig->secondCamTrans->getComponent<CameraShake>()->enabled());
    }
  }
  // Read after the last step at 12.35 s. The body was made kinematic in the setup, so a false here
  // comes from the schedule.
  EXPECT_FALSE(rig->carAnim->getComponent<Rigidbody>()->isKinematic) << "dropped at 10.3 s";
  EXPECT_FLOAT_EQ(rig->carAnim->getComponent<Rigidbody>()->mass, 100);
  EXPECT_TRUE(rig->balloonObj->activeSelf());
  // Leaves a moment for the sequence to finish after its last switch; no routine may stay behind.
  runFor(0.2);
  EXPECT_EQ(engine->routineCount(), 0u);
}
