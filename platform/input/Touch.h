#pragma once
// One finger on the screen (or the mouse acting as one). Positions are in
// screen pixels with the origin at the bottom left.
#include "platform/core/Math.h"

namespace sky {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

const char* touchPhaseName(TouchPhase p);

struct Touch {
  int fingerId = 0;
  Vec2 position{0, 0};
  Vec2 deltaPosition{0, 0};  // movement since the previous frame
  Vec2 startPosition{0, 0};  // where the finger came down
  TouchPhase phase = TouchPhase::Began;
};

}  // namespace sky
