/*
 * Forwards each static call to the current engine's physics world, which the lookup creates if
 * there is none yet.
 */
#include "platform/physics/Physics.h"

#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace sky {

Object* RaycastHit::object() const { return collider ? &collider->object() : nullptr; }

bool Physics::raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                      bool hitTriggers) {
  return PhysicsWorld::of(Engine::current()).raycast(origin, direction, maxDistance, hit, layerMask, hitTriggers);
}

bool Physics::raycast(Vec3 origin, Vec3 direction, float maxDistance, int layerMask) {
  // Triggers are skipped here, as hitTriggers keeps its default.
  RaycastHit ignored;
  return raycast(origin, direction, ignored, maxDistance, layerMask);
}

Vec3 Physics::gravity() { return PhysicsWorld::of(Engine::current()).gravity(); }
// A non-finite vector is logged and the old gravity stays.
void Physics::setGravity(Vec3 g) { PhysicsWorld::of(Engine::current()).setGravity(g); }
// Applies in both orders of the pair; layers outside 0..31 are logged and change nothing.
void Physics::ignoreLayerCollision(int a, int b, bool ignore) {
  PhysicsWorld::of(Engine::current()).ignoreLayerCollision(a, b, ignore);
}
bool Physics::layersCollide(int a, int b) { return PhysicsWorld::of(Engine::current()).layersCollide(a, b); }

}  // namespace sky
