/*
 * Switches two lists of objects with one named operation.
 */
#include "content/menu/PanelSwitch.h"

#include "platform/core/Registrar.h"

namespace content {

void PanelSwitch::apply() {
  for (auto& o : hide)
    if (o) o->setActive(false);
  // Runs second, so an object in both lists ends up active.
  for (auto& o : show)
    if (o) o->setActive(true);
}

SKY_BIND(PanelSwitch) {
  b.op("apply", &PanelSwitch::apply);
  b.field("hide", &PanelSwitch::hide);
  b.field("show", &PanelSwitch::show);
}

}  // namespace content
