#pragma once
// Physics queries and settings for the current engine's world: ray casts,
// gravity and which layers collide. Layers are the objects' layer numbers
// (0..31); a layer mask has bit n set for layer n.
#include <limits>

#include "platform/core/Math.h"

namespace sky {

class Collider;
class Rigidbody;
class Object;

inline constexpr int kAllLayers = ~0;

struct RaycastHit {
  Vec3 point{0, 0, 0};
  Vec3 normal{0, 1, 0};
  float distance = 0;
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;  // null for a static collider
  Object* object() const;          // the collider's object
};

class Physics {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  // The first collider along the ray, triggers skipped unless `hitTriggers`.
  // A zero or non-finite direction hits nothing.
  static bool raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance = kInfinity,
                      int layerMask = kAllLayers, bool hitTriggers = false);
  static bool raycast(Vec3 origin, Vec3 direction, float maxDistance = kInfinity, int layerMask = kAllLayers);

  static Vec3 gravity();
  static void setGravity(Vec3 g);
  static void ignoreLayerCollision(int layerA, int layerB, bool ignore = true);
  static bool layersCollide(int layerA, int layerB);
};

}  // namespace sky
