#include "content/levels/Autopilot.h"

#include <algorithm>

#include "Scripts/GameManager.h"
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
    if (driven && driven->object().tag() == "Player" && !driven->object().getComponent<Autopilot>())
      driven->object().addComponent<Autopilot>();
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
};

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

void Autopilot::fixedUpdate() {
  if (pendingRespawn_ >= 0 && pendingRespawn_-- == 0) respawn();
  auto* ai = object().getComponent<AIDriver>();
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
  auto* car = object().getComponent<CarController>();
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
    if (failShown) {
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
