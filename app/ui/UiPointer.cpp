/*
 * Turns press, move and release points into actions on the widgets of a laid-out UI. A press picks
 * its widget through pick and stores it with its kind; until the release, moves act on that stored
 * pair, even when the pointer has left the widget. Keyboard focus is kept apart from the press, so
 * it outlasts the release and ends with a press elsewhere, blur or reset.
 */
#include "app/ui/UiPointer.h"

#include <algorithm>

#include "app/ui/PickerGeometry.h"
#include "platform/ui/Button.h"
#include "platform/ui/ColorPicker.h"
#include "platform/ui/DragSurface.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextInput.h"

namespace ui {

using namespace sky;

// The order of the tests decides for an object with several components: a button drawn by a
// raycast image counts as Button, not Blocker. A disabled component is passed over, so the next
// kind can still match.
UiPointer::Kind UiPointer::kindOf(Object* o) {
  if (auto* b = o->getComponent<Button>(); b && b->enabled()) return Kind::Button;
  if (auto* t = o->getComponent<TextInput>(); t && t->enabled()) return Kind::Input;
  if (auto* d = o->getComponent<DragSurface>(); d && d->enabled()) return Kind::Drag;
  if (auto* c = o->getComponent<ColorPicker>(); c && c->enabled()) return Kind::Picker;
  if (auto* i = o->getComponent<Image>(); i && i->enabled() && i->raycastTarget) return Kind::Blocker;
  return Kind::None;
}

// Walks the nodes backwards, since later nodes are drawn on top. With a raycast image on a button,
// the image is hit first and the parent walk then returns the button. That walk does not test the
// point against the ancestor, so a child sticking out of its button still presses it.
Object* UiPointer::pick(const UiLayout& layout, Vec2 px, bool* handled) const {
  const auto& nodes = layout.nodes();
  for (int i = static_cast<int>(nodes.size()) - 1; i >= 0; --i) {
    const UiNode& n = nodes[i];
    const Kind k = kindOf(n.object);
    if (k == Kind::None || !layout.contains(n, px)) continue;
    // The topmost target found: the nearest widget that acts on it, itself
    // or an ancestor (a caption's button, an icon's drag surface).
    for (int j = i; j >= 0; j = nodes[j].parent) {
      const Kind kj = kindOf(nodes[j].object);
      if (kj != Kind::None && kj != Kind::Blocker) {
        if (handled) *handled = true;
        return nodes[j].object;
      }
    }
    if (handled) *handled = false;
    return n.object;
  }
  if (handled) *handled = false;
  return nullptr;
}

bool UiPointer::down(const UiLayout& layout, Vec2 px) {
  bool handled = false;
  Object* o = pick(layout, px, &handled);
  pressed_ = nullptr;
  pressedKind_ = Kind::None;
  // A press anywhere else ends typing.
  if (Object* f = focused_.get(); f && f != o) blur(true);
  if (!o) return false;
  if (!handled) return true;  // a blocking image
  pressed_ = o;
  pressedKind_ = kindOf(o);
  const int index = layout.indexOf(o);
  switch (pressedKind_) {
    case Kind::Input:
      // An input that is not interactable still takes the press but gets no focus, so typing does
      // not start.
      if (auto* ti = o->getComponent<TextInput>(); ti->interactable) {
        focused_ = o;
        ti->focused = true;
        typing(true);
      }
      break;
    case Kind::Drag:
      if (index >= 0) o->getComponent<DragSurface>()->beginDrag(layout.toLocal(layout.nodes()[index], px));
      break;
    case Kind::Picker: {
      // Part 0 makes pickerAt return at once, so a press between the parts changes nothing for the
      // whole drag.
      pickerPart_ = 0;
      if (index < 0) break;
      const UiNode& n = layout.nodes()[index];
      const PickerGeometry g = PickerGeometry::of(n.min, n.size);
      const Vec2 p = layout.toLocal(n, px);
      auto in = [&](Vec2 mn, Vec2 sz) { return p.x >= mn.x && p.y >= mn.y && p.x <= mn.x + sz.x && p.y <= mn.y + sz.y; };
      // The part is chosen only here. A drag that starts in the hue strip keeps changing the hue
      // after it slides over the square.
      pickerPart_ = in(g.svMin, g.svSize) ? 1 : in(g.hueMin, g.hueSize) ? 2 : in(g.alphaMin, g.alphaSize) ? 3 : 0;
      pickerAt(layout, px);
      break;
    }
    default: break;
  }
  return true;
}

void UiPointer::pickerAt(const UiLayout& layout, Vec2 px) {
  Object* o = pressed_.get();
  if (!o || pickerPart_ == 0) return;
  const int index = layout.indexOf(o);
  auto* cp = o->getComponent<ColorPicker>();
  if (index < 0 || !cp) return;
  const UiNode& n = layout.nodes()[index];
  const PickerGeometry g = PickerGeometry::of(n.min, n.size);
  const Vec2 p = layout.toLocal(n, px);
  // Maps a position to 0..1 along a part: with lo 10 and size 200, 60 gives 0.25 and 250 gives
  // 1.2, clamped to 1. The floor on size avoids a division by zero.
  auto frac = [](float v, float lo, float size) { return std::clamp((v - lo) / std::max(size, 1e-3f), 0.0f, 1.0f); };
  if (pickerPart_ == 1) cp->setHsv(cp->hue, frac(p.x, g.svMin.x, g.svSize.x), frac(p.y, g.svMin.y, g.svSize.y));
  else if (pickerPart_ == 2) cp->setHsv(frac(p.y, g.hueMin.y, g.hueSize.y), cp->saturation, cp->value);
  else cp->setAlpha(frac(p.x, g.alphaMin.x, g.alphaSize.x));
}

void UiPointer::move(const UiLayout& layout, Vec2 px) {
  bool handled = false;
  Object* o = pick(layout, px, &handled);
  // Over a blocking image nothing counts as hovered.
  hovered_ = handled ? o : nullptr;
  Object* p = pressed_.get();
  if (!p) return;
  if (pressedKind_ == Kind::Drag) {
    const int index = layout.indexOf(p);
    if (index >= 0) p->getComponent<DragSurface>()->drag(layout.toLocal(layout.nodes()[index], px));
  } else if (pressedKind_ == Kind::Picker) {
    pickerAt(layout, px);
  }
}

bool UiPointer::up(const UiLayout& layout, Vec2 px) {
  Object* p = pressed_.get();
  const Kind kind = pressedKind_;
  // Cleared before the widget is called, so a click handler already finds no press held.
  pressed_ = nullptr;
  pressedKind_ = Kind::None;
  if (!p) return pick(layout, px) != nullptr;
  if (kind == Kind::Button) {
    bool handled = false;
    // Picks again at the release point: sliding off the button cancels the click, sliding back on
    // before release restores it.
    if (pick(layout, px, &handled) == p && handled)
      if (auto* b = p->getComponent<Button>()) b->click();
  } else if (kind == Kind::Drag) {
    if (auto* d = p->getComponent<DragSurface>()) d->endDrag();
  }
  return true;
}

void UiPointer::blur(bool endEdit) {
  if (Object* f = focused_.get(); f && endEdit)
    if (auto* ti = f->getComponent<TextInput>()) ti->endEdit();
  focused_ = nullptr;
  typing(false);
}

// A running drag gets its endDrag, but a focused input only loses its flag; unlike blur(true), its
// edit is not ended.
void UiPointer::reset() {
  if (Object* d = pressed_.get(); d && pressedKind_ == Kind::Drag)
    if (auto* s = d->getComponent<DragSurface>()) s->endDrag();
  if (Object* f = focused_.get())
    if (auto* ti = f->getComponent<TextInput>()) ti->focused = false;
  hovered_ = pressed_ = focused_ = nullptr;
  pressedKind_ = Kind::None;
  typing(false);
}

}  // namespace ui
