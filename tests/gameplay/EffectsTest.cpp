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
  fade->Main = canvas;
  frames(1);
  EXPECT_TRUE(fade->hasPlayed);
  EXPECT_EQ(Tween::of(*engine).activeCount(), 1u);
  frames(3);
  EXPECT_EQ(Tween::of(*engine).activeCount(), 1u) << "one tween per showing";
  canvas->setActive(false);
  frames(1);
  EXPECT_FALSE(fade->hasPlayed);
  canvas->setActive(true);
  frames(1);
  EXPECT_EQ(Tween::of(*engine).activeCount(), 2u) << "nothing stops the earlier tween";

  auto* lonely = engine->createObject("Lonely")->addComponent<rotate>();
  frames(3);
  EXPECT_FALSE(lonely->hasPlayed) << "no canvas: never plays";
}

TEST_F(Effects, LoopedRotationsSwingBackAndAOneShotSpinEnds) {
  Object* canvas = engine->createObject("Canvas");
  Object* tilt = engine->createObject("Tilt");
  tilt->addComponent<rotate>()->Main = canvas;
  Object* spin = engine->createObject("Spin");
  spin->addComponent<rotation>()->Main = canvas;
  frames(1);
  runFor(0.4);
  EXPECT_GT(tilt->transform().localEulerAngles().z, 2.0f);
  EXPECT_LT(tilt->transform().localEulerAngles().z, 7.0f);
  runFor(0.45);  // past one loop of 0.8 s: back near the start
  EXPECT_LT(tilt->transform().localEulerAngles().z, 1.0f);
  runFor(1.0);
  EXPECT_NEAR(std::fmod(spin->transform().localEulerAngles().z + 1, 360.0f) - 1, 0, 0.5f) << "a full turn, once";
  EXPECT_EQ(Tween::of(*engine).activeCount(), 1u) << "the one-shot spin has ended";
}

TEST_F(Effects, ZeroPunchLoopsForeverWithoutMovingAnything) {
  Object* o = engine->createObject("Icon");
  auto* p = o->addComponent<customscalePoints>();
  p->duration = 0.5f;
  frames(1);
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
  EXPECT_NEAR(shake->shakeAmount / 5, shake->shakeDuration / 2, 0.05f) << "strength follows the duration";
  shake->ShakeCamera(1, 1);  // extends the running shake
  EXPECT_EQ(engine->routineCount(), 1u);
  runFor(10);
  EXPECT_FALSE(shake->isRunning);
  EXPECT_EQ(cam->transform().localRotation(), identityQuat());

  shake->shakeDuration = 0;
  shake->ShakeCamera();
  frames(1);
  EXPECT_FALSE(shake->isRunning) << "nothing to shake: ends at once";
}

TEST_F(Effects, StartRigRunsItsShotsOnSchedule) {
  StartCamAnimTrans* rig = nullptr;
  engine->build([&] {
    Object* root = engine->createObject("Rig");
    rig = root->addComponent<StartCamAnimTrans>();
    auto cam = [&](const char* name) {
      Object* o = engine->createObject(name, root);
      o->setActive(false);
      return o;
    };
    rig->firstCamTrans = cam("One");
    rig->secondCamTrans = cam("Two");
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
    runFor(s.at - engine->time().time);
    for (auto* c : {&rig->firstCamTrans, &rig->secondCamTrans, &rig->thirdCamTrans, &rig->fourthCamTrans})
      EXPECT_EQ((*c)->activeSelf(), (*c)->name() == s.shown) << (*c)->name() << " at " << s.at;
    if (std::string(s.shown) == "Three") {
      EXPECT_FALSE(rig->lineRendererObj->activeSelf()) << "the rope is cut";
      EXPECT_TRUE(rig->secondCamTrans->getComponent<CameraShake>()->enabled());
    }
  }
  EXPECT_FALSE(rig->carAnim->getComponent<Rigidbody>()->isKinematic) << "dropped at 10.3 s";
  EXPECT_FLOAT_EQ(rig->carAnim->getComponent<Rigidbody>()->mass, 100);
  EXPECT_TRUE(rig->balloonObj->activeSelf());
  runFor(0.2);
  EXPECT_EQ(engine->routineCount(), 0u);
}
