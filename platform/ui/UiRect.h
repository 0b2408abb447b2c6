#pragma once
// Anchored rectangle of a UI element, in a reference canvas of 1920x1080
// (landscape) that the renderer scales to the window. Anchors are fractions of the parent rectangle; the pivot is a
// fraction of the element's own size; anchoredPosition offsets the pivot from
// the anchor point, in canvas units.
#include "platform/core/Component.h"

namespace sky {

// The reference canvas every UI position is given in.
inline constexpr float kCanvasWidth = 1920;
inline constexpr float kCanvasHeight = 1080;

class UiRect : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{0, 0};
  Vec2 sizeDelta{100, 100};
  // Draw order among siblings follows the object tree; this only lifts a
  // whole canvas above others.
  int sortOrder = 0;

  // Position of the lower-left corner and the size, in canvas units, given
  // the parent rectangle (lower-left corner and size).
  void resolve(Vec2 parentMin, Vec2 parentSize, Vec2& outMin, Vec2& outSize) const;
};

}  // namespace sky
