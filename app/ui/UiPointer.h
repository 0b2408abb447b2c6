#pragma once
// The pointer on the UI widgets, for every host (window, browser, headless
// runner). The pointer (the mouse or the first finger) presses the topmost
// widget that takes it: a button clicks when released over itself, a text
// input takes the focus, a drag surface reports drags, a colour picker
// follows the drag. Images that are raycast targets block what lies below
// them even when they do nothing. Points are in window pixels, y down.
#include <functional>

#include "app/ui/UiLayout.h"
#include "platform/core/Ref.h"

namespace ui {

class UiPointer {
 public:
  // Told when a text input takes (true) or gives up (false) the keyboard,
  // so a window can start or stop its text entry.
  std::function<void(bool typing)> onTyping;

  // Each returns whether the UI took the event (it was over a widget that
  // takes the pointer).
  bool down(const UiLayout& layout, sky::Vec2 px);
  void move(const UiLayout& layout, sky::Vec2 px);
  bool up(const UiLayout& layout, sky::Vec2 px);
  // Drops any press and focus (focus lost, scene changed).
  void reset();
  // Gives up the keyboard; `endEdit` ends the input's edit as Return does.
  void blur(bool endEdit);

  // The widget under a point: the object handling it (button, input, ...),
  // or the blocking image, or null.
  sky::Object* pick(const UiLayout& layout, sky::Vec2 px, bool* handled = nullptr) const;
  sky::Object* hovered() const { return hovered_.get(); }
  sky::Object* pressed() const { return pressed_.get(); }
  sky::Object* focused() const { return focused_.get(); }

 private:
  enum class Kind { None, Button, Input, Drag, Picker, Blocker };
  static Kind kindOf(sky::Object* o);
  void pickerAt(const UiLayout& layout, sky::Vec2 px);
  void typing(bool on) {
    if (onTyping) onTyping(on);
  }

  sky::Ref<sky::Object> hovered_;
  sky::Ref<sky::Object> pressed_;
  sky::Ref<sky::Object> focused_;
  Kind pressedKind_ = Kind::None;
  int pickerPart_ = 0;  // 1 square, 2 hue, 3 alpha
};

}  // namespace ui
