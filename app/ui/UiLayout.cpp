/*
 * Flattens the engine's active UI trees into a list of nodes, each with a rectangle in canvas
 * units and a frame that maps it to window pixels. build() sets the scale and canvas size first,
 * because the roots resolve against them, then visits the roots in order. The queries read what
 * the last build() left.
 */
#include "app/ui/UiLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/UiRect.h"

namespace ui {

using namespace sky;

Affine2 UiLayout::rootFrame() const { return {scale_, 0, 0, -scale_, 0, static_cast<float>(height_)}; }

void UiLayout::build(Engine& engine, int width, int height) {
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
  // At 2400x1080 the scale is sqrt(1.25 * 1) = 1.118 and the canvas about 2147x966 units. Both
  // sides are at least 1, so the scale is never zero.
  scale_ = std::sqrt((width_ / kReferenceWidth) * (height_ / kReferenceHeight));
  canvas_ = Vec2(width_ / scale_, height_ / scale_);
  nodes_.clear();
  std::vector<std::pair<int, Object*>> roots;
  for (Object* o : engine.rootObjects()) {
    if (!o->activeInHierarchy()) continue;
    if (auto* r = o->getComponent<UiRect>()) roots.emplace_back(r->sortOrder, o);
  }
  std::stable_sort(roots.begin(), roots.end(), [](auto& a, auto& b) { return a.first < b.first; });
  for (auto& [order, o] : roots) visit(o, -1, static_cast<int>(nodes_.size()));
}

// Adds a node before its children, so a parent's index is always the lower one. The parent's
// values are copied out, as growing nodes_ may move them.
void UiLayout::visit(Object* o, int parent, int canvas) {
  UiNode n;
  n.object = o;
  n.parent = parent;
  n.canvas = canvas;
  Vec2 pMin(0), pSize = canvas_;
  Affine2 pFrame = rootFrame();
  if (parent >= 0) {
    pMin = nodes_[parent].min;
    pSize = nodes_[parent].size;
    pFrame = nodes_[parent].frame;
  }
  if (auto* r = o->getComponent<UiRect>()) {
    float fit = 1;
    r->resolve(pMin, pSize, n.min, n.size, canvas_, &fit);
    const Vec2 pivot = n.min + n.size * r->pivot;
    const Vec3 scale = o->transform().localScale();
    const float rot = glm::radians(o->transform().localEulerAngles().z);
    Affine2 local = Affine2::translate(pivot.x, pivot.y);
    // Near 0 or 360 degrees the rotation is left out, so it adds no tiny b and c terms to the
    // frame.
    if (std::fabs(rot) > 1e-5f && std::fabs(rot - 2 * glm::pi<float>()) > 1e-5f) local = local * Affine2::rotation(rot);
    local = local * Affine2::scaling(scale.x, scale.y) * Affine2::translate(-pivot.x, -pivot.y);
    // A window drawn smaller to fit below the top banner, about its centre.
    if (fit < 1) {
      const Vec2 c = n.min + n.size * 0.5f;
      local = Affine2::translate(c.x, c.y) * Affine2::scaling(fit, fit) * Affine2::translate(-c.x, -c.y) * local;
    }
    n.frame = pFrame * local;
  } else {
    // Without a UiRect the object hands its parent's rectangle and frame on to its children.
    n.min = pMin;
    n.size = pSize;
    n.frame = pFrame;
  }
  const int index = static_cast<int>(nodes_.size());
  nodes_.push_back(n);
  for (Transform* ch : o->transform().children())
    if (ch->object().activeInHierarchy()) visit(&ch->object(), index, canvas);
}

int UiLayout::indexOf(const Object* object) const {
  for (size_t i = 0; i < nodes_.size(); ++i)
    if (nodes_[i].object == object) return static_cast<int>(i);
  return -1;
}

Vec2 UiLayout::toLocal(const UiNode& n, Vec2 px) const { return n.frame.inverse().apply(px); }

bool UiLayout::contains(const UiNode& n, Vec2 px) const {
  const Vec2 p = toLocal(n, px);
  return p.x >= n.min.x && p.y >= n.min.y && p.x <= n.min.x + n.size.x && p.y <= n.min.y + n.size.y;
}

// Needs all four corners because of rotation: a 100x100 px box turned by 45 degrees has bounds of
// about 141x141.
Vec4 UiLayout::pixelBounds(const UiNode& n) const {
  const Vec2 c[4] = {n.frame.apply(n.min), n.frame.apply(n.min + Vec2(n.size.x, 0)), n.frame.apply(n.min + n.size),
                     n.frame.apply(n.min + Vec2(0, n.size.y))};
  Vec2 lo = c[0], hi = c[0];
  for (const Vec2& p : c) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace ui
