/*
 * Turns the car's contacts into sounds, effects, camera moves and the end of the run.
 * onTriggerEnter() branches on the volume's tag, and a branch that ends the run must first win
 * GameManager::claimEnding(). Later steps are scheduled with invoke(), whose strings match the
 * method names bound at the end. The contact handlers only set camera flags and poses; update()
 * reads those flags in a fixed order and moves the main camera while the follow camera is off.
 */
#include "Scripts/PlayerCar.h"

#include <algorithm>

#include "Scripts/GameManager.h"
#include "Scripts/CameraShake.h"
#include "Scripts/MenuManager.h"
#include "Scripts/StartCamAnimTrans.h"
#include "Scripts/endcuntscne.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/AIDriver.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/FollowCamera.h"
#include "shell/PrefKeys.h"
#include "shell/Prefs.h"

using sky::Object;

namespace {

// Can be null, so entry points such as timers and contacts test the result before using it.
GameManager* gm() { return GameManager::instance.get(); }

void show(const sky::Ref<Object>& o, bool on = true) {
  if (o) o->setActive(on);
}

void switchOffBoxCollider(Object& volume) {
  if (auto* box = volume.getComponent<sky::BoxCollider>()) box->setEnabled(false);
}

// A volume carries its pose as its first child. When that is missing the error is logged, and
// callers skip only the pose and go on with the rest.
Object* firstChild(Object& o) {
  Object* c = o.child(0);
  if (!c) sky::logError(o.name() + ": trigger has no first child (content error)");
  return c;
}

}  // namespace

void PlayerCar::start() {
  instance = this;
  lerpBoolf = false;
  resetlerpBoolf = false;
  finishlinebool = false;
  counterCheck = 1;
  // The search by name is a fallback for references that are still empty.
  if (!cameraflash) cameraflash = engine().findObject("cameraflash");
  if (!checkpointtextshow) checkpointtextshow = engine().findObject("checkpointtextshow");
}

sky::FollowCamera* followCamera() {
  if (!gm() || !gm()->mainCamera) return nullptr;
  return gm()->mainCamera->getComponentInChildren<sky::FollowCamera>(true);
}

void PlayerCar::setFollowCamera(bool on) {
  if (auto* f = followCamera()) f->setEnabled(on);
}

// Does not claim the ending itself: callers must have won claimEnding() first, or two tails could
// overlap. The bar shows after 1 s and the flag follows at 3.5 s, leaving the bar up for 2.5 s
// before failbool is raised.
void PlayerCar::failTail() {
  GameManager* g = gm();
  if (!g) return;
  show(g->controlbuttonspanel, false);
  g->stopSound(10);
  invoke("showlosebar", 1.0f);
  invoke("failbooldelay", 3.5f);
}

void PlayerCar::onTriggerEnter(const sky::Contact& contact) {
  Object* volume = contact.other;
  GameManager* g = gm();
  if (!volume || !g) return;
  const std::string& tag = contact.otherTag;
  if (tag == "Savepoint") {
    switchOffBoxCollider(*volume);
    g->playSound(1);
    if (Object* pose = firstChild(*volume)) g->checkpointsave = pose;
    show(cameraflash);
    show(checkpointtextshow);
    g->playSound(2);
    invoke("hidecameraflash", 1.0f);
    // The saved pose is a child of this volume. The volume is deactivated, not destroyed, so the
    // pose remains available as checkpointsave.
    volume->setActive(false);
  } else if (tag == "Gold") {
    // The effect hangs under the coin's parent, not under the coin, so hiding the coin does not
    // hide it.
    if (Object* parent = volume->parent())
      if (Object* effect = parent->child(0)) effect->setActive(true);
    volume->setActive(false);
    prefs::addInt(keys::TotalCash, 10);
    g->playSound(12);
  } else if (tag == "hammertrigger") {
    const auto pos = volume->transform().position();
    const auto rot = volume->transform().rotation();
    if (!g->crackshammer.empty()) engine().instantiate(g->crackshammer, pos, rot);
    if (!g->smokehammer.empty()) engine().instantiate(g->smokehammer, pos, rot);
  } else if (tag == "WaterTriggerF") {
    if (!g->waterSplashesF.empty()) engine().instantiate(g->waterSplashesF, transform().position());
    // The sea under every level catches the car after any crash: only the
    // first ending of the run starts a fail tail.
    if (g->claimEnding(GameManager::Ending::carFail)) failTail();
  } else if (tag == "Crash") {
    sky::FollowCamera* f = followCamera();
    // claimEnding() comes last in the test so that a crash with no follow camera or no target does
    // not use up the ending. Removing the target then makes later crash contacts fail the test as
    // well.
    if (f && f->hasTarget() && g->claimEnding(GameManager::Ending::carFail)) {
      f->removeTarget();
      failTail();
    }
  } else if (tag == "MultiPlayerAIFinish") {
    // Another ending already claimed leaves the camera and panels alone. Otherwise finishlinebool
    // makes update() glide the camera to this volume's pose while the fail tail runs.
    if (!g->claimEnding(GameManager::Ending::carFail)) return;
    finishlinebool = true;
    setFollowCamera(false);
    if (Object* pose = firstChild(*volume)) saveFinishGO = pose;
    failTail();
  } else if (tag == "finishlinetrig") {
    if (g->claimEnding(GameManager::Ending::win)) finishRule(*volume);
  } else if (tag == "SurfaceBoster") {
    g->NosDown();
    g->startBlur();
    g->playSound(14);
  } else if (tag == "lerpcamtrue") {
    engine().setTimeScale(0.5f);
    g->playSound(engine().random().range(3, 6));
    // With no poses the index is 0 and update() finds nothing to move to, but the slow motion and
    // its timed end still run.
    allposchangeint = allposchange.empty() ? 0 : engine().random().range(0, static_cast<int>(allposchange.size()));
    lerpBoolf = true;
    switchOffBoxCollider(*volume);
  } else if (tag == "StartPointCarControl") {
    startPointLanding(*volume);
  }
}

void PlayerCar::onCollisionEnter(const sky::Contact& contact) {
  // The push is centred on the struck object's own position, not on the contact point, and objects
  // without a rigid body only make the sound.
  if (contact.otherTag != "cube" || !contact.other) return;
  if (gm()) gm()->playSound(15);
  if (auto* rb = contact.other->getComponent<sky::Rigidbody>())
    rb->addExplosionForce(1000, contact.other->transform().position(), 20);
}

// Called only after onTriggerEnter() has checked the manager and claimed the win. Mode 4 freezes
// the rival, raises winbool after 0.1 s and shows the win bar after 1 s; other modes slow the car
// and start the end scene after 1.5 s.
void PlayerCar::finishRule(Object& volume) {
  GameManager* g = gm();
  if (MenuManager::singleModeIntValue == 4) {
    if (g->carAIMP)
      if (auto* rb = g->carAIMP->getComponentInChildren<sky::Rigidbody>(true)) rb->isKinematic = true;
    finishlinebool = true;
    setFollowCamera(false);
    if (Object* pose = firstChild(volume)) saveFinishGO = pose;
    show(g->controlbuttonspanel, false);
    g->playSound(9);
    if (!g->fireworkfinish.empty() && g->fireworkfinishPos)
      saveWinParticle = engine().instantiate(g->fireworkfinish, g->fireworkfinishPos->transform().position(),
                                             g->fireworkfinishPos->transform().rotation());
    g->stopSound(10);
    g->NosUp();
    invoke("showwinbar", 1.0f);
    invoke("winbooldelay", 0.1f);
  } else {
    if (auto* rb = object().getComponentInChildren<sky::Rigidbody>(true)) rb->drag = 4;
    if (Object* pose = firstChild(volume)) saveFinishGO = pose;
    // update() tests lerpBoolf before finishlinebool, so the camera first heads for the current
    // allposchange pose and turns to saveFinishGO once both lerp flags are clear.
    lerpBoolf = true;
    finishlinebool = true;
    invoke("delaycutscne", 1.5f);
    setFollowCamera(false);
    show(g->controlbuttonspanel, false);
  }
}

// Freezes the landed car and starts two timelines: the objective panel after 4 s, and
// loadLevelNumber(), which places the cars after 3 + 1.2 = 4.2 s. The panel can therefore be up
// shortly before the car is placed, which is why hideobjectivepanel() tests playerCarfff.
void PlayerCar::startPointLanding(Object& volume) {
  GameManager* g = gm();
  // The landing is the intro car's. A car the run has placed (a skip puts it
  // on the start while the trigger is still live) is past the intro already.
  if (g->playerCarfff.get() == &object()) return;
  switchOffBoxCollider(volume);
  if (auto* rb = object().getComponentInChildren<sky::Rigidbody>(true)) {
    rb->mass = 0.1f;
    // A kinematic body is not moved by forces or gravity, so the car keeps its place for the rest
    // of the intro.
    rb->isKinematic = true;
  }
  transform().setEulerAngles({0, 0, 0});
  if (StartCamAnimTrans* rig = StartCamAnimTrans::instance.get()) {
    if (rig->fourthCamTrans)
      if (auto* shake = rig->fourthCamTrans->getComponentInChildren<CameraShake>(true)) shake->setEnabled(true);
    if (rig->groundCracks) rig->groundCracks->setActive(true);
  }
  g->stopSound(0);
  g->stopSound(6);
  g->playSound(8);
  if (g->skipbtn) g->skipbtn->interactable = false;
  invoke("showobjectivepanel", 4.0f);
  startRoutine(loadLevelNumber());
}

sky::Routine PlayerCar::loadLevelNumber() {
  co_await sky::waitSeconds(3.0f);
  GameManager* g = gm();
  if (!g) co_return;
  if (!g->gamePlayPanels.empty()) show(g->gamePlayPanels[0]);
  co_await sky::waitSeconds(1.2f);
  // Fetched again after the wait, because the manager may have gone while the routine was
  // suspended.
  g = gm();
  if (!g) co_return;
  show(g->cutSceneObj, false);
  show(g->mainCamera);
  g->placeCars(true);
  // The car stands on the start from here, the opponent still parked: it
  // takes the keys only once the objective is confirmed (a keyboard would
  // otherwise race off while the rival waits).
  if (g->carController) g->carController->playerInputHeld = true;
  if (g->gamePlayPanels.size() > 2) show(g->gamePlayPanels[2], false);
  g->stopSound(10);
  g->playSound(10);
  co_await sky::waitSeconds(0.2f);
}

void PlayerCar::moveCameraToward(Object& pose) {
  GameManager* g = gm();
  if (!g || !g->mainCamera) return;
  auto& cam = g->mainCamera->transform();
  // Covers a share of the remaining way per frame: 0.16 for a 0.016 s frame. The cap at 1 keeps
  // frames longer than 0.1 s from shooting past the pose.
  const float k = std::min(1.0f, engine().time().deltaTime * 10);
  cam.setPosition(cam.position() + (pose.transform().position() - cam.position()) * k);
  cam.setRotation(glm::slerp(cam.rotation(), pose.transform().rotation(), k));
}

// One branch runs per frame, in this order: the move to a side pose, the move back to
// startposafterchange, then the hold on the finish pose. An earlier flag hides the later ones
// until its timed method clears it.
void PlayerCar::update() {
  if (lerpBoolf) {
    setFollowCamera(false);
    const size_t i = static_cast<size_t>(allposchangeint);
    if (i < allposchange.size() && allposchange[i]) moveCameraToward(*allposchange[i]);
    invoke("enableCamCode", 1.8f);
  } else if (resetlerpBoolf) {
    if (startposafterchange) moveCameraToward(*startposafterchange);
    invoke("enableCamCodef", 0.15f);
  } else if (finishlinebool) {
    // Repeated on each frame because enableCamCodef() turns the follow camera on at the end of the
    // return move, even after the finish.
    setFollowCamera(false);
    if (saveFinishGO) moveCameraToward(*saveFinishGO);
  }
}

void PlayerCar::enableCamCode() {
  // update() schedules this on each frame of the move, so further calls may arrive after the
  // first. Without the guard they would start the return move again.
  if (!lerpBoolf) return;
  engine().setTimeScale(1);
  lerpBoolf = false;
  resetlerpBoolf = true;
}

// Ends the return move and hands the camera back to the follow camera.
void PlayerCar::enableCamCodef() {
  resetlerpBoolf = false;
  setFollowCamera(true);
}

void PlayerCar::hidecameraflash() {
  show(cameraflash, false);
  show(checkpointtextshow, false);
}

void PlayerCar::showlosebar() {
  if (gm()) show(gm()->losebarpanel);
}

void PlayerCar::failbooldelay() { GameManager::failbool = true; }

void PlayerCar::showwinbar() {
  // In mode 4 finishRule() leaves the car's own body alone, so the car rolls on past the line
  // until this stops it as the bar appears.
  if (auto* rb = object().getComponentInChildren<sky::Rigidbody>(true)) rb->isKinematic = true;
  if (gm()) show(gm()->winbarpanel);
}

void PlayerCar::winbooldelay() { GameManager::winbool = true; }

void PlayerCar::delaycutscne() {
  if (endcuntscne::instance) endcuntscne::instance->startendscene();
}

void PlayerCar::showobjectivepanel() {
  if (gm()) show(gm()->objectivebarpanel);
}

// Gives the panel a delay of 1 s, against the 4 s that follow a landing.
void PlayerCar::showobjectivepanelforGM() { invoke("showobjectivepanel", 1.0f); }

void PlayerCar::hideobjectivepanel() {
  GameManager* g = gm();
  // Confirming before the intro has placed the car would destroy the intro
  // that is about to place it and leave the run without a car.
  if (!g || !g->playerCarfff) return;
  show(g->objectivebarpanel, false);
  show(g->controlbuttonspanel);
  // Releases the hold set in loadLevelNumber(). The rival's driver is enabled in the same call, so
  // in mode 4 both cars may go from the same moment.
  if (g->carController) g->carController->playerInputHeld = false;
  if (MenuManager::singleModeIntValue == 4 && g->carAIMP)
    if (auto* ai = g->carAIMP->getComponentInChildren<sky::AIDriver>(true)) ai->setEnabled(true);
  if (MenuManager::singleModeIntValue == 1) show(g->timerObjForFreeRoam);
  if (g->cutSceneObj) engine().destroy(g->cutSceneObj.get());
  if (g->cutSceneCodeObj) engine().destroy(g->cutSceneCodeObj.get());
}

SKY_BIND(PlayerCar) {
  b.op("enableCamCode", &PlayerCar::enableCamCode);
  b.op("enableCamCodef", &PlayerCar::enableCamCodef);
  b.op("hidecameraflash", &PlayerCar::hidecameraflash);
  b.op("showlosebar", &PlayerCar::showlosebar);
  b.op("failbooldelay", &PlayerCar::failbooldelay);
  b.op("showwinbar", &PlayerCar::showwinbar);
  b.op("winbooldelay", &PlayerCar::winbooldelay);
  b.op("delaycutscne", &PlayerCar::delaycutscne);
  b.op("showobjectivepanel", &PlayerCar::showobjectivepanel);
  b.op("showobjectivepanelforGM", &PlayerCar::showobjectivepanelforGM);
  b.op("hideobjectivepanel", &PlayerCar::hideobjectivepanel);
  b.field("lerpBoolf", &PlayerCar::lerpBoolf);
  b.field("resetlerpBoolf", &PlayerCar::resetlerpBoolf);
  b.field("finishlinebool", &PlayerCar::finishlinebool);
  b.field("allposchange", &PlayerCar::allposchange);
  b.field("allposchangeint", &PlayerCar::allposchangeint);
  b.field("startposafterchange", &PlayerCar::startposafterchange);
  b.field("saveFinishGO", &PlayerCar::saveFinishGO);
  b.field("saveWinParticle", &PlayerCar::saveWinParticle);
  b.staticField("instance", &PlayerCar::instance);
  b.staticField("counterCheck", &PlayerCar::counterCheck);
}
