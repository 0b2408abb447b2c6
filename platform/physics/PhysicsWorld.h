#pragma once
// The Bullet world of one engine: an EngineSystem created on first use
// (PhysicsWorld::of), rebuilt empty of scene bodies when a scene unloads,
// stepped once per fixed step after fixedUpdate. Each step, in this order:
//   1. colliders and bodies switched on or off since the last step take
//      their place (also done before any query);
//   2. kinematic bodies and moved static colliders take their transforms'
//      poses, dynamic bodies whose transform was set are teleported, field
//      changes (mass, kinematic, gravity) and accumulated forces apply, and
//      drag scales the velocities;
//   3. Bullet steps once by dt;
//   4. dynamic bodies write their poses back to their transforms;
//   5. new contacts are delivered: onTriggerEnter and onCollisionEnter on the
//      listening components of both sides, carrying the other side's object
//      and tag. A side is a body (for its solid colliders) or a single
//      trigger or static collider, so a car made of several boxes enters a
//      volume once. A pair must separate before it can enter again.
// Bullet types stay inside the .cpp files; nothing above platform/ sees them.
#include <cstdint>
#include <memory>
#include <span>

#include "platform/core/Engine.h"
#include "platform/physics/Physics.h"

class btDiscreteDynamicsWorld;

namespace sky {

class Collider;
class Rigidbody;

class PhysicsWorld : public EngineSystem {
 public:
  explicit PhysicsWorld(Engine& engine);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The engine's world, created on first use. Do not call it for the first
  // time from inside another system's callback (it adds a system).
  static PhysicsWorld& of(Engine& engine);

  Vec3 gravity() const;
  void setGravity(Vec3 g);
  void ignoreLayerCollision(int layerA, int layerB, bool ignore);
  bool layersCollide(int layerA, int layerB) const;

  // See Physics::raycast; `ignore` skips one body (a car's own wheels).
  bool raycast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit& hit, int layerMask = kAllLayers,
               bool hitTriggers = false, const Rigidbody* ignore = nullptr);

  // Several short rays that lie close together (a car's wheels), answered
  // as raycast would answer each, with one walk of the broadphase for all.
  // Returns a bit per ray (bit i: ray i hit, hits[i] filled); at most 32.
  struct Ray {
    Vec3 origin;
    Vec3 direction;
    float maxDistance;
  };
  std::uint32_t raycastBatch(std::span<const Ray> rays, std::span<RaycastHit> hits, int layerMask = kAllLayers,
                             bool hitTriggers = false, const Rigidbody* ignore = nullptr);

  // Counts for tools and tests: Bullet objects in the world, contact pairs
  // currently touching.
  int collisionObjectCount() const;
  int touchingPairCount() const;
  std::uint64_t stepCount() const;

  void fixedStep(float dt) override;
  void sceneUnloading() override;

  // For benchmarks and tests that compare against Bullet itself.
  btDiscreteDynamicsWorld& bulletWorld();
  // Told right before and right after Bullet's own step inside fixedStep, so
  // a benchmark can clock Bullet alone in the game's own frames. None by
  // default.
  class StepProbe {
   public:
    virtual ~StepProbe() = default;
    virtual void bulletStepping() = 0;
    virtual void bulletStepped() = 0;
  };
  void setStepProbe(StepProbe* probe) { probe_ = probe; }

  // Called by colliders and bodies.
  void add(Collider& c);
  void remove(Collider& c);
  void refresh(Collider& c);
  void add(Rigidbody& rb);
  void remove(Rigidbody& rb);
  // Brings pending additions and removals into the Bullet world. Cheap when
  // nothing is pending: it is called before every query.
  void flush() {
    if (dirty_) flushNow();
  }

 private:
  struct Impl;
  void flushNow();
  bool dirty_ = false;
  StepProbe* probe_ = nullptr;
  std::unique_ptr<Impl> impl_;
};

}  // namespace sky
