#pragma once
// A touch surface that reports drags: the backend (or a test) calls
// beginDrag / drag / endDrag with the pointer's position in canvas units;
// the surface keeps the state and calls its bound operations (no argument)
// on every drag movement and at the end, the way a scene wires a camera
// panel's drag handlers.
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/Button.h"

namespace sky {

class DragSurface : public Component {
 public:
  bool dragging = false;
  Vec2 position{0, 0};     // canvas units, last pointer position
  Vec2 delta{0, 0};        // movement of the last drag event
  Vec2 totalDelta{0, 0};   // since the drag began
  std::vector<ButtonAction> onBeginDrag;
  std::vector<ButtonAction> onDrag;
  std::vector<ButtonAction> onEndDrag;

  void beginDrag(Vec2 at);
  void drag(Vec2 at);
  void endDrag();

 private:
  void fire(const std::vector<ButtonAction>& actions);
};

}  // namespace sky
