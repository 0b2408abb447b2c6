#pragma once
// A simulated body. Dynamic bodies move under gravity, forces and contacts
// and write their pose back to the object's transform after every physics
// step; setting the transform of a dynamic body teleports it (its velocity is
// kept). Kinematic bodies follow their transform every step and push dynamic
// bodies out of the way; switching a body to kinematic stops it where it is.
// The body's shape is made of the colliders on its object and on children
// that have no Rigidbody of their own.
//
// Tunables:
//   mass            kg (> 0)
//   drag            1/s: each step velocity *= 1 / (1 + drag * dt), so 0 is
//                   no drag and 4 brings a car to rest in about a second
//   angularDrag     1/s, the same form for the angular velocity
//   isKinematic, useGravity
//   centerOfMass    metres, the object's local space
//   inertiaTensor   kg m^2 along the local axes; (0,0,0) derives it from
//                   the shapes
//   continuousCollision  sweeps fast bodies so they do not tunnel through
//                   thin geometry
// Field changes take effect at the next physics step.
#include "platform/core/Component.h"

namespace sky {

struct BodyEntry;
class PhysicsWorld;

enum class ForceMode {
  Force,           // newtons, applied over the next physics step
  Acceleration,    // m/s^2 over the next step, whatever the mass
  Impulse,         // N s, changes the velocity now
  VelocityChange,  // m/s, changes the velocity now, whatever the mass
};

class Rigidbody : public Component {
 public:
  float mass = 1;
  float drag = 0;
  float angularDrag = 0.05f;
  bool isKinematic = false;
  bool useGravity = true;
  Vec3 centerOfMass{0, 0, 0};
  Vec3 inertiaTensor{0, 0, 0};
  bool continuousCollision = false;

  // World space, m/s and rad/s. Kinematic bodies report the motion of their
  // transform over the last step.
  Vec3 velocity() const;
  void setVelocity(Vec3 v);
  Vec3 angularVelocity() const;
  void setAngularVelocity(Vec3 w);
  float speed() const;
  // Velocity of a world point carried by the body.
  Vec3 pointVelocity(Vec3 worldPoint) const;
  Vec3 worldCenterOfMass() const;

  // Forces are ignored by kinematic bodies, as in every game engine.
  void addForce(Vec3 force, ForceMode mode = ForceMode::Force);
  void addRelativeForce(Vec3 localForce, ForceMode mode = ForceMode::Force);
  void addTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
  void addRelativeTorque(Vec3 localTorque, ForceMode mode = ForceMode::Force);
  void addForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode = ForceMode::Force);
  // Pushes the body away from `position` with `force` at the centre falling
  // off linearly to nothing at `radius`. The push acts along the line from
  // the explosion to the body's centre of mass; `upwardsModifier` moves the
  // explosion down by that many metres so the push also lifts. An explosion
  // exactly at the centre of mass pushes straight up.
  void addExplosionForce(float force, Vec3 position, float radius, float upwardsModifier = 0,
                         ForceMode mode = ForceMode::Force);

  void wakeUp();
  void sleep();
  bool isSleeping() const;

  // The body on `object` or on its nearest ancestor that has one.
  static Rigidbody* attachedTo(const Object* object);

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  friend class PhysicsWorld;
  BodyEntry* entry_ = nullptr;
  PhysicsWorld* world_ = nullptr;  // set while the body is in a world
  // Kept while the body is not in a world, handed over when it joins.
  Vec3 velocity_{0, 0, 0};
  Vec3 angularVelocity_{0, 0, 0};
  Vec3 pendingForce_{0, 0, 0};
  Vec3 pendingTorque_{0, 0, 0};
};

}  // namespace sky
