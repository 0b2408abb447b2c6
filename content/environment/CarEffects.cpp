/*
 * Each frame update() finds the current player car, attaches to it if it is new, and then compares
 * this frame with the last to detect crashes, landings and sliding. attach() builds the smoke and
 * headlight objects as children of the car and resets the flight state. Fall speed and air time
 * build up while no wheel is grounded and are spent at the first frame with contact, where land()
 * spawns the effects.
 */
#include "content/environment/CarEffects.h"

#include <algorithm>

#include "Scripts/GameManager.h"
#include "Scripts/PlayerCar.h"
#include "options/GameOptions.h"
#include "content/EffectTemplates.h"
#include "platform/core/Engine.h"
#include "platform/device/Device.h"
#include "platform/render/Light.h"
#include "platform/render/ParticleSystem.h"
#include "platform/vehicle/CarController.h"
#include "shell/PrefKeys.h"
#include "shell/Prefs.h"

namespace content {

using namespace sky;

// Starting lastPosition_ at the new car's position keeps the jump from the old car out of the
// first speed reading. Without a controller the car gets no smoke or headlights.
void CarEffects::attach(Object& car) {
  car_ = &car;
  controller_ = car.getComponentInChildren<CarController>();
  smoke_.clear();
  lastPosition_ = car.transform().position();
  fallSpeed_ = 0;
  airTime_ = 0;
  smoking = false;
  headlights = 0;
  if (!controller_) return;
  Engine& e = engine();
  const Transform& body = car.transform();
  // Car-space extents, grown wheel by wheel; halfTrack never falls below 0.8 m.
  float front = 0, rear = 0, halfTrack = 0.8f, bottom = 0.3f;
  for (const auto& w : controller_->wheels) {
    if (!w) continue;
    const Vec3 p = body.inverseTransformPoint(w->transform().position());
    front = std::max(front, p.z);
    rear = std::min(rear, p.z);
    halfTrack = std::max(halfTrack, std::abs(p.x));
    bottom = p.y - w->radius;
    if (w->front) continue;
    // Smoke from the rear tyres' contact, thrown back and up.
    Object* s = e.createObject("TyreSmoke", &car);
    s->transform().setLocalPosition({p.x, p.y - w->radius + 0.15f, p.z - 0.2f});
    s->transform().setLocalRotation(Transform::fromEuler({-25, 180, 0}));
    auto* ps = s->addComponent<ParticleSystem>();
    ps->applyPreset("tyresmoke");
    ps->playOnAwake = false;
    ps->stop();
    smoke_.push_back(ps);
  }
  // Read only here, so a change of the setting shows when the next car is attached.
  if (prefs::getInt(keys::DayAndNight) == 0) return;
  // Headlights: cones from the front corners, dipped to meet the deck ahead.
  for (float side : {-1.0f, 1.0f}) {
    Object* h = e.createObject("Headlight", &car);
    // With a halfTrack of 0.8 the lamps sit 0.56 m to either side of the middle.
    h->transform().setLocalPosition({side * halfTrack * 0.7f, bottom + 0.75f, front + 0.9f});
    h->transform().setLocalRotation(Transform::fromEuler({7, side * 2.0f, 0}));
    Light::addPoint(*h, {1, 0.95f, 0.82f, 1}, 2.6f, headlightRange, headlightCone);
    ++headlights;
  }
}

void CarEffects::land(float downSpeed) {
  if (!controller_) return;
  ++landings;
  // Where the tyres meet the deck, averaged.
  Vec3 at(0);
  int n = 0;
  for (const auto& w : controller_->wheels)
    if (w && w->isGrounded) at += w->groundPoint, ++n;
  // Guards the division below when no wheel reports contact.
  if (n == 0) return;
  at /= static_cast<float>(n);
  engine().instantiate(kLandingDustPath, at);
  // With the default speeds, a fall of 8 m/s raises dust alone, while 12 m/s adds sparks and the
  // buzz.
  if (downSpeed < sparkSpeed) return;
  engine().instantiate(kLandingSparksPath, at);
  buzz(landingBuzzMs);
}

void CarEffects::buzz(int ms) {
  if (GameOptions::vibrationOn()) {
    engine().device().vibrate(ms);
    ++buzzes;
  }
}

void CarEffects::update() {
  PlayerCar* pc = PlayerCar::instance.get();
  Object* car = pc ? &pc->object() : nullptr;
  if (!car) return;
  if (car_.get() != car) attach(*car);
  // A crash is the moment the run claims its car-fail ending; a revive
  // clears the ending, and the next crash buzzes again.
  const GameManager* g = GameManager::instance.get();
  const bool crashed = g && g->ending() == GameManager::Ending::carFail;
  // Comparing with the previous frame buzzes once per crash, not on every frame the ending lasts.
  // It comes before the controller check, so a car without one still buzzes.
  if (crashed && !crashed_) buzz(crashBuzzMs);
  crashed_ = crashed;
  if (!controller_) return;
  const float dt = engine().time().deltaTime;
  const Vec3 pos = car->transform().position();
  // Speed comes from the change in position; a zero time step counts as no movement, which avoids
  // dividing by zero.
  const float vy = dt > 0 ? (pos.y - lastPosition_.y) / dt : 0;
  lastPosition_ = pos;
  const int grounded = controller_->groundedWheelCount();
  if (grounded == 0) {
    airTime_ += dt;
    // The peak is kept because the car may already have slowed by the frame that sees contact.
    fallSpeed_ = std::max(fallSpeed_, -vy);
  } else {
    // Both limits must be met, so a 0.2 s hop raises nothing at the default minAirTime, however
    // fast it falls.
    if (airTime_ >= minAirTime && fallSpeed_ >= dustSpeed) land(fallSpeed_);
    airTime_ = 0;
    fallSpeed_ = 0;
  }
  const bool smoke = controller_->handbrakeInput && grounded >= 2 && controller_->speed >= smokeSpeed;
  // Acting only on a change avoids calling play() or stop() again every frame.
  if (smoke != smoking) {
    smoking = smoke;
    for (const auto& s : smoke_)
      if (s) smoke ? s->play() : s->stop();
  }
}

SKY_BIND(CarEffects) {
  b.field("dustSpeed", &CarEffects::dustSpeed);
  b.field("sparkSpeed", &CarEffects::sparkSpeed);
  b.field("smokeSpeed", &CarEffects::smokeSpeed);
  b.field("landings", &CarEffects::landings);
  b.field("buzzes", &CarEffects::buzzes);
  b.field("landingBuzzMs", &CarEffects::landingBuzzMs);
  b.field("crashBuzzMs", &CarEffects::crashBuzzMs);
  b.field("smoking", &CarEffects::smoking);
  b.field("headlights", &CarEffects::headlights);
}

}  // namespace content
