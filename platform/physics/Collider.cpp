/*
 * Registers with the physics world while switched on, holding a non-null entry_ for that time.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/PhysicsEntries.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace sky {

Rigidbody* Collider::attachedRigidbody() const {
  if (entry_) {
    // The entry's body may be stale until pending changes are resolved.
    PhysicsWorld::of(engine()).flush();
    if (entry_ && entry_->body) return entry_->body->rb;
    return nullptr;
  }
  return Rigidbody::attachedTo(&object());
}

void Collider::refresh() { PhysicsWorld::of(engine()).refresh(*this); }

void Collider::onEnable() { PhysicsWorld::of(engine()).add(*this); }

void Collider::onDisable() {
  // Looking up the world would create one if none existed.
  if (entry_) PhysicsWorld::of(engine()).remove(*this);
}

}  // namespace sky
