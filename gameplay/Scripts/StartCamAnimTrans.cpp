/*
 * Plays a fixed sequence of camera and object switches as one routine. start publishes the
 * instance and shows the selected car; camAnimChange then launches addSomeDelay, which advances
 * through timed waits. The object helpers skip unset references, so a scene may leave out a stage
 * object without stopping the sequence.
 */
#include "Scripts/StartCamAnimTrans.h"

#include "Scripts/CameraShake.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "shell/PrefKeys.h"
#include "shell/Prefs.h"

using sky::Object;
using sky::Ref;

namespace {

void show(const Ref<Object>& o, bool on = true) {
  if (o) o->setActive(on);
}

void animatorOn(const Ref<Object>& o, bool on) {
  if (!o) return;
  if (auto* a = o->getComponent<sky::Animator>()) a->setEnabled(on);
}

void shakeOn(const Ref<Object>& o) {
  if (!o) return;
  if (auto* s = o->getComponentInChildren<CameraShake>(true)) s->setEnabled(true);
}

}  // namespace

void StartCamAnimTrans::start() {
  instance = this;
  const int car = prefs::getInt(keys::SelectedCar);
  // An index outside the list shows no car, for example 5 with five entries.
  if (car >= 0 && car < static_cast<int>(allcarscutscene.size())) show(allcarscutscene[static_cast<size_t>(car)]);
}

void StartCamAnimTrans::camAnimChange() { startRoutine(addSomeDelay()); }

sky::Routine StartCamAnimTrans::addSomeDelay() {
  if (auto* a = object().getComponent<sky::Animator>()) a->setEnabled(false);
  // The search may find a camera on a child, so the comparison limits the switch-off to a camera
  // on this very object.
  if (auto* c = object().getComponentInChildren<sky::Camera>(true); c && &c->object() == &object()) c->setEnabled(false);
  show(firstCamTrans);
  animatorOn(heliAnim, true);
  animatorOn(carAnim, true);
  co_await sky::waitSeconds(3.3f);

  show(firstCamTrans, false);
  show(secondCamTrans);
  co_await sky::waitSeconds(3.0f);

  // The shake starts 3 s after its camera appears, so the shot is steady at first.
  shakeOn(secondCamTrans);
  co_await sky::waitSeconds(3.0f);

  show(secondCamTrans, false);
  show(thirdCamTrans);
  show(lineRendererObj, false);
  co_await sky::waitSeconds(1.0f);

  // The animator goes off before the body is released, so that animation no longer drives the
  // holder while physics moves it.
  animatorOn(carAnim, false);
  if (carAnim) {
    // The carried car already has a (held) body: let it go; otherwise give
    // the holder one.
    sky::Rigidbody* rb = carAnim->getComponentInChildren<sky::Rigidbody>();
    if (!rb) rb = carAnim->addComponent<sky::Rigidbody>();
    rb->mass = 100;
    // A kinematic body ignores forces and gravity; clearing the flag is what lets the car fall.
    rb->isKinematic = false;
  }
  show(balloonObj);
  animatorOn(balloonObj, true);
  co_await sky::waitSeconds(2.0f);

  show(thirdCamTrans, false);
  show(fourthCamTrans);
  co_await sky::waitSeconds(0.1f);
}

SKY_BIND(StartCamAnimTrans) {
  b.op("camAnimChange", &StartCamAnimTrans::camAnimChange);
  b.field("heliAnim", &StartCamAnimTrans::heliAnim);
  b.field("carAnim", &StartCamAnimTrans::carAnim);
  b.field("firstCamTrans", &StartCamAnimTrans::firstCamTrans);
  b.field("secondCamTrans", &StartCamAnimTrans::secondCamTrans);
  b.field("thirdCamTrans", &StartCamAnimTrans::thirdCamTrans);
  b.field("fourthCamTrans", &StartCamAnimTrans::fourthCamTrans);
  b.field("lineRendererObj", &StartCamAnimTrans::lineRendererObj);
  b.field("balloonObj", &StartCamAnimTrans::balloonObj);
  b.field("groundCracks", &StartCamAnimTrans::groundCracks);
  b.field("allcarscutscene", &StartCamAnimTrans::allcarscutscene);
  b.staticField("instance", &StartCamAnimTrans::instance);
}
