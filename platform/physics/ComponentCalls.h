#pragma once
// The engine's door to a component's protected callbacks for systems other
// than Engine itself (physics contacts). Exceptions from the callback are
// logged with the component's name and go no further.
#include "platform/core/Component.h"

namespace sky {

class ComponentCalls {
 public:
  // Woken, enabled and on an active object: the components that hear events.
  static bool listening(const Component& c);
  static void triggerEnter(Component& c, const Contact& contact);
  static void collisionEnter(Component& c, const Contact& contact);
};

}  // namespace sky
