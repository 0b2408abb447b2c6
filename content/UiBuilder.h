#pragma once
// Helpers for building screens as object trees: a canvas, panels, labels,
// images and buttons wired to bound operations. Positions are in a 1920x1080
// landscape canvas; anchors are fractions of the parent.
#include <algorithm>
#include <string>

#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

namespace content {

struct Rect {
  sky::Vec2 anchorMin{0.5f, 0.5f};
  sky::Vec2 anchorMax{0.5f, 0.5f};
  sky::Vec2 position{0, 0};
  sky::Vec2 size{100, 100};
};

// Fills the parent completely.
inline Rect stretch() { return Rect{{0, 0}, {1, 1}, {0, 0}, {0, 0}}; }
// A fixed-size rectangle centred on an anchor point of the parent.
inline Rect at(float ax, float ay, float w, float h, float dx = 0, float dy = 0) {
  return Rect{{ax, ay}, {ax, ay}, {dx, dy}, {w, h}};
}

// Keeps a built element clear of the ad views (sky::AvoidAd flags), at
// every aspect; returns it.
template <class T>
T* avoidAds(T* element, int flags) {
  if (element)
    if (auto* r = element->object().template getComponent<sky::UiRect>()) r->avoidAds |= flags;
  return element;
}
inline sky::Object* avoidAds(sky::Object* element, int flags) {
  if (element)
    if (auto* r = element->getComponent<sky::UiRect>()) r->avoidAds |= flags;
  return element;
}

// The least a pressable control measures on a side, in canvas units: 48 px
// on a 844x390 phone, the smallest screen the game lays out for.
inline constexpr float kMinTouchUnits = 124;
// A control's rectangle grown to kMinTouchUnits on each fixed side (a side
// spread between anchors follows its parent and is left alone).
inline Rect touchSized(Rect r) {
  if (r.anchorMin.x == r.anchorMax.x) r.size.x = std::max(r.size.x, kMinTouchUnits);
  if (r.anchorMin.y == r.anchorMax.y) r.size.y = std::max(r.size.y, kMinTouchUnits);
  return r;
}

class UiBuilder {
 public:
  explicit UiBuilder(sky::Engine& engine) : engine_(engine) {}

  sky::Object* canvas(const std::string& name, int sortOrder = 0);
  sky::Object* node(sky::Object* parent, const std::string& name, const Rect& r);
  sky::Object* panel(sky::Object* parent, const std::string& name, const Rect& r, sky::Color color,
                     const std::string& picture = "");
  sky::Text* label(sky::Object* parent, const std::string& name, const Rect& r, const std::string& text,
                   float fontSize = 28, sky::Color color = {1, 1, 1, 1});
  sky::Image* image(sky::Object* parent, const std::string& name, const Rect& r, sky::Color color,
                    const std::string& picture = "");
  // A button with a caption child; `target`/`op`/`arg` wire its click. It
  // is made at least touchSized.
  sky::Button* button(sky::Object* parent, const std::string& name, const Rect& r, const std::string& caption,
                      sky::Component* target, const std::string& op, sky::OpArg arg = {},
                      sky::Color color = {0.95f, 0.55f, 0.1f, 1});

 private:
  sky::Engine& engine_;
};

}  // namespace content
