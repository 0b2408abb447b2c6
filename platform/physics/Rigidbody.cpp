/*
 * Gives a physics body its velocity, force and sleep controls, working on the Bullet body while
 * one exists and on stored values otherwise. Access to that body goes through liveBody, which
 * flushes the world's pending changes first. Continuous forces and torques only add to pending
 * sums, while impulses and velocity changes act at once. Setters and pushes do nothing on a
 * kinematic body, and a non-finite vector passed to them is rejected.
 */
#include "platform/physics/Rigidbody.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Registrar.h"
#include "platform/physics/PhysicsEntries.h"
#include "platform/physics/PhysicsWorld.h"

namespace sky {

namespace {

bool finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

// The live Bullet body, after bringing pending changes in; null while the
// component is off.
static btRigidBody* liveBody(PhysicsWorld* world, BodyEntry* const& entry) {
  // The pointer comes in by reference so that the second test, after the flush, sees the member's
  // current value in case flushing changed it.
  if (!entry) return nullptr;
  world->flush();
  return entry ? entry->body.get() : nullptr;
}

Vec3 Rigidbody::velocity() const {
  if (btRigidBody* b = liveBody(world_, entry_)) return toVec(b->getLinearVelocity());
  return velocity_;
}

void Rigidbody::setVelocity(Vec3 v) {
  if (!finite(v)) {
    logError(describe() + ": velocity must be finite");
    return;
  }
  if (isKinematic) return;
  if (btRigidBody* b = liveBody(world_, entry_)) {
    b->setLinearVelocity(toBt(v));
    // Setting a velocity does not wake a sleeping Bullet body, so without this it would stay put.
    b->activate(true);
  } else {
    velocity_ = v;
  }
}

Vec3 Rigidbody::angularVelocity() const {
  if (btRigidBody* b = liveBody(world_, entry_)) return toVec(b->getAngularVelocity());
  return angularVelocity_;
}

void Rigidbody::setAngularVelocity(Vec3 w) {
  if (!finite(w)) {
    logError(describe() + ": angular velocity must be finite");
    return;
  }
  if (isKinematic) return;
  if (btRigidBody* b = liveBody(world_, entry_)) {
    b->setAngularVelocity(toBt(w));
    b->activate(true);
  } else {
    angularVelocity_ = w;
  }
}

float Rigidbody::speed() const { return glm::length(velocity()); }

Vec3 Rigidbody::worldCenterOfMass() const { return transform().transformPoint(centerOfMass); }

Vec3 Rigidbody::pointVelocity(Vec3 p) const {
  // Adds the spin's share, w x r: turning at 2 rad/s about y, a point 3 m along x from the centre
  // of mass gains (0, 0, -6) m/s.
  return velocity() + glm::cross(angularVelocity(), p - worldCenterOfMass());
}

void Rigidbody::addForce(Vec3 f, ForceMode mode) {
  if (isKinematic) return;
  if (!finite(f)) {
    logError(describe() + ": force must be finite");
    return;
  }
  // A zero, negative or NaN mass counts as 0.001 kg, which keeps the division by m below defined.
  const float m = mass > 0 ? mass : 1e-3f;
  switch (mode) {
    case ForceMode::Force: pendingForce_ += f; break;
    // Stored as a force, so the mass goes in here: 3 m/s^2 on 2 kg adds 6 N.
    case ForceMode::Acceleration: pendingForce_ += f * m; break;
    case ForceMode::Impulse: setVelocity(velocity() + f / m); break;
    case ForceMode::VelocityChange: setVelocity(velocity() + f); break;
  }
  // Force and Acceleration have only touched the pending sum so far, so a sleeping body must be
  // woken here.
  wakeUp();
}

void Rigidbody::addRelativeForce(Vec3 f, ForceMode mode) { addForce(transform().rotation() * f, mode); }

void Rigidbody::addTorque(Vec3 t, ForceMode mode) {
  if (isKinematic) return;
  if (!finite(t)) {
    logError(describe() + ": torque must be finite");
    return;
  }
  btRigidBody* b = liveBody(world_, entry_);
  // World inertia turns an angular acceleration into a torque and an
  // angular impulse into a change of angular velocity.
  const btMatrix3x3 invI = b ? b->getInvInertiaTensorWorld() : btMatrix3x3::getIdentity();
  switch (mode) {
    case ForceMode::Force: pendingTorque_ += t; break;
    case ForceMode::Acceleration: {
      // An inverse inertia with zero determinant cannot be inverted; the identity stands in, and
      // the torque is then added unchanged.
      const btMatrix3x3 i = invI.determinant() != 0 ? invI.inverse() : btMatrix3x3::getIdentity();
      pendingTorque_ += toVec(i * toBt(t));
      break;
    }
    case ForceMode::Impulse: setAngularVelocity(angularVelocity() + toVec(invI * toBt(t))); break;
    case ForceMode::VelocityChange: setAngularVelocity(angularVelocity() + t); break;
  }
  wakeUp();
}

void Rigidbody::addRelativeTorque(Vec3 t, ForceMode mode) { addTorque(transform().rotation() * t, mode); }

void Rigidbody::addForceAtPosition(Vec3 f, Vec3 p, ForceMode mode) {
  if (isKinematic) return;
  if (!finite(f) || !finite(p)) {
    logError(describe() + ": force and position must be finite");
    return;
  }
  const Vec3 arm = p - worldCenterOfMass();
  const float m = mass > 0 ? mass : 1e-3f;
  switch (mode) {
    case ForceMode::Force:
      pendingForce_ += f;
      pendingTorque_ += glm::cross(arm, f);
      break;
    case ForceMode::Acceleration:
      pendingForce_ += f * m;
      pendingTorque_ += glm::cross(arm, f * m);
      break;
    case ForceMode::Impulse:
    case ForceMode::VelocityChange: {
      // A velocity change becomes the impulse that produces it, 3 m/s on 2 kg being 6 N s, so both
      // modes share the code below.
      const Vec3 j = mode == ForceMode::Impulse ? f : f * m;
      if (btRigidBody* b = liveBody(world_, entry_)) {
        // Bullet takes the point relative to the centre of mass, hence arm rather than p; the one
        // call changes linear and angular velocity together.
        b->applyImpulse(toBt(j), toBt(arm));
        b->activate(true);
      } else {
        velocity_ += j / m;
      }
      break;
    }
  }
  wakeUp();
}

void Rigidbody::addExplosionForce(float force, Vec3 position, float radius, float upwardsModifier, ForceMode mode) {
  if (isKinematic) return;
  if (!std::isfinite(force) || !finite(position) || !std::isfinite(radius) || !std::isfinite(upwardsModifier)) {
    logError(describe() + ": explosion values must be finite");
    return;
  }
  const Vec3 centre = worldCenterOfMass();
  const Vec3 from = position - Vec3(0, upwardsModifier, 0);
  const Vec3 away = centre - from;
  const float distance = glm::length(away);
  if (radius > 0 && distance > radius) return;
  // With radius 10 and distance 4 the falloff is 0.6, so a force of 100 pushes with 60. A radius
  // of zero or less means no range limit and full force at any distance.
  const float falloff = radius > 0 ? 1 - distance / radius : 1;
  const Vec3 dir = distance > 1e-4f ? away / distance : Vec3(0, 1, 0);
  addForce(dir * (force * falloff), mode);
}

void Rigidbody::wakeUp() {
  if (btRigidBody* b = liveBody(world_, entry_)) b->activate(true);
}

void Rigidbody::sleep() {
  if (isKinematic) return;
  if (btRigidBody* b = liveBody(world_, entry_)) {
    // Both velocities are cleared first, so the body does not resume its old motion when something
    // wakes it.
    b->setLinearVelocity(btVector3(0, 0, 0));
    b->setAngularVelocity(btVector3(0, 0, 0));
    b->setActivationState(ISLAND_SLEEPING);
  }
}

bool Rigidbody::isSleeping() const {
  btRigidBody* b = liveBody(world_, entry_);
  // False without a live body and for kinematic bodies, whatever their activation state.
  return b && !isKinematic && !b->isActive();
}

Rigidbody* Rigidbody::attachedTo(const Object* o) {
  for (; o; o = o->parent())
    if (auto* rb = o->getComponent<Rigidbody>()) return rb;
  return nullptr;
}

void Rigidbody::onEnable() {
  world_ = &PhysicsWorld::of(engine());
  world_->add(*this);
}

void Rigidbody::onDisable() {
  if (entry_) world_->remove(*this);
}

SKY_BIND(Rigidbody) {
  b.field("mass", &Rigidbody::mass);
  b.field("drag", &Rigidbody::drag);
  b.field("angularDrag", &Rigidbody::angularDrag);
  b.field("isKinematic", &Rigidbody::isKinematic);
  b.field("useGravity", &Rigidbody::useGravity);
  b.field("centerOfMass", &Rigidbody::centerOfMass);
  b.field("continuousCollision", &Rigidbody::continuousCollision);
  b.op("wakeUp", &Rigidbody::wakeUp);
  b.op("sleep", &Rigidbody::sleep);
}

}  // namespace sky
