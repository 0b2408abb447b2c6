#include "content/ObjectiveHold.h"

#include "Scripts/GameManager.h"
#include "platform/core/Registrar.h"

namespace content {

void ObjectiveHold::update() {
  GameManager* gm = GameManager::instance.get();
  if (!gm) return;
  // Nothing is placed yet: the manager's start has run, the landing has not.
  if (!gm->playerCarfff && gm->objectivebarpanel) gm->objectivebarpanel->setActive(false);
  done = true;
  setEnabled(false);  // a one-off: no per-frame call from here on
}

SKY_BIND(ObjectiveHold) { b.field("done", &ObjectiveHold::done); }

}  // namespace content
