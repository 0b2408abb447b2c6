#include "content/levels/Autopilot.h"

#include <algorithm>
#include <cmath>

#include "Animations/Scripts/tyremovanimlvl13.h"
#include "Scripts/GameManager.h"
#include "Scripts/NosHolder.h"
#include "Scripts/PlayerCar.h"
#include "ads/popups/gamead_manager.h"
#include "content/levels/TrackLevel.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/AIDriver.h"
#include "platform/vehicle/CarController.h"

namespace content {

using namespace sky;

namespace {

// Watches for player cars that appear (a respawned run, a new scene) and
// puts the autopilot on them.
class AutopilotKeeper : public EngineSystem {
 public:
  explicit AutopilotKeeper(Engine& e) : engine_(e) {}
  bool on = false;
  void beforeUpdate() override {
    if (!on) return;
    // The car being driven only: the intro's and the showcase's cars are
    // tagged "Player" too, but take no input.
    CarController* driven = CarController::playerCar(engine_);
    // The car it put the autopilot on last stays equipped until another
    // car takes over or that autopilot goes.
    if (driven && driven->object().tag() == "Player" && !(fitted_ && &fitted_->object() == &driven->object())) {
      fitted_ = driven->object().getComponent<Autopilot>();
      if (!fitted_) fitted_ = driven->object().addComponent<Autopilot>();
    }
    confirmObjective();
  }

 private:
  // Plays the run as a player would: when the objective panel offers PLAY,
  // press it (driving begins on that press).
  void confirmObjective() {
    GameManager* gm = GameManager::instance.get();
    Object* panel = gm ? gm->objectivebarpanel.get() : nullptr;
    if (!panel || !panel->activeInHierarchy()) return;
    if (Object* play = panel->find("PlayButton"))
      if (auto* button = play->getComponent<Button>(); button && button->interactable) button->click();
  }

  Engine& engine_;
  Ref<Autopilot> fitted_;
};

// The jump plan's margins (m): touch down this far past the landing deck's
// near edge at least, and this far before its end at most; and hold the
// planned speed over at least the last kPlanFrom metres before the lip.
constexpr float kLandPastNose = 8, kLandSpare = 20, kPlanFrom = 40;

// Metres past the lip where a car leaving it at `v` m/s touches a landing
// deck that starts `gap` ahead, `drop` lower, and falls `slope` per metre.
float flightDistance(const LevelLayout::Jump& j, float v) {
  const float c = 1 / std::sqrt(1 + j.rise * j.rise);
  const float vx = v * c, vy = v * j.rise * c;
  constexpr float g = 9.81f, dt = 0.005f;
  for (float t = dt; t < 10; t += dt) {
    const float x = vx * t, y = vy * t - 0.5f * g * t * t;
    if (x >= j.gap && y <= -j.drop - j.slope * (x - j.gap)) return x;
  }
  return 1e6f;
}

// The lip speed (m/s) whose flight is `distance` long: flights grow with speed.
float lipSpeedFor(const LevelLayout::Jump& j, float distance) {
  float lo = 1, hi = 80;
  for (int i = 0; i < 40; ++i) {
    const float mid = 0.5f * (lo + hi);
    (flightDistance(j, mid) < distance ? lo : hi) = mid;
  }
  return hi;
}

Quat facing(Vec3 from, Vec3 to) {
  Vec3 d = to - from;
  d.y = 0;
  if (glm::length(d) < 1e-4f) return identityQuat();
  return glm::angleAxis(std::atan2(d.x, d.z), Vec3(0, 1, 0));
}

}  // namespace

bool Autopilot::hasTouched(const Object* o) const {
  return std::any_of(touched.begin(), touched.end(), [&](const Ref<Object>& r) { return r.get() == o; });
}

void Autopilot::onEnable() { attach(); }

void Autopilot::attach() {
  // Room for the triggers of a run, so entering one does not grow the list.
  touched.reserve(128);
  level_ = engine().findComponent<TrackLevel>();
  if (!level_) {
    logWarning(describe() + ": no level in the scene to drive");
    return;
  }
  if (!haveRespawn_ && level_->startPoint) {
    respawnPos_ = level_->startPoint->transform().position() + Vec3(0, 0.6f, 0);
    respawnRot_ = level_->startPoint->transform().rotation();
    haveRespawn_ = true;
  }
  tyres_.clear();
  for (Object* o : engine().allObjects())
    if (auto* t = o->getComponent<tyremovanimlvl13>())
      tyres_.push_back({Ref<Object>(o), level_->distanceAlongPath(o->transform().position()), o->transform().position().x,
                        0, std::min(t->startingpoint, t->endingpoint), std::max(t->startingpoint, t->endingpoint)});
  lowestDeck_ = level_->path.empty() ? 0 : level_->path.front().y;
  for (Vec3 p : level_->path) lowestDeck_ = std::min(lowestDeck_, p.y);
  setSteering(steer);
}

void Autopilot::setSteering(bool on) {
  steer = on;
  auto* car = object().getComponent<CarController>();
  if (!car) {
    logError(describe() + ": no CarController to drive");
    return;
  }
  auto* ai = object().getComponent<AIDriver>();
  // Woken only once its path is set, so it never starts without one.
  if (!ai && on) engine().build([&] { ai = object().addComponent<AIDriver>(); configure(*ai); });
  if (ai) {
    if (on && level_) configure(*ai);
    ai->setEnabled(on && isActiveAndEnabled() && !finished);
  }
  car->externalInput = on;
}

void Autopilot::configure(AIDriver& ai) {
  if (!level_) return;
  ai.path = level_->waypoints;
  ai.loop = level_->pathLoops;
  ai.targetSpeed = targetSpeed;
  ai.cornerSpeed = cornerSpeed;
  // Waypoints are about 5 m apart, so a tight curve turns only a few degrees
  // at each: 8 degrees per waypoint is a radius of about 36 m.
  ai.sharpTurnAngle = 8;
  // Falls, upsets and jams are ours: back to the checkpoint by the game's
  // rules, not to the nearest waypoint.
  ai.fallDepth = 1e6f;
  ai.stuckTime = 1e6f;
  ai.lookAhead = 9;
  planJumps(ai);
}

// The speed plan at each kicker, for this car: at the lip the car must be
// fast enough to land well onto the deck (past its sloped nose) and slow
// enough to land with deck to spare; between those it keeps its cruise.
// Off a launch pad the nitro adds its push over the pad, so the plan is for
// the speed the car reaches the pad with. The plan holds from far enough
// back for this car to reach that speed from its cruise: the slower its
// acceleration (engine against mass), the longer.
void Autopilot::planJumps(AIDriver& ai) {
  ai.waypointSpeeds.assign(level_->path.size(), 0);
  auto* car = object().getComponent<CarController>();
  auto* rb = object().getComponent<Rigidbody>();
  if (!car || !rb || level_->path.size() < 2) return;
  const float radius = car->wheels.empty() || !car->wheels[0] ? 0.34f : car->wheels[0]->radius;
  const float ratio = car->gearRatios.size() > 2 ? car->gearRatios[2] : 1.5f;
  // Pull in the middle gears at cruise, less drag and rolling losses.
  const float accel = std::max(1.5f, car->engineTorque * ratio * car->finalDrive * 0.9f / radius / rb->mass * 0.75f - 1);
  const float top = car->maxSpeed / 3.6f * 0.92f;
  const auto* nitro = object().getComponent<NosHolder>();
  std::vector<float> along(level_->path.size(), 0);
  for (std::size_t i = 1; i < along.size(); ++i) along[i] = along[i - 1] + glm::distance(level_->path[i - 1], level_->path[i]);
  const float cruise = targetSpeed / 3.6f;
  for (const LevelLayout::Jump& j : level_->jumps) {
    const float vMin = lipSpeedFor(j, j.gap + kLandPastNose);
    const float vMax = lipSpeedFor(j, j.gap + j.landing - kLandSpare);
    float lip = std::clamp(cruise, std::min(vMin * 1.08f, vMax), vMax);
    if (j.boosted && nitro) {
      // Nitro pushes from the pad until the front wheels leave the lip:
      // over about 6 of the pad's 8 m.
      const float gain = 2 * nitro->value * 6;
      lip = std::sqrt(std::max(0.0f, lip * lip - gain));
      lip = std::max(lip, std::min(cruise, vMin));
    }
    lip = std::min(lip, top);
    const float at = level_->distanceAlongPath(j.lip);
    const float back = std::max(kPlanFrom, (lip * lip - cruise * cruise) / (2 * accel) + 10);
    for (std::size_t i = 0; i < along.size(); ++i)
      if (along[i] > at - back && along[i] <= at + 1) ai.waypointSpeeds[i] = lip * 3.6f;
  }
}

void Autopilot::onDisable() {
  if (auto* ai = object().getComponent<AIDriver>()) ai->setEnabled(false);
  if (auto* car = object().getComponent<CarController>()) car->externalInput = false;
}

void Autopilot::respawn() {
  auto* car = object().getComponent<CarController>();
  if (!car) return;
  car->placeAt(respawnPos_, respawnRot_);
  resumeDriving();
  ++respawns;
}

// Re-enabling the driver makes it pick up the path from where the car is.
void Autopilot::resumeDriving() {
  upsetFor_ = stuckFor_ = 0;
  // The HUD respawn makes the car kinematic for 0.5 s and keeps its
  // velocity for when it wakes: start from rest, as the player would.
  if (auto* car = object().getComponent<CarController>(); car && inLevelRun())
    car->placeAt(transform().position(), transform().rotation());
  if (auto* ai = object().getComponent<AIDriver>(); ai && steer && !finished) {
    ai->setEnabled(false);
    ai->setEnabled(true);
  }
}

bool Autopilot::inLevelRun() const {
  GameManager* gm = GameManager::instance.get();
  return gm && gm->playerCarfff.get() == &object();
}

void Autopilot::fallen() {
  if (rescue_ != Rescue::None || finished) return;
  if (!inLevelRun()) {
    // After the step that reported it, never from inside the contact.
    pendingRespawn_ = 0;
    return;
  }
  rescue_ = Rescue::AwaitFail;
  rescueWait_ = 0;
  if (auto* ai = object().getComponent<AIDriver>()) ai->setEnabled(false);
}

float Autopilot::cruiseForTyres(float carAlong, float speedNow) const {
  // Metres the tyre must be from the path when the car crosses its line
  // (half a car, half a tyre and a margin), over a window from 0.3 s before
  // the car's nose gets there to 0.4 s after; tyres up to kLookAhead metres
  // ahead are timed. The cruise is eased in steps until the crossing is
  // clear.
  constexpr float kClear = 3.2f, kLookAhead = 80;
  const float cruise = targetSpeed / 3.6f;
  float best = cruise;
  for (const Tyre& t : tyres_) {
    const float d = t.along - carAlong;
    if (!t.object || d < 0 || d > kLookAhead || t.velocity == 0) continue;
    const float centre = 0.5f * (t.from + t.to);
    // Where the tyre is `s` seconds from now, bouncing between its bounds.
    auto xAt = [&](float s) {
      float x = t.object->transform().position().x, v = t.velocity;
      for (float u = 0; u < s; u += 0.02f) {
        x += v * 0.02f;
        if ((x >= t.to && v > 0) || (x <= t.from && v < 0)) v = -v;
      }
      return x;
    };
    auto clearAt = [&](float v) {
      const float arrive = d / std::max(4.0f, 0.5f * (speedNow + v));
      for (float s = std::max(0.0f, arrive - 0.3f); s <= arrive + 0.4f; s += 0.1f)
        if (std::abs(xAt(s) - centre) < kClear) return false;
      return true;
    };
    float pick = 0.4f * cruise;
    for (float f : {1.0f, 0.85f, 0.7f, 0.55f, 0.4f})
      if (clearAt(f * cruise)) {
        pick = f * cruise;
        break;
      }
    best = std::min(best, pick);
  }
  return best * 3.6f;
}

AIDriver* Autopilot::driver() { return driver_.of(&object()); }

CarController* Autopilot::controller() { return controller_.of(&object()); }

void Autopilot::fixedUpdate() {
  if (pendingRespawn_ >= 0 && pendingRespawn_-- == 0) respawn();
  auto* ai = driver();
  if (ai) laps = ai->laps;
  // While the run fails and revives, the car hangs where it fell: the
  // game's revive moves the car but keeps its velocity, and a car put back
  // on the deck at the speed of a long fall drops straight through it.
  if (rescue_ != Rescue::None)
    if (auto* rb = object().getComponent<Rigidbody>()) {
      rb->setVelocity(Vec3(0));
      rb->setAngularVelocity(Vec3(0));
    }
  if (!steer || !level_ || finished || rescue_ != Rescue::None || pendingRespawn_ >= 0) return;
  // A fall that missed every volume.
  if (transform().position().y < lowestDeck_ - 40) {
    fallen();
    return;
  }
  // On its side or roof, or pushing against something without moving.
  const float dt = engine().time().fixedDeltaTime;
  auto* car = controller();
  if (ai && car && !tyres_.empty())
    ai->targetSpeed = cruiseForTyres(level_->distanceAlongPath(transform().position()), std::max(0.0f, car->forwardSpeed));
  upsetFor_ = transform().up().y < 0.3f ? upsetFor_ + dt : 0;
  stuckFor_ = car && car->throttleInput > 0 && std::abs(car->speed) < 4 ? stuckFor_ + dt : 0;
  if (upsetFor_ < 3 && stuckFor_ < 3) return;
  upsetFor_ = stuckFor_ = 0;
  if (!inLevelRun()) {
    pendingRespawn_ = 0;
    return;
  }
  pressHudRespawn();
}

// What the player would do: the HUD respawn button.
void Autopilot::pressHudRespawn() {
  if (GameManager* gm = GameManager::instance.get()) {
    gm->showInterstitialOnReset();
    gm->allGamePlayButtonsClicks("respawnbtnClick");
  }
  resumeDriving();
  ++respawns;
}

// The level run's rescue, step by step, in frames: the fail tail of the
// crash runs out (lose bar, fail flag, fail popup) before the revive.
void Autopilot::update() {
  // The tyres move once a frame: their pace in world x per game second.
  if (const float dt = engine().time().deltaTime; dt > 0)
    for (Tyre& t : tyres_)
      if (t.object) {
        const float x = t.object->transform().position().x;
        t.velocity = (x - t.lastX) / dt;
        t.lastX = x;
      }
  if (rescue_ == Rescue::None) return;
  GameManager* gm = GameManager::instance.get();
  gamead_manager* popups = gamead_manager::instance.get();
  if (!gm) {
    rescue_ = Rescue::None;
    return;
  }
  rescueWait_ += engine().time().unscaledDeltaTime;
  if (rescue_ == Rescue::AwaitFail) {
    const bool failShown = popups && popups->Panel_PopupFail && popups->Panel_PopupFail->activeSelf();
    if (failShown && gm->raceLost()) {
      // A race the opponent has won offers no revive; the run stays lost.
      rescue_ = Rescue::None;
    } else if (failShown) {
      // The revive button's reward, without the video.
      popups->CloseFailPopup();
      popups->ButtonReviveCallback();
      rescue_ = Rescue::Reviving;
      rescueWait_ = 0;
    } else if (rescueWait_ > 6 && !GameManager::failbool &&
               !(PlayerCar::instance && PlayerCar::instance->isInvoking("failbooldelay"))) {
      // No fail came (a second crash while the first was being rescued).
      rescue_ = Rescue::None;
      pressHudRespawn();
    }
  } else if (rescue_ == Rescue::Reviving) {
    if (popups && popups->isInvoking("callrevive") && rescueWait_ < 10) return;
    rescue_ = Rescue::None;
    resumeDriving();
    ++respawns;
  }
}

void Autopilot::onTriggerEnter(const Contact& c) {
  if (!c.other) return;
  if (!hasTouched(c.other)) touched.emplace_back(c.other);
  if (!steer) return;  // watching only: the run's own rules handle the rest
  const std::string& tag = c.otherTag;
  if (tag == "Savepoint" && c.other->childCount() > 0) {
    const Transform& t = c.other->child(0)->transform();
    respawnPos_ = t.position();
    respawnRot_ = t.rotation();
    // Face along the path from the checkpoint.
    if (level_ && !level_->path.empty()) {
      const float s = level_->distanceAlongPath(respawnPos_);
      float along = 0;
      for (std::size_t i = 1; i < level_->path.size(); ++i) {
        along += glm::distance(level_->path[i - 1], level_->path[i]);
        if (along > s + 6) {
          respawnRot_ = facing(respawnPos_, level_->path[i]);
          break;
        }
      }
    }
    haveRespawn_ = true;
  } else if ((tag == "Crash" || tag == "WaterTriggerF") && !finished && pendingRespawn_ < 0) {
    fallen();
  } else if (tag == "finishlinetrig" && !finished) {
    finished = true;
    if (auto* ai = object().getComponent<AIDriver>()) ai->setEnabled(false);
    if (auto* car = object().getComponent<CarController>()) car->setInputs(0, 1, 0, false);
  }
}

Autopilot* setAutopilot(Engine& engine, bool on) {
  // Only the car being driven: intro and showcase models are tagged "Player"
  // too, but take no input.
  CarController* driven = CarController::playerCar(engine);
  if (!driven) return nullptr;
  Object* car = &driven->object();
  auto* ap = car->getComponent<Autopilot>();
  if (!ap && on) ap = car->addComponent<Autopilot>();
  if (ap) {
    ap->setEnabled(on);
    if (on) ap->setSteering(true);
  }
  return ap;
}

void keepAutopilotOn(Engine& engine, bool on) {
  auto* keeper = engine.system<AutopilotKeeper>();
  if (!keeper) keeper = &engine.addSystem<AutopilotKeeper>(engine);
  keeper->on = on;
}

SKY_BIND(Autopilot) {
  b.op("respawn", &Autopilot::respawn);
  b.field("targetSpeed", &Autopilot::targetSpeed);
  b.field("cornerSpeed", &Autopilot::cornerSpeed);
  b.field("steer", &Autopilot::steer);
  b.field("respawns", &Autopilot::respawns);
  b.field("finished", &Autopilot::finished);
  b.field("laps", &Autopilot::laps);
}

}  // namespace content
