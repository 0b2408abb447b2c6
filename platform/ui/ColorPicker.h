#pragma once
// A colour picker: hue, saturation, value and alpha, each 0..1. The backend
// draws a saturation/value square, a hue strip and an alpha strip and moves
// the values as the pointer drags them; setColor() moves them from code.
// Every change is reported to the listeners with the new colour (not when
// the colour is set from code, which would echo a controller's own write).
#include <functional>
#include <vector>

#include "platform/core/Component.h"

namespace sky {

class ColorPicker : public Component {
 public:
  float hue = 0;
  float saturation = 1;
  float value = 1;
  float alpha = 1;
  bool interactable = true;

  Color color() const;
  // Sets the four values from a colour (the hue is kept for greys, so the
  // strip does not jump).
  void setColor(Color c);
  // Pointer-driven changes: values are clamped to 0..1, listeners hear them.
  void setHsv(float h, float s, float v);
  void setAlpha(float a);

  // `owner` ties the listener to a component: once that is destroyed the
  // listener is dropped. Returns an id for removeListener.
  int addListener(Component* owner, std::function<void(Color)> listener);
  void removeListener(int id);

  static Color hsvToRgb(float h, float s, float v, float a = 1);
  static void rgbToHsv(Color c, float& h, float& s, float& v);

 private:
  void notify();
  struct Listener {
    int id;
    Ref<Component> owner;
    bool owned;
    std::function<void(Color)> fn;
  };
  std::vector<Listener> listeners_;
  int nextId_ = 1;
};

}  // namespace sky
