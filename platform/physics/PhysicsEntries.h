#pragma once
// Internal to platform/physics: the world's records of colliders and bodies
// and the conversions between our math types and Bullet's. Only the physics
// .cpp files include this header.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Math.h"

namespace sky {

class Collider;
class Rigidbody;
class Object;
struct BodyEntry;
struct ColliderEntry;

inline btVector3 toBt(Vec3 v) { return btVector3(v.x, v.y, v.z); }
inline Vec3 toVec(const btVector3& v) { return Vec3(v.x(), v.y(), v.z()); }
inline btQuaternion toBt(const Quat& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline Quat toQuat(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }
inline btTransform toBt(Vec3 p, const Quat& q) { return btTransform(toBt(q), toBt(p)); }

// What a Bullet object's user pointer leads to: one side of a contact.
struct EntryTag {
  std::uint64_t id = 0;          // identity of the side, unique for the world's lifetime
  Object* object = nullptr;      // the body's object, or the collider's
  BodyEntry* body = nullptr;     // the side's body, or the body a trigger rides on
  BodyEntry* asBody = nullptr;   // set when the side is a body
  ColliderEntry* asCollider = nullptr;  // set when the side is a single collider
  int layer = 0;
  bool trigger = false;
};

// Vertex and index copies that a Bullet triangle mesh points into.
struct MeshData {
  std::vector<btScalar> vertices;
  std::vector<int> indices;
  std::unique_ptr<btTriangleIndexVertexArray> array;
};

struct ColliderEntry {
  Collider* collider = nullptr;
  Object* object = nullptr;
  std::size_t index = 0;        // position in the world's list
  BodyEntry* body = nullptr;    // nearest body above, once resolved
  bool child = false;           // a solid part of `body`'s shape
  bool dirty = true;            // owner and shape to be resolved at the next flush
  bool inWorld = false;         // `own` is in the Bullet world
  std::unique_ptr<MeshData> mesh;
  std::unique_ptr<btCollisionShape> shape;  // null when the data made no shape
  std::unique_ptr<btCollisionObject> own;   // static solids and triggers
  EntryTag tag;
  Vec3 lastPos{0, 0, 0};  // object pose `own` was last placed from
  Quat lastRot{1, 0, 0, 0};
  std::uint64_t syncedAt = 0;  // change clock when that pose was read
};

// Holds the pose a kinematic body is to take; Bullet reads it each step.
struct PoseMotionState : btMotionState {
  btTransform pose = btTransform::getIdentity();
  void getWorldTransform(btTransform& out) const override { out = pose; }
  void setWorldTransform(const btTransform& in) override { pose = in; }
};

struct BodyEntry {
  Rigidbody* rb = nullptr;
  Object* object = nullptr;
  std::size_t index = 0;
  bool dirty = true;
  bool inWorld = false;
  std::unique_ptr<PoseMotionState> motion;
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btEmptyShape> empty;
  std::unique_ptr<btRigidBody> body;
  std::vector<ColliderEntry*> children;  // in compound order
  EntryTag tag;
  // What the Bullet body was last set up with, to notice field changes.
  bool kinematic = false;
  bool gravity = true;
  bool ccd = false;
  float mass = 1;
  Vec3 inertiaField{0, 0, 0};
  Vec3 centerOfMass{0, 0, 0};
  Vec3 comOffset{0, 0, 0};  // centre of mass from the object origin, object axes, scaled
  btVector3 localInertia{1, 1, 1};
  Vec3 lastPos{0, 0, 0};  // object pose last written back (or read, when kinematic)
  Quat lastRot{1, 0, 0, 0};
  std::uint64_t syncedAt = 0;  // change clock when that pose was written or read
};

}  // namespace sky
