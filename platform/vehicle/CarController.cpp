/*
 * Simulates a car as one rigid body held up by a ray per wheel, with no separate wheel bodies.
 * Each fixed step drive() reads the inputs, turns the steering, casts the rays, and works out
 * suspension, gearbox, engine and tyre forces in that order, since the tyres need the wheel loads
 * and the drive force found before them. The forces are summed and handed to the Rigidbody once.
 * The step leaves its results in public fields and in the CarWheels, and update() turns some of
 * them into engine and skid sound. awake() must have run first, as it finds the physics world, the
 * body and the wheels.
 */
#include "platform/vehicle/CarController.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Registrar.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/CarRegistry.h"
#include "platform/vehicle/CarWheel.h"
#include "platform/vehicle/DriverInput.h"
#include "platform/vehicle/VehicleSettings.h"

namespace sky {

// A car tagged "Player" wins as soon as it is met, even with externalInput on. The first enabled
// car without that tag or an autopilot is only remembered and is returned when both passes find no
// tagged one. Null when there is no registry or no fitting car.
CarController* CarController::playerCar(Engine& engine) {
  const CarRegistry* registry = CarRegistry::find(engine);
  if (!registry) return nullptr;
  // The order of a walk of the scene: objects kept across loads first.
  CarController* any = nullptr;
  for (const bool kept : {true, false})
    for (CarController* c : registry->cars()) {
      const Object& o = c->object();
      if (o.keepAlive() != kept || o.isDestroyed() || !c->isActiveAndEnabled() || !c->inputEnabled) continue;
      // The player's car stays the player's while the autopilot steers it.
      if (o.tag() == "Player") return c;
      if (!any && !c->externalInput) any = c;
    }
  return any;
}

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kKmh = 3.6f;
// Bottoming out: beyond its travel the suspension is this many times stiffer.
constexpr float kBumpStop = 6;
constexpr float kBumpStopDamping = 2.5f;
constexpr float kRebound = 2.5f;
constexpr float kDrivetrainEfficiency = 0.9f;
// Below this (m/s) with no gas the brakes hold the car.
constexpr float kHoldSpeed = 0.5f;
// Braking turns into reversing below this forward speed (m/s).
constexpr float kReverseBelow = 1.0f;

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// The heading alone, as a turn about the world's Y axis. A nose along +X gives atan2(1, 0), a turn
// of 90 degrees, and pitch and roll are dropped.
Quat yawOnly(const Quat& q) {
  Vec3 f = q * Vec3(0, 0, 1);
  f.y = 0;
  if (glm::length(f) < 1e-4f) {
    // Nose straight up or down: the roof shows where it was heading.
    f = q * Vec3(0, 1, 0);
    f.y = 0;
  }
  if (glm::length(f) < 1e-4f) return identityQuat();
  f = glm::normalize(f);
  return glm::angleAxis(std::atan2(f.x, f.z), Vec3(0, 1, 0));
}

}  // namespace

void CarController::awake() {
  // Systems first, so none is created later from inside a system callback.
  world_ = &PhysicsWorld::of(engine());
  Input::of(engine());
  VehicleSettings::of(engine());
  registry_ = &CarRegistry::of(engine());
  registry_->add(*this);

  // Without a body the component stays alive, and drive() takes its early return on every step.
  body_ = object().getComponent<Rigidbody>();
  if (!body_) logError(describe() + ": needs a Rigidbody on the same object; the car will not move");
  if (wheels.empty())
    for (CarWheel* w : object().getComponentsInChildren<CarWheel>(true)) wheels.emplace_back(w);
  if (wheels.size() < 4) logWarning(describe() + ": has " + std::to_string(wheels.size()) + " wheels, not 4");
  // Loops start at volume 0 and stay silent until updateSounds() sets a level. Sources assigned
  // beforehand are kept as they are.
  auto makeSound = [&](const char* name, const char* clip) {
    Object* o = engine().createObject(name, &object());
    auto* s = o->addComponent<AudioSource>();
    s->clip = clip;
    s->loop = true;
    s->volume = 0;
    return s;
  };
  if (!engineSound) engineSound = makeSound("EngineSound", "engine");
  if (!skidSound) skidSound = makeSound("SkidSound", "skid");
}

void CarController::start() {
  if (engineSound) engineSound->play();
}

void CarController::onDisable() {
  if (engineSound) engineSound->stop();
  if (skidSound) skidSound->stop();
  // Cleared along with the stopped sound, so that updateSounds() can start the skid again once the
  // car is back on.
  skidding_ = false;
}

void CarController::onDestroy() {
  if (registry_) registry_->remove(*this);
  registry_ = nullptr;
}

Rigidbody* CarController::body() const { return body_.get(); }

// The values are kept until the next call and drive() reads them only while externalInput is on. A
// NaN or infinite value becomes 0, because one such number would spread through the forces into
// the body's velocity.
void CarController::setInputs(float throttle, float brake, float steer, bool handbrake) {
  auto safe = [](float v, float lo) { return std::isfinite(v) ? std::clamp(v, lo, 1.0f) : 0.0f; };
  extThrottle_ = safe(throttle, 0);
  extBrake_ = safe(brake, 0);
  extSteer_ = safe(steer, -1);
  extHandbrake_ = handbrake;
}

bool CarController::wheelGrounded(int i) const {
  if (i < 0 || i >= static_cast<int>(wheels.size())) return false;
  const CarWheel* w = wheels[static_cast<std::size_t>(i)].get();
  return w && w->isGrounded;
}

// True when the first four wheels, or as many as there are, all touch the ground. An empty list
// gives false, and so does a null entry among those wheels.
bool CarController::isGrounded() const {
  const int n = std::min<int>(4, static_cast<int>(wheels.size()));
  if (n == 0) return false;
  for (int i = 0; i < n; ++i)
    if (!wheelGrounded(i)) return false;
  return true;
}

void CarController::placeAt(Vec3 position, Quat rotation) {
  transform().setPosition(position);
  transform().setRotation(rotation);
  if (Rigidbody* rb = body()) {
    rb->setVelocity(Vec3(0));
    rb->setAngularVelocity(Vec3(0));
  }
  // Steering and suspension travel from the old place mean nothing at the new one. With
  // lastTravel_ at 0 the next step treats the wheels as coming from full extension, just as after
  // time in the air.
  steerAngle_ = 0;
  for (auto& w : wheels)
    if (w) w->lastTravel_ = 0;
}

// Lifts the car half a metre so that it drops onto its wheels, and keeps its heading while
// removing pitch and roll. placeAt() also brings it to rest.
void CarController::resetUpright() { placeAt(transform().position() + Vec3(0, 0.5f, 0), yawOnly(transform().rotation())); }

float CarController::torqueAt(float r) const {
  // A rounded curve: 60 % at idle, the peak at 55 % of the range, 75 % at
  // the limiter.
  const float x = clamp01((r - minRpm) / std::max(1.0f, maxRpm - minRpm));
  // The sine climbs a quarter wave up to x = 0.55. At x = 0.275 it stands at 45 degrees, giving
  // 0.6 + 0.4 * 0.707, about 0.88 of engineTorque.
  const float rise = 0.6f + 0.4f * std::sin(std::min(x / 0.55f, 1.0f) * kPi / 2);
  const float fall = x > 0.55f ? 0.25f * (x - 0.55f) / 0.45f : 0;
  return engineTorque * (rise - fall);
}

// Picks the gear from the speed of the driven wheels and derives rpm from it. The gear carries
// over between steps and moves by at most one forward gear per call. Leaving reverse always lands
// in first before any shift is considered.
void CarController::updateGearbox(float wheelRpm, bool reversing) {
  const int n = static_cast<int>(gearRatios.size());
  if (reversing) {
    gear = -1;
  } else {
    if (gear < 1) gear = 1;
    gear = std::min(gear, std::max(1, n));
    // Engine speed the given forward gear would need at this wheel speed, not clamped, so it can
    // pass shiftUpRpm even when rpm itself is capped at maxRpm.
    auto engineRpm = [&](int g) { return wheelRpm * gearRatios[static_cast<std::size_t>(g - 1)] * finalDrive; };
    if (n > 0) {
      // The downshift also asks that the lower gear would stay under shiftUpRpm. Otherwise the
      // next step would shift straight back up and the box would hunt between two gears.
      if (engineRpm(gear) > shiftUpRpm && gear < n) ++gear;
      else if (gear > 1 && engineRpm(gear) < shiftDownRpm && engineRpm(gear - 1) < shiftUpRpm) --gear;
    }
  }
  const float ratio = gear < 0 ? reverseRatio : (n > 0 ? gearRatios[static_cast<std::size_t>(gear - 1)] : 1);
  // At a standstill the wheels turn at 0, so the lower bound is what keeps the engine idling and
  // gives torqueAt() a starting torque.
  rpm = std::clamp(wheelRpm * ratio * finalDrive, minRpm, maxRpm);
}

// One wheel that touches the ground in the current step. Wheels in the air get no entry, so the
// tyre loop skips them.
struct CarController::WheelForces {
  CarWheel* wheel;
  Vec3 mount;
  float travel;  // metres of compression
  float load;    // N
};

// One physics step. Velocities are read once at the top, so the wheels all work from the same
// state and their order in the list gives none of them an advantage.
void CarController::drive(float dt) {
  Rigidbody* rb = body();
  // A kinematic body is not moved by forces, so the car reports no ground contact and no speed
  // instead of simulating.
  if (!rb || rb->isKinematic) {
    groundedWheels = 0;
    for (auto& w : wheels)
      if (w) w->isGrounded = false;
    speed = forwardSpeed = 0;
    return;
  }
  PhysicsWorld& world = *world_;
  const Transform& t = transform();
  const Quat rot = t.rotation();
  const Vec3 up = rot * Vec3(0, 1, 0);
  const Vec3 forward = rot * Vec3(0, 0, 1);
  const Vec3 velocity = rb->velocity();
  const Vec3 angular = rb->angularVelocity();
  const Vec3 com = rb->worldCenterOfMass();
  // Everything the wheels do adds up here and goes to the body once.
  Vec3 force(0), torque(0);
  // A force at a point is the same force through the centre of mass plus a torque about it, which
  // is why the arm is measured from com.
  auto push = [&](Vec3 f, Vec3 at) {
    force += f;
    torque += glm::cross(at - com, f);
  };
  // The units differ: speed is in km/h in any direction, forwardSpeed in signed m/s along the
  // nose. At 10 m/s straight back they read 36 and -10.
  speed = glm::length(velocity) * kKmh;
  forwardSpeed = glm::dot(velocity, forward);

  // Inputs.
  DriverInput in;
  if (externalInput) in = {extThrottle_, extBrake_, extSteer_, extHandbrake_};
  else if (inputEnabled && !playerInputHeld) in = DriverInput::fromPlayer(engine());
  // Comes after both sources so that it overrules the autopilot too. With all pedals at zero the
  // car rolls on until the hold below catches it.
  if (!inputEnabled) in = DriverInput{};
  throttleInput = in.throttle;
  brakeInput = in.brake;
  steerInput = in.steer;
  handbrakeInput = in.handbrake;

  float gas = in.throttle, brake = 0, reverse = 0;
  // The brake pedal does two jobs. At 5 m/s forward it brakes; at 0.8 m/s, at rest or rolling back
  // it drives in reverse, unless gas is pressed as well.
  if (in.brake > 0) {
    if (forwardSpeed > kReverseBelow) brake = in.brake;
    else if (gas <= 0) reverse = in.brake;
  }
  if (gas > 0 && forwardSpeed < -kReverseBelow) {
    brake = std::max(brake, gas);  // gas while rolling backwards brakes first
    gas = 0;
  }
  // Without this a car at rest on a slope would creep, since rolling resistance alone may not hold
  // it. Reverse counts as a pedal here, so it can still pull away backwards.
  const bool hold = gas <= 0 && reverse <= 0 && std::abs(forwardSpeed) < kHoldSpeed;
  if (hold) brake = 1;

  // Steering: the lock narrows with speed; the wheels turn at steerSpeed.
  const float fade = clamp01(speed / std::max(1.0f, steerFadeSpeed));
  // In degrees. At half of steerFadeSpeed the lock is midway between maxSteerAngle and
  // highSpeedSteerAngle.
  const float lock = maxSteerAngle + (highSpeedSteerAngle - maxSteerAngle) * fade;
  const float target = in.steer * lock;
  // Largest change in degrees this step. Moving to a smaller angle is half as fast again, so the
  // wheels straighten sooner than they turn in.
  const float rate = steerSpeed * (std::abs(target) < std::abs(steerAngle_) ? 1.5f : 1.0f) * dt;
  steerAngle_ += std::clamp(target - steerAngle_, -rate, rate);

  // Suspension rays.
  // One buffer for every car, reused each step: drive() never runs inside
  // another car's drive(), and a step must not allocate.
  static thread_local std::vector<WheelForces> contact;
  static thread_local std::vector<PhysicsWorld::Ray> rays;
  static thread_local std::vector<RaycastHit> hits;
  static thread_local std::vector<std::uint8_t> grounded;
  contact.clear();
  contact.reserve(wheels.size());
  rays.clear();
  // Null wheels get no ray, so a ray's index can differ from its wheel's. rays, hits and grounded
  // run in parallel, and the loop below counts rays separately. The ray follows the car's own
  // down, not the world's, and is long enough for a fully extended wheel.
  for (auto& ref : wheels)
    if (CarWheel* w = ref.get()) rays.push_back({w->transform().position(), -up, w->suspensionDistance + w->radius});
  // All wheels in one query: they share the broadphase walk.
  hits.resize(rays.size());
  grounded.assign(rays.size(), 0);
  // raycastBatch reports its hits as bits of a 32-bit mask, bit i for ray i of the batch, so one
  // call can cover no more than 32 rays.
  for (std::size_t first = 0; first < rays.size(); first += 32) {
    const std::size_t count = std::min<std::size_t>(32, rays.size() - first);
    const std::uint32_t down = world.raycastBatch(std::span(rays).subspan(first, count),
                                                  std::span(hits).subspan(first, count), kAllLayers, false, rb);
    for (std::size_t i = 0; i < count; ++i) grounded[first + i] = (down >> i) & 1u;
  }
  groundedWheels = 0;
  std::size_t ray = 0;
  for (auto& ref : wheels) {
    CarWheel* w = ref.get();
    if (!w) continue;
    const Vec3 mount = rays[ray].origin;
    const float reach = rays[ray].maxDistance;
    const RaycastHit& hit = hits[ray];
    const bool down = grounded[ray];
    ++ray;
    w->isGrounded = down;
    w->steerAngle = w->front ? steerAngle_ : 0;
    if (!down) {
      w->compression = 0;
      // Makes a landing count from full extension, with the damper working against the whole
      // travel taken up.
      w->lastTravel_ = 0;
      w->hitDistance_ = reach;
      w->groundObject = nullptr;
      w->forwardSlip = w->sidewaysSlip = 0;
      continue;
    }
    ++groundedWheels;
    const float travel = reach - hit.distance;
    // Positive while the suspension is being pressed in, negative while it extends; the choices of
    // damping below depend on this sign.
    const float travelSpeed = (travel - w->lastTravel_) / dt;
    w->lastTravel_ = travel;
    w->hitDistance_ = hit.distance;
    // Goes above 1 when the suspension is pushed past its travel. A wheel with no travel at all
    // counts as fully compressed, which avoids dividing by zero.
    w->compression = w->suspensionDistance > 0 ? travel / w->suspensionDistance : 1;
    w->groundPoint = hit.point;
    w->groundNormal = hit.normal;
    w->groundObject = hit.object();
    float springForce = w->spring * travel;
    float damping = w->damper * travelSpeed;
    // The bump stop only resists going further in: it gives back none of
    // what it took, so a car set down (or landing) with the suspension
    // bottomed out is not thrown back up by it.
    if (travel > w->suspensionDistance && travelSpeed >= 0) {
      // With 0.3 m of travel and a spring of 35000, a wheel pressed in 0.32 m gets 11200 N from
      // the spring and 6 * 35000 * 0.02 = 4200 N more from the stop.
      springForce += kBumpStop * w->spring * (travel - w->suspensionDistance);
      damping *= kBumpStopDamping;
    }
    // Dampers resist extension harder than compression, so a hard landing
    // settles instead of throwing the car back into the air.
    if (travelSpeed < 0) damping *= kRebound;
    // The ground can push but not pull. Strong rebound damping could turn the sum negative and
    // hold the car down. The load also sets the tyre's grip further on, where a negative value
    // would invert the clamp ranges.
    const float load = std::max(0.0f, springForce + damping);
    push(up * load, mount);
    contact.push_back({w, mount, travel, load});
  }

  // Anti-roll bars: front pair and rear pair, left against right. A wheel
  // in the air takes no part in the bar's push but still counts as fully
  // extended.
  auto bar = [&](bool front) {
    const WheelForces* side[2] = {nullptr, nullptr};  // left, right
    const CarWheel* found[2] = {nullptr, nullptr};
    for (auto& ref : wheels) {
      const CarWheel* w = ref.get();
      if (!w || w->front != front) continue;
      const int s = w->transform().localPosition().x < 0 ? 0 : 1;
      if (found[s]) continue;
      found[s] = w;
      for (const WheelForces& c : contact)
        if (c.wheel == w) side[s] = &c;
    }
    const float f = ((side[0] ? side[0]->travel : 0) - (side[1] ? side[1]->travel : 0)) * antiRoll;
    if (f == 0) return;
    if (side[0]) push(-up * f, side[0]->mount);
    if (side[1]) push(up * f, side[1]->mount);
  };
  bar(true);
  bar(false);

  // Drivetrain.
  int driven = 0;
  float wheelRpmSum = 0;
  for (auto& ref : wheels) {
    CarWheel* w = ref.get();
    if (!w) continue;
    // With rear drive the inner comparison is false, which matches the wheels whose front flag is
    // false; with front drive it matches the others.
    const bool isDriven = driveType == AllWheelDrive || (driveType == FrontWheelDrive) == w->front;
    if (!isDriven) continue;
    ++driven;
    // Derived from the car's forward speed rather than from wheel spin, so wheelspin does not
    // raise rpm or cause shifts. 10 m/s on a 0.34 m wheel is about 281 rpm.
    wheelRpmSum += std::abs(forwardSpeed) / std::max(0.05f, w->radius) * 60 / (2 * kPi);
  }
  // A car rolling backwards with no gas stays in reverse until it slows to 1 m/s, so releasing the
  // pedal does not throw the box into first at speed.
  const bool reversing = reverse > 0 || (gear < 0 && forwardSpeed < -kReverseBelow && gas <= 0);
  updateGearbox(driven ? wheelRpmSum / static_cast<float>(driven) : 0, reversing);
  const float pedal = reverse > 0 ? reverse : gas;
  float driveTotal = 0;
  if (pedal > 0 && !gearRatios.empty()) {
    const float ratio = gear < 0 ? reverseRatio : gearRatios[static_cast<std::size_t>(gear - 1)];
    // One radius serves the whole drivetrain, taken from the first wheel.
    const float radius = wheels.empty() || !wheels[0] ? 0.34f : wheels[0]->radius;
    driveTotal = torqueAt(rpm) * ratio * finalDrive / std::max(0.05f, radius) * kDrivetrainEfficiency * pedal;
    // Fade out over the last 5 km/h before the limit.
    const float limit = reverse > 0 ? maxReverseSpeed : maxSpeed;
    const float along = reverse > 0 ? -forwardSpeed * kKmh : forwardSpeed * kKmh;
    // At 2 km/h under the limit 0.4 of the force is left, and at or above it none. The engine then
    // stops pushing but does not brake.
    driveTotal *= clamp01((limit - along) / 5);
    if (reverse > 0) driveTotal = -driveTotal;
  }

  // Tyres.
  const float mass = rb->mass;
  // The part of the car's mass each grounded wheel has to control: 1200 kg on four wheels is 300
  // kg, on two 600 kg.
  const float share = mass / static_cast<float>(std::max(1, groundedWheels));
  float skid = 0;
  for (WheelForces& c : contact) {
    CarWheel* w = c.wheel;
    const Vec3 n = w->groundNormal;
    const Quat steerRot = glm::angleAxis(glm::radians(w->steerAngle), up);
    Vec3 fwd = steerRot * forward;
    // Lays the rolling direction flat on the ground surface, so drive and braking act along a
    // slope rather than into it.
    fwd -= n * glm::dot(fwd, n);
    if (glm::length(fwd) < 1e-4f) continue;  // wheel pointing into the ground
    fwd = glm::normalize(fwd);
    const Vec3 side = glm::normalize(glm::cross(n, fwd));
    const Vec3 p = w->groundPoint;
    const Vec3 v = velocity + glm::cross(angular, p - com);
    const float vLong = glm::dot(v, fwd);
    const float vLat = glm::dot(v, side);

    const bool rearHandbrake = in.handbrake && !w->front;
    const float latMax = sidewaysGrip * (rearHandbrake ? handbrakeGrip : 1) * c.load;
    // The force that would cancel the wheel's sideways slide within one step, scaled by
    // lateralStiffness. The clamp after it is the grip limit; when it cuts in, the tyre slides.
    const float latWant = -vLat * share * lateralStiffness / dt;
    const float lat = std::clamp(latWant, -latMax, latMax);

    const bool isDriven = driveType == AllWheelDrive || (driveType == FrontWheelDrive) == w->front;
    // Wheels in the air are included in driven but never reach this loop, so their part of the
    // drive is lost and not passed on to the wheels that have grip.
    float longWant = isDriven && driven ? driveTotal / static_cast<float>(driven) : 0;
    float brakeCap = brake * brakeForce / static_cast<float>(std::max<std::size_t>(1, wheels.size()));
    // Halved because a pair of rear wheels shares the handbrake. Their sideways grip is scaled by
    // handbrakeGrip above, which lets the tail swing out.
    if (rearHandbrake) brakeCap += handbrakeForce / 2;
    brakeCap += rollingResistance * c.load;
    // Brakes stop the wheel's slide along the tyre, never push it backwards.
    const float stop = -vLong * share / dt;
    longWant += std::clamp(stop, -brakeCap, brakeCap);
    const float longMax = forwardGrip * c.load;
    const float lon = std::clamp(longWant, -longMax, longMax);

    w->sidewaysSlip = std::abs(latWant) > latMax ? vLat : 0;
    // Turns the force beyond the grip limit into a speed in m/s, the excess divided by the mass
    // share and multiplied by the step, so it can be compared with sidewaysSlip.
    w->forwardSlip = std::abs(longWant) > longMax ? (std::abs(longWant) - longMax) / std::max(1.0f, share) * dt : 0;
    w->rpm = vLong / std::max(0.05f, w->radius) * 60 / (2 * kPi);
    // The worst wheel decides. Forward slip weighs four times as much as sideways slip.
    skid = std::max(skid, (std::abs(w->sidewaysSlip) + std::abs(w->forwardSlip) * 4) / (2 * skidThreshold));

    // Raise the point the tyre forces act at toward the centre of mass so
    // hard cornering does not roll the car over.
    const Vec3 at = p + up * ((1 - rollInfluence) * glm::dot(com - p, up));
    push(fwd * lon + side * lat, at);
  }
  // Stays 0 until the weighted slip reaches skidThreshold and is full at three times that value.
  skidAmount = clamp01(skid - 0.5f);

  // Aerodynamics and air control.
  const float v2 = glm::dot(velocity, velocity);
  // Velocity times its own length makes drag grow with the square of speed while pointing against
  // the motion.
  force -= velocity * (airDrag * std::sqrt(v2));
  if (groundedWheels > 0) force -= up * (downforce * v2);
  rb->addForce(force);
  rb->addTorque(torque);
  // In the air the car is turned toward upright and its pitch and roll spin is damped, while spin
  // about its own up axis is left alone. Acceleration mode makes the effect independent of mass.
  if (groundedWheels == 0) {
    const Vec3 tilt = glm::cross(up, Vec3(0, 1, 0));
    if (glm::length(tilt) > 1e-4f) rb->addTorque(tilt * airUpright, ForceMode::Acceleration);
    const Vec3 yawPart = up * glm::dot(angular, up);
    rb->addTorque(-(angular - yawPart) * airSpinDamping, ForceMode::Acceleration);
  }

  // Wheel models: along the travel, steered, spinning.
  for (auto& ref : wheels) {
    CarWheel* w = ref.get();
    if (!w) continue;
    // Degrees this step; 60 rpm is 360 degrees a second. A wheel in the air keeps the rpm of its
    // last contact, so it goes on turning after a jump.
    const float roll = w->rpm * 360 / 60 * dt;
    if (!w->isGrounded && driven && pedal > 0) w->spin_ += 720 * dt;  // free wheels spin up in the air
    w->spin_ = std::fmod(w->spin_ + roll, 360.0f);
    if (Object* m = w->model.get()) {
      // The hub sits one radius above the ground: a hit at 0.56 m with a 0.34 m wheel puts the
      // model 0.22 m below the mount.
      const float drop = w->isGrounded ? w->hitDistance_ - w->radius : w->suspensionDistance;
      m->transform().setLocalPosition(Vec3(0, -drop, 0));
      // The right-hand factor acts first, so the wheel spins about its axle and the steering then
      // turns the axle with it. Swapped, a steered wheel would wobble.
      m->transform().setLocalRotation(glm::angleAxis(glm::radians(w->steerAngle), Vec3(0, 1, 0)) *
                                      glm::angleAxis(glm::radians(w->spin_), Vec3(1, 0, 0)));
    }
  }
}

void CarController::fixedUpdate() { drive(engine().time().fixedDeltaTime); }

void CarController::update() { updateSounds(); }

void CarController::updateSounds() {
  if (AudioSource* e = engineSound.get()) {
    const float r = clamp01((rpm - minRpm) / std::max(1.0f, maxRpm - minRpm));
    e->pitch = 0.6f + 1.4f * r;
    // While reversing the brake pedal works as the gas, so below 1 m/s forward it raises the
    // engine volume too.
    e->volume = 0.35f + 0.65f * std::max(throttleInput, brakeInput > 0 && forwardSpeed < kReverseBelow ? brakeInput : 0);
  }
  if (AudioSource* s = skidSound.get()) {
    // Hysteresis so a slide on the edge does not stutter the sound.
    if (!skidding_ && skidAmount > 0.3f) {
      skidding_ = true;
      s->play();
    } else if (skidding_ && skidAmount < 0.1f) {
      skidding_ = false;
      s->stop();
    }
    s->volume = skidAmount;
  }
}

// Tunables come first, then inputs and references, then readings. drive() overwrites speed,
// forwardSpeed and groundedWheels on every step, so a value written to them does not last, while a
// written gear is the starting point of the next updateGearbox().
SKY_BIND(CarController) {
  b.field("maxSpeed", &CarController::maxSpeed);
  b.field("maxReverseSpeed", &CarController::maxReverseSpeed);
  b.field("engineTorque", &CarController::engineTorque);
  b.field("gearRatios", &CarController::gearRatios);
  b.field("finalDrive", &CarController::finalDrive);
  b.field("driveType", &CarController::driveType);
  b.field("brakeForce", &CarController::brakeForce);
  b.field("handbrakeForce", &CarController::handbrakeForce);
  b.field("maxSteerAngle", &CarController::maxSteerAngle);
  b.field("highSpeedSteerAngle", &CarController::highSpeedSteerAngle);
  b.field("steerFadeSpeed", &CarController::steerFadeSpeed);
  b.field("forwardGrip", &CarController::forwardGrip);
  b.field("sidewaysGrip", &CarController::sidewaysGrip);
  b.field("antiRoll", &CarController::antiRoll);
  b.field("downforce", &CarController::downforce);
  b.field("inputEnabled", &CarController::inputEnabled);
  b.field("playerInputHeld", &CarController::playerInputHeld);
  b.field("externalInput", &CarController::externalInput);
  b.field("wheels", &CarController::wheels);
  b.field("engineSound", &CarController::engineSound);
  b.field("skidSound", &CarController::skidSound);
  b.field("speed", &CarController::speed);
  b.field("forwardSpeed", &CarController::forwardSpeed);
  b.field("rpm", &CarController::rpm);
  b.field("gear", &CarController::gear);
  b.field("groundedWheels", &CarController::groundedWheels);
  b.field("skidAmount", &CarController::skidAmount);
  b.op("resetUpright", &CarController::resetUpright);
}

}  // namespace sky
