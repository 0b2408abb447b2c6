#include "app/console/PressableButtons.h"

#include "app/console/Refs.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"

namespace console {

std::vector<PressableButton> pressableButtons(sky::Engine& engine) {
  std::vector<PressableButton> out;
  engine.forEachObject([&](sky::Object* o) {
    if (!o->activeInHierarchy()) return;
    auto* b = o->getComponent<sky::Button>();
    if (b && b->interactable && b->isActiveAndEnabled()) out.push_back({{}, b});
  });
  // Paths after the walk: building them lists the roots, which the walk must not do.
  for (PressableButton& p : out) p.path = objectPath(p.button->object());
  return out;
}

}  // namespace console
