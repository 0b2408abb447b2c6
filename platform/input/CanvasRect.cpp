#include "platform/input/CanvasRect.h"

#include <vector>

#include "platform/core/Object.h"
#include "platform/input/Input.h"
#include "platform/ui/UiRect.h"

namespace sky {

CanvasRect CanvasRect::of(const Object& object) {
  std::vector<const UiRect*> chain;
  for (const Object* o = &object; o; o = o->parent())
    if (const auto* r = o->getComponent<UiRect>()) chain.push_back(r);
  CanvasRect rect{{0, 0}, {Input::kCanvasWidth, Input::kCanvasHeight}};
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    Vec2 mn, sz;
    (*it)->resolve(rect.min, rect.size, mn, sz);
    rect = {mn, sz};
  }
  return rect;
}

}  // namespace sky
