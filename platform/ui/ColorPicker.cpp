/*
 * Keeps a colour as hue, saturation, value and alpha and converts it to and from RGB. setHsv() and
 * setAlpha() clamp their input, then notify() hands the resulting colour to the listeners;
 * setColor() stores without notifying and works even while not interactable.
 */
#include "platform/ui/ColorPicker.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

namespace sky {

namespace {
// NaN fails every comparison and would pass through std::clamp, so it is turned into 0 first.
float clamp01(float x) { return std::isnan(x) ? 0.0f : std::clamp(x, 0.0f, 1.0f); }
}  // namespace

Color ColorPicker::hsvToRgb(float h, float s, float v, float a) {
  h = clamp01(h);
  s = clamp01(s);
  v = clamp01(v);
  // Hue 1 is the same red as hue 0, and wrapping it keeps the sector within 0 to 5. Hue 0.5 gives
  // sector 3 with f = 0, which is cyan at full saturation and value.
  const float hh = (h >= 1 ? 0 : h) * 6;
  const int i = static_cast<int>(hh);
  const float f = hh - i, p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
  switch (i) {
    case 0: return {v, t, p, a};
    case 1: return {q, v, p, a};
    case 2: return {p, v, t, a};
    case 3: return {p, q, v, a};
    case 4: return {t, p, v, a};
    default: return {v, p, q, a};
  }
}

void ColorPicker::rgbToHsv(Color c, float& h, float& s, float& v) {
  const float r = clamp01(c.r), g = clamp01(c.g), b = clamp01(c.b);
  const float mx = std::max({r, g, b}), mn = std::min({r, g, b}), d = mx - mn;
  v = mx;
  s = mx > 0 ? d / mx : 0;
  if (d <= 0) return;  // grey: hue undefined, keep the caller's
  float hh = mx == r ? (g - b) / d : mx == g ? 2 + (b - r) / d : 4 + (r - g) / d;
  hh /= 6;
  // Reds leaning towards blue come out negative: (1, 0, 0.5) gives about -0.083, stored as 0.917.
  h = hh < 0 ? hh + 1 : hh;
}

Color ColorPicker::color() const { return hsvToRgb(hue, saturation, value, clamp01(alpha)); }

void ColorPicker::setColor(Color c) {
  rgbToHsv(c, hue, saturation, value);
  alpha = clamp01(c.a);
}

void ColorPicker::setHsv(float h, float s, float v) {
  if (!interactable) return;
  hue = clamp01(h);
  saturation = clamp01(s);
  value = clamp01(v);
  notify();
}

void ColorPicker::setAlpha(float a) {
  if (!interactable) return;
  alpha = clamp01(a);
  notify();
}

int ColorPicker::addListener(Component* owner, std::function<void(Color)> listener) {
  // The flag tells a listener added without an owner from one whose owner is gone, which notify()
  // drops.
  listeners_.push_back({nextId_, Ref<Component>(owner), owner != nullptr, std::move(listener)});
  return nextId_++;
}

void ColorPicker::removeListener(int id) {
  std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

void ColorPicker::notify() {
  std::erase_if(listeners_, [](const Listener& l) { return l.owned && !l.owner; });
  const Color c = color();
  const auto copy = listeners_;  // a listener may add or remove listeners
  for (const auto& l : copy) {
    try {
      l.fn(c);
    } catch (const std::exception& e) {
      logError(describe() + ": colour listener failed: " + e.what());
    }
  }
}

SKY_BIND(ColorPicker) {
  b.field("hue", &ColorPicker::hue);
  b.field("saturation", &ColorPicker::saturation);
  b.field("value", &ColorPicker::value);
  b.field("alpha", &ColorPicker::alpha);
}

}  // namespace sky
