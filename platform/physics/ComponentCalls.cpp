/*
 * Lets physics reach protected callbacks, passing each through guardedCall.
 */
#include "platform/physics/ComponentCalls.h"

#include "platform/core/GuardedCall.h"

namespace sky {

// Tested again just before each delivery, since an earlier listener may have switched this one
// off.
bool ComponentCalls::listening(const Component& c) { return c.awoken_ && c.enabledCalled_ && !c.destroyed_; }

void ComponentCalls::triggerEnter(Component& c, const Contact& contact) {
  guardedCall(c, "onTriggerEnter", [&] { c.onTriggerEnter(contact); });
}

void ComponentCalls::collisionEnter(Component& c, const Contact& contact) {
  guardedCall(c, "onCollisionEnter", [&] { c.onCollisionEnter(contact); });
}

}  // namespace sky
