/*
 * Searches by tag each frame until a match turns up, then disables the colliders held directly by
 * every tagged object, not those on its children, and stops itself.
 */
#include "content/StartTriggerOff.h"

#include "platform/core/Registrar.h"
#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"

namespace content {

void StartTriggerOff::update() {
  for (sky::Object* o : engine().findObjectsWithTag("StartPointCarControl")) {
    for (auto& c : o->components())
      if (auto* col = dynamic_cast<sky::Collider*>(c.get())) col->setEnabled(false);
    done = true;
  }
  if (done) setEnabled(false);  // a one-off: no per-frame search from here on
}

SKY_BIND(StartTriggerOff) { b.field("done", &StartTriggerOff::done); }

}  // namespace content
