#include "content/levels/Autopilot.h"

#include <algorithm>

#include "content/levels/TrackLevel.h"
#include "platform/core/Log.h"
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
    for (Object* car : engine_.findObjectsWithTag("Player"))
      if (car->getComponent<CarController>() && !car->getComponent<Autopilot>()) car->addComponent<Autopilot>();
  }

 private:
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
  // Falls are ours: back to the checkpoint, not to the nearest waypoint.
  ai.fallDepth = 1e6f;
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
  // Re-enabling the driver makes it pick up the path from the new place.
  if (auto* ai = object().getComponent<AIDriver>(); ai && ai->enabled()) {
    ai->setEnabled(false);
    ai->setEnabled(true);
  }
  ++respawns;
}

void Autopilot::fixedUpdate() {
  if (pendingRespawn_ >= 0 && pendingRespawn_-- == 0) respawn();
  if (auto* ai = object().getComponent<AIDriver>()) laps = ai->laps;
  // A fall that missed every volume.
  if (steer && level_ && !finished && pendingRespawn_ < 0 && transform().position().y < lowestDeck_ - 40) pendingRespawn_ = 0;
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
    // After the step that reported it, never from inside the contact.
    pendingRespawn_ = 0;
  } else if (tag == "finishlinetrig" && !finished) {
    finished = true;
    if (auto* ai = object().getComponent<AIDriver>()) ai->setEnabled(false);
    if (auto* car = object().getComponent<CarController>()) car->setInputs(0, 1, 0, false);
  }
}

Autopilot* setAutopilot(Engine& engine, bool on) {
  Autopilot* result = nullptr;
  for (Object* car : engine.findObjectsWithTag("Player")) {
    if (!car->getComponent<CarController>()) continue;
    auto* ap = car->getComponent<Autopilot>();
    if (!ap && on) ap = car->addComponent<Autopilot>();
    if (ap) {
      ap->setEnabled(on);
      if (on) ap->setSteering(true);
    }
    if (!result) result = ap;
  }
  return result;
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
