#pragma once
// Base of the collision shapes. A collider on an object that has a Rigidbody,
// or on a child of one, moves with that body; a collider with no body above
// it is static (moving its object still moves it, without pushing anything).
// Switching the component off takes the shape out of the world. A trigger
// blocks nothing: it reports trigger-enter to both sides, once per entry,
// when at least one side has a Rigidbody.
//
// Tunables: center (metres, the object's local space), isTrigger,
// friction (Coulomb coefficient, 0..), bounciness (restitution, 0..1).
// Shape fields are read when the collider is switched on; after changing
// them at run time call refresh().
#include <vector>

#include "platform/core/Component.h"

namespace sky {

class Rigidbody;
struct ColliderEntry;

// A collider's shape in its object's local, unscaled frame, centred on
// `center`. Mesh data stays owned by the collider.
struct ShapeDesc {
  enum class Kind { Box, Sphere, Capsule, ConvexHull, TriangleMesh };
  Kind kind = Kind::Box;
  Vec3 halfExtents{0.5f, 0.5f, 0.5f};  // Box
  float radius = 0.5f;                 // Sphere, Capsule
  float height = 2;                    // Capsule: end to end, caps included
  int axis = 1;                        // Capsule: 0 X, 1 Y, 2 Z
  const std::vector<Vec3>* vertices = nullptr;  // ConvexHull, TriangleMesh
  const std::vector<int>* triangles = nullptr;  // TriangleMesh: three indices each
};

class Collider : public Component {
 public:
  Vec3 center{0, 0, 0};
  bool isTrigger = false;
  float friction = 0.6f;
  float bounciness = 0;

  // The body this collider moves with; null when it is static.
  Rigidbody* attachedRigidbody() const;
  // Re-reads the shape fields, the trigger flag and the object's scale.
  void refresh();
  // Fills `out`; false (with a message naming the object) when the data
  // cannot make a shape, in which case the collider takes no part.
  virtual bool shape(ShapeDesc& out) const = 0;

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  friend class PhysicsWorld;
  ColliderEntry* entry_ = nullptr;
};

}  // namespace sky
