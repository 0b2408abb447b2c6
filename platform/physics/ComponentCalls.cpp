#include "platform/physics/ComponentCalls.h"

#include <exception>

#include "platform/core/Log.h"

namespace sky {

namespace {

template <class F>
void guarded(Component& c, const char* what, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    logError(c.describe() + ": exception in " + what + ": " + e.what());
  } catch (...) {
    logError(c.describe() + ": unknown exception in " + what);
  }
}

}  // namespace

bool ComponentCalls::listening(const Component& c) { return c.awoken_ && c.enabledCalled_ && !c.destroyed_; }

void ComponentCalls::triggerEnter(Component& c, const Contact& contact) {
  guarded(c, "onTriggerEnter", [&] { c.onTriggerEnter(contact); });
}

void ComponentCalls::collisionEnter(Component& c, const Contact& contact) {
  guarded(c, "onCollisionEnter", [&] { c.onCollisionEnter(contact); });
}

}  // namespace sky
