#pragma once
// Where every shown UI element is this frame, in draw order. A UI tree
// starts at a root object with a UiRect (a canvas); canvases draw in their
// sortOrder (ties in creation order), each element before its children.
//
// The 1920x1080 reference canvas scales to the window by the geometric mean
// of the width and height ratios, so nothing stretches: a wider window shows
// a wider canvas, and elements anchored to the edges follow them. An
// element's transform scale and Z rotation apply about its pivot (tweens
// punch, shake and spin widgets that way).
#include <vector>

#include "app/ui/Affine2.h"
#include "platform/core/Engine.h"

namespace sky {
class UiRect;
}

namespace ui {

struct UiNode {
  sky::Object* object = nullptr;
  Affine2 frame;          // the element's own space to window pixels (y down)
  sky::Vec2 min{0}, size{0};  // its rectangle in its own space, canvas units
  int parent = -1;
  int canvas = 0;         // index of its root
};

class UiLayout {
 public:
  static constexpr float kReferenceWidth = 1920;
  static constexpr float kReferenceHeight = 1080;

  void build(sky::Engine& engine, int width, int height);
  const std::vector<UiNode>& nodes() const { return nodes_; }
  float scale() const { return scale_; }
  sky::Vec2 canvasSize() const { return canvas_; }
  int width() const { return width_; }
  int height() const { return height_; }
  // The root frame: canvas units (y up) to window pixels (y down).
  Affine2 rootFrame() const;

  int indexOf(const sky::Object* object) const;
  bool contains(const UiNode& n, sky::Vec2 windowPixel) const;
  // The point in the node's own space.
  sky::Vec2 toLocal(const UiNode& n, sky::Vec2 windowPixel) const;
  // Window-pixel bounding box of a node: x, y (top-left), w, h.
  sky::Vec4 pixelBounds(const UiNode& n) const;

 private:
  void visit(sky::Object* o, int parent, int canvas);
  std::vector<UiNode> nodes_;
  float scale_ = 1;
  sky::Vec2 canvas_{kReferenceWidth, kReferenceHeight};
  int width_ = 0, height_ = 0;
};

}  // namespace ui
