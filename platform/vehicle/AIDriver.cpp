#include "platform/vehicle/AIDriver.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Registrar.h"
#include "platform/vehicle/CarController.h"

namespace sky {

namespace {

constexpr float kKmh = 3.6f;
// The deceleration (m/s^2) the driver plans its braking with; well inside
// what the car can do, so it arrives at turns slow enough.
constexpr float kBraking = 6;

Vec3 flat(Vec3 v) { return Vec3(v.x, 0, v.z); }

}  // namespace

void AIDriver::awake() {
  car_ = object().getComponent<CarController>();
  if (!car_) {
    logError(describe() + ": needs a CarController on the same object");
    return;
  }
  // The car takes its inputs from here whether or not the driver is on.
  car_->externalInput = true;
  car_->setInputs(0, 0, 0, true);
  if (waypointCount() < 2) logWarning(describe() + ": has fewer than two waypoints; it will hold still");
}

void AIDriver::onEnable() {
  stuckFor_ = upsetFor_ = 0;
  passedSinceLap_ = 0;
  if (CarController* car = car_.get()) {
    currentWaypoint = nearestWaypoint(car->transform().position());
    advance(car->transform().position());
  }
}

void AIDriver::onDisable() {
  if (CarController* car = car_.get()) car->setInputs(0, 0, 0, true);
}

int AIDriver::waypointCount() const {
  if (!waypoints.empty()) return static_cast<int>(waypoints.size());
  return path ? path->childCount() : 0;
}

const std::vector<AIDriver::PathPoint>& AIDriver::points() const {
  const int n = waypointCount();
  const Object* of = waypoints.empty() ? path.get() : waypoints.front().get();
  if (of == pointsOf_ && static_cast<int>(points_.size()) == n) return points_;
  points_.clear();
  for (int i = 0; i < n; ++i) {
    const Object* o = waypoints.empty() ? (path ? path->child(i) : nullptr) : waypoints[static_cast<std::size_t>(i)].get();
    points_.push_back({o ? o->transform().position() : Vec3(0), 0, 0});
  }
  for (int i = 0; i < n; ++i) {
    const Vec3 prev = points_[static_cast<std::size_t>((i + n - 1) % n)].position;
    const Vec3 at = points_[static_cast<std::size_t>(i)].position;
    const Vec3 next = points_[static_cast<std::size_t>((i + 1) % n)].position;
    PathPoint& p = points_[static_cast<std::size_t>(i)];
    p.segment = glm::length(flat(next - at));
    const Vec3 a = flat(at - prev), b = flat(next - at);
    // An open path's ends have no turn; turnAngleAt leaves them out.
    if (n < 3 || glm::length(a) < 1e-3f || glm::length(b) < 1e-3f) continue;
    const float c = std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0f, 1.0f);
    p.turn = glm::degrees(std::acos(c));
  }
  pointsOf_ = of;
  return points_;
}

const AIDriver::PathPoint& AIDriver::point(int i) const {
  static const PathPoint none{Vec3(0), 0, 0};
  const int n = static_cast<int>(points_.size());
  if (n == 0) return none;
  return points_[static_cast<std::size_t>(((i % n) + n) % n)];
}

Vec3 AIDriver::waypointPosition(int i) const {
  points();
  return point(i).position;
}

int AIDriver::nearestWaypoint(Vec3 p) const {
  const std::vector<PathPoint>& all = points();
  int best = 0;
  float bestD = 1e30f;
  for (int i = 0; i < static_cast<int>(all.size()); ++i) {
    const float d = glm::length(all[static_cast<std::size_t>(i)].position - p);
    if (d < bestD) {
      bestD = d;
      best = i;
    }
  }
  return best;
}

int AIDriver::nearestWaypointAround(Vec3 p, int centre, int reach) const {
  const int n = static_cast<int>(points().size());
  int best = centre;
  float bestD = 1e30f;
  for (int k = centre - reach; k <= centre + reach; ++k) {
    if (!loop && (k < 0 || k >= n)) continue;
    const Vec3 v = point(k).position - p;
    const float d = glm::dot(v, v);
    if (d < bestD) {
      bestD = d;
      best = ((k % n) + n) % n;
    }
  }
  return best;
}

float AIDriver::turnAngleAt(int i) const {
  const int n = static_cast<int>(points_.size());
  if (n < 3 || (!loop && (i <= 0 || i >= n - 1))) return 0;
  return point(i).turn;
}

float AIDriver::plannedSpeed(int i) const {
  const int n = static_cast<int>(points_.size());
  if (n == 0) return targetSpeed;
  const std::size_t k = static_cast<std::size_t>(((i % n) + n) % n);
  return k < waypointSpeeds.size() && waypointSpeeds[k] > 0 ? waypointSpeeds[k] : targetSpeed;
}

// Passes every waypoint that is near, or already behind the car along its
// segment, counting a lap when the path wraps around.
void AIDriver::advance(Vec3 carPos) {
  const int n = static_cast<int>(points().size());
  for (int guard = 0; guard < n; ++guard) {
    const int i = currentWaypoint;
    const Vec3 w = point(i).position;
    const Vec3 prev = point(i - 1).position;
    const Vec3 seg = flat(w - prev);
    const bool near = glm::length(flat(w - carPos)) < reachRadius;
    const bool past = glm::length(seg) > 1e-3f && glm::dot(flat(carPos - w), seg) > 0 && (loop || i > 0);
    if (!near && !past) return;
    if (!loop && i == n - 1) return;  // the end of an open path
    currentWaypoint = (i + 1) % n;
    // A lap is every waypoint passed once, wherever the car started.
    if (loop && ++passedSinceLap_ >= n) {
      passedSinceLap_ = 0;
      ++laps;
    }
  }
}

void AIDriver::recover() {
  CarController* car = car_.get();
  if (!car || waypointCount() == 0) return;
  const int i = nearestWaypoint(car->transform().position());
  const Vec3 at = point(i).position;
  Vec3 dir = flat(point(i + 1).position - at);
  if (glm::length(dir) < 1e-3f) dir = Vec3(0, 0, 1);
  dir = glm::normalize(dir);
  car->placeAt(at + Vec3(0, 0.5f, 0), glm::angleAxis(std::atan2(dir.x, dir.z), Vec3(0, 1, 0)));
  currentWaypoint = (i + 1) % waypointCount();
  stuckFor_ = upsetFor_ = 0;
  ++recoveries;
}

void AIDriver::fixedUpdate() {
  CarController* car = car_.get();
  // Brings the path points up to date once; the helpers below read them.
  const int n = static_cast<int>(points().size());
  if (!car || n < 2) {
    if (car) car->setInputs(0, 0, 0, true);
    return;
  }
  const float dt = engine().time().fixedDeltaTime;
  const Transform& t = car->transform();
  const Vec3 pos = t.position();
  advance(pos);

  // Steer for a point lookAhead metres along the path.
  Vec3 aim = point(currentWaypoint).position;
  {
    float left = lookAhead - glm::length(flat(aim - pos));
    int k = currentWaypoint;
    while (left > 0 && (loop || k < n - 1)) {
      const Vec3 a = point(k).position, b = point(k + 1).position;
      const float seg = point(k).segment;
      if (seg < 1e-3f) break;
      if (left <= seg) {
        aim = a + (b - a) * (left / seg);
        break;
      }
      aim = b;
      left -= seg;
      ++k;
      if (k - currentWaypoint >= n) break;
    }
  }
  const Vec3 local = glm::inverse(t.rotation()) * (aim - pos);
  const float angle = std::atan2(local.x, local.z);  // radians, positive to the right
  const float lock = glm::radians(std::max(1.0f, car->maxSteerAngle));
  const float steer = std::clamp(angle / lock * steerGain, -1.0f, 1.0f);

  // Slow down for the turns ahead: within brakeDistance, or further when the
  // car is too fast to stop in that.
  const float v0 = std::max(0.0f, car->forwardSpeed);
  const float horizon = std::max(brakeDistance, v0 * v0 / (2 * kBraking) + 10);
  const float cruise = plannedSpeed(currentWaypoint);
  desiredSpeed = cruise;
  float along = glm::length(flat(point(currentWaypoint).position - pos));
  for (int k = currentWaypoint, seen = 0; seen < n && along < horizon; ++seen) {
    const float turn = std::clamp(turnAngleAt(k) / std::max(1.0f, sharpTurnAngle), 0.0f, 1.0f);
    const float base = plannedSpeed(k);
    const float allowed = base + (std::min(cornerSpeed, base) - base) * turn;
    // The farther the turn, the more speed may still be shed before it.
    const float v = allowed / kKmh;
    const float reachable = std::sqrt(v * v + 2 * kBraking * along) * kKmh;
    desiredSpeed = std::min(desiredSpeed, reachable);
    if (!loop && k >= n - 1) break;
    along += point(k).segment;
    ++k;
  }
  // Sharp steering on its own also calls for caution.
  desiredSpeed = std::min(desiredSpeed, cruise * (1 - 0.5f * std::abs(steer)) + cornerSpeed * 0.5f * std::abs(steer));
  const bool finished = !loop && currentWaypoint == n - 1 && glm::length(flat(point(n - 1).position - pos)) < reachRadius;
  if (finished) desiredSpeed = 0;

  const float speed = car->forwardSpeed * kKmh;
  float throttle = 0, brake = 0;
  if (speed < desiredSpeed) throttle = std::clamp((desiredSpeed - speed) / 10, 0.2f, 1.0f);
  else if (speed > desiredSpeed + 4) brake = std::clamp((speed - desiredSpeed) / 20, 0.1f, 1.0f);
  if (angle > 1.9f || angle < -1.9f) throttle = std::min(throttle, 0.5f);  // target behind: turn around gently
  car->setInputs(throttle, brake, steer, finished);

  // Stuck, upset or fallen: back to the path.
  if (throttle > 0 && std::abs(speed) < stuckSpeed) stuckFor_ += dt;
  else stuckFor_ = 0;
  if (t.up().y < 0.3f) upsetFor_ += dt;
  else upsetFor_ = 0;
  // The deck height near the car's place on the path. Only the waypoints
  // around the current one: a scan of the whole path every step cost more
  // than the rest of the game's frame on the longest levels, and a track
  // that passes over itself must not judge a fall by the part overhead.
  const float pathY = point(nearestWaypointAround(pos, currentWaypoint, 12)).position.y;
  if (stuckFor_ >= stuckTime || upsetFor_ >= stuckTime || pos.y < pathY - fallDepth) recover();
}

SKY_BIND(AIDriver) {
  b.field("waypoints", &AIDriver::waypoints);
  b.field("path", &AIDriver::path);
  b.field("loop", &AIDriver::loop);
  b.field("targetSpeed", &AIDriver::targetSpeed);
  b.field("cornerSpeed", &AIDriver::cornerSpeed);
  b.field("currentWaypoint", &AIDriver::currentWaypoint);
  b.field("laps", &AIDriver::laps);
  b.field("recoveries", &AIDriver::recoveries);
  b.field("desiredSpeed", &AIDriver::desiredSpeed);
  b.field("waypointSpeeds", &AIDriver::waypointSpeeds);
  b.op("recover", &AIDriver::recover);
}

}  // namespace sky
