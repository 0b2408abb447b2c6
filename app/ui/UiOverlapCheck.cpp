#include "app/ui/UiOverlapCheck.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "app/console/Refs.h"
#include "app/ui/UiPointer.h"
#include "platform/input/DrivingControl.h"
#include "platform/ui/Button.h"
#include "platform/ui/ColorPicker.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextInput.h"

namespace ui {

using namespace sky;

namespace {

// Pixels two boxes must share on both axes to count as overlapping: the
// anti-aliased edges of neighbours that touch do not.
constexpr float kSlack = 1.5f;

float overlapX(Vec4 a, Vec4 b) { return std::min(a.x + a.z, b.x + b.z) - std::max(a.x, b.x); }
float overlapY(Vec4 a, Vec4 b) { return std::min(a.y + a.w, b.y + b.w) - std::max(a.y, b.y); }
bool overlaps(Vec4 a, Vec4 b) { return overlapX(a, b) > kSlack && overlapY(a, b) > kSlack; }
bool inside(Vec4 inner, Vec4 outer) {
  return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack && inner.x + inner.z <= outer.x + outer.z + kSlack &&
         inner.y + inner.w <= outer.y + outer.w + kSlack;
}

// Pictures that are shapes behind content (panels, button faces), not icons.
bool isShape(const std::string& picture) {
  static const std::array<const char*, 10> shapes = {"", "rounded", "panel", "gradient", "circle", "ring", "bar",
                                                     "loading_bg", "speed_lines", "level_highlight"};
  return std::find(shapes.begin(), shapes.end(), picture) != shapes.end();
}

bool isAncestor(const Object* a, const Object* b) {
  for (const Object* p = b ? b->parent() : nullptr; p; p = p->parent())
    if (p == a) return true;
  return false;
}

bool related(const Object* a, const Object* b) { return a == b || isAncestor(a, b) || isAncestor(b, a); }

// How far a box runs past the window's edges, at most; 0 when it is inside.
float pastScreen(Vec4 b, const UiLayout& layout) {
  return std::max({-b.x, -b.y, b.x + b.z - static_cast<float>(layout.width()), b.y + b.w - static_cast<float>(layout.height()),
                   0.0f});
}

std::string by(float past) {
  char s[32];
  std::snprintf(s, sizeof s, " by %.0f px", static_cast<double>(past));
  return s;
}

std::string pixels(Vec4 b) {
  char s[48];
  std::snprintf(s, sizeof s, "%.0fx%.0f px", static_cast<double>(b.z), static_cast<double>(b.w));
  return s;
}

}  // namespace

bool hidden(const UiLayout& layout, int index, Vec4 box) {
  const auto& nodes = layout.nodes();
  if (index < 0) return false;
  for (size_t k = static_cast<size_t>(index) + 1; k < nodes.size(); ++k) {
    const Object* o = nodes[k].object;
    const auto* img = o->getComponent<Image>();
    if (!img || !img->enabled() || img->color.a < 0.5f || related(o, nodes[static_cast<size_t>(index)].object)) continue;
    // Only a layer over the whole screen (a popup's backdrop) takes a panel
    // off the screen; a card drawn over a title just hides it, a fault.
    const Vec4 b = layout.pixelBounds(nodes[k]);
    if (b.z * b.w < 0.8f * static_cast<float>(layout.width()) * static_cast<float>(layout.height())) continue;
    if (inside(box, b)) return true;
  }
  return false;
}

bool isPressable(const Object& o) {
  if (auto* b = o.getComponent<Button>(); b && b->enabled() && b->interactable) return true;
  if (auto* t = o.getComponent<TextInput>(); t && t->enabled() && t->interactable) return true;
  if (auto* c = o.getComponent<ColorPicker>(); c && c->enabled()) return true;
  if (auto* d = o.getComponent<DrivingControl>(); d && d->enabled()) return true;
  return false;
}

std::vector<std::string> checkOverlaps(const UiLayout& layout, const std::vector<Vec4>& adViews,
                                       const std::vector<TextInk>& texts) {
  std::vector<std::string> out;
  const auto& nodes = layout.nodes();
  UiPointer pointer;
  std::vector<std::pair<const Object*, Vec4>> controls;
  std::vector<const Object*> offscreen;  // controls listed as past the edge
  for (const UiNode& n : nodes) {
    if (!isPressable(*n.object)) continue;
    const Vec4 box = layout.pixelBounds(n);
    if (box.z <= 0 || box.w <= 0 || hidden(layout, static_cast<int>(&n - nodes.data()), box)) continue;
    controls.emplace_back(n.object, box);
    const std::string path = console::objectPath(*n.object);
    if (const float past = pastScreen(box, layout); past > kSlack) {
      out.push_back("offscreen " + path + by(past));
      offscreen.push_back(n.object);
    }
    if (std::any_of(adViews.begin(), adViews.end(), [&](Vec4 ad) { return overlaps(box, ad); })) {
      out.push_back("covered " + path + " by ad");
      continue;
    }
    // Presses on a grid over the control (inset from its rounded corners):
    // where one lands on another widget, that widget takes it.
    const Object* other = nullptr;
    constexpr int kGrid = 5;
    for (int i = 0; i < kGrid && !other; ++i)
      for (int j = 0; j < kGrid && !other; ++j) {
        const Vec2 p(box.x + box.z * (0.1f + 0.8f * i / (kGrid - 1)), box.y + box.w * (0.1f + 0.8f * j / (kGrid - 1)));
        if (!layout.contains(n, p)) continue;
        const Object* hit = pointer.pick(layout, p);
        if (!hit || hit == n.object || isAncestor(n.object, hit)) continue;
        other = hit;
      }
    if (other) out.push_back("covered " + path + " by " + console::objectPath(*other));
  }

  // Texts and icons, and what lies on them.
  struct Item {
    const Object* object;
    Vec4 box;
    std::string label;
  };
  std::vector<Item> items;
  for (const TextInk& t : texts)
    if (!hidden(layout, layout.indexOf(t.object), t.box)) items.push_back({t.object, t.box, t.label});
  const size_t textCount = items.size();
  for (const UiNode& n : nodes) {
    const auto* img = n.object->getComponent<Image>();
    if (!img || !img->enabled() || img->color.a <= 0.001f || isShape(img->picture)) continue;
    const Vec4 box = layout.pixelBounds(n);
    if (hidden(layout, static_cast<int>(&n - nodes.data()), box)) continue;
    items.push_back({n.object, box, console::objectPath(*n.object) + " [" + img->picture + "]"});
  }
  // A text's ink or an icon that the screen's edge cuts (a control is
  // listed above; its own caption and icon are not listed again).
  for (const Item& it : items)
    if (const float past = pastScreen(it.box, layout); past > kSlack)
      if (std::none_of(offscreen.begin(), offscreen.end(), [&](const Object* c) { return isAncestor(c, it.object); }))
        out.push_back("offscreen " + it.label + by(past));
  for (size_t i = 0; i < textCount; ++i)
    for (const auto& [c, box] : controls)
      if (!related(c, items[i].object) && overlaps(items[i].box, box)) {
        out.push_back("under " + items[i].label + " by " + console::objectPath(*c));
        break;
      }
  for (size_t i = 0; i < items.size(); ++i)
    for (size_t j = i + 1; j < items.size(); ++j)
      if (!related(items[i].object, items[j].object) && overlaps(items[i].box, items[j].box))
        out.push_back("overlap " + items[i].label + " and " + items[j].label);
  return out;
}

std::vector<std::string> touchTargets(const UiLayout& layout, float minPixels, const std::vector<ExtraTarget>& extra) {
  std::vector<ExtraTarget> all;
  const auto& nodes = layout.nodes();
  for (const UiNode& n : nodes) {
    if (!isPressable(*n.object)) continue;
    // A control inside a control is pressed through the outer one too.
    bool nested = false;
    for (int p = n.parent; p >= 0 && !nested; p = nodes[static_cast<size_t>(p)].parent)
      nested = isPressable(*nodes[static_cast<size_t>(p)].object);
    if (nested) continue;
    // Measured at rest: a popup effect's pulse of the control's own scale
    // does not make the place a finger meets any smaller.
    UiNode rest = n;
    rest.frame = n.parent >= 0 ? nodes[static_cast<size_t>(n.parent)].frame : layout.rootFrame();
    all.push_back({console::objectPath(*n.object), layout.pixelBounds(rest)});
  }
  all.insert(all.end(), extra.begin(), extra.end());
  std::vector<std::string> out;
  const ExtraTarget* smallest = nullptr;
  for (const ExtraTarget& t : all) {
    const float side = std::min(t.box.z, t.box.w);
    if (side <= 0) continue;
    if (side + 0.5f < minPixels) out.push_back("small " + t.label + " " + pixels(t.box));
    if (!smallest || side < std::min(smallest->box.z, smallest->box.w)) smallest = &t;
  }
  if (smallest) out.push_back("smallest " + smallest->label + " " + pixels(smallest->box));
  return out;
}

}  // namespace ui
