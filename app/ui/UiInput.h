#pragma once
// The pointer and the keyboard on the UI widgets. The mouse (or the first
// finger) presses the topmost widget that takes the pointer: a button clicks
// when released over itself, a text input takes the keyboard, a drag surface
// reports drags, a colour picker follows the drag. Images that are raycast
// targets block what lies below them even when they do nothing. The pointer
// routing is ui::UiPointer, shared with the headless runner.
#include <string>

#include "app/ui/UiKey.h"
#include "app/ui/UiLayout.h"
#include "app/ui/UiPointer.h"
#include "platform/core/Ref.h"

namespace sky {
class Component;
class TextInput;
}  // namespace sky

namespace desktop {

using ui::UiLayout;
using ui::UiNode;

// What the pointer is doing to the widgets, from UiInput.
struct PointerLook {
  const sky::Object* hovered = nullptr;
  const sky::Object* pressed = nullptr;
  const sky::Object* focused = nullptr;  // the text input being typed into
};

class UiInput {
 public:
  UiInput();
  // Pointer events in window pixels (y down). Each returns whether the UI
  // took the event (it was over a widget that takes the pointer).
  bool pointerDown(const UiLayout& layout, sky::Vec2 px);
  void pointerMove(const UiLayout& layout, sky::Vec2 px);
  bool pointerUp(const UiLayout& layout, sky::Vec2 px);
  // Keyboard for the focused text input; false when none has focus.
  bool typeText(const std::string& utf8);
  bool key(UiKey key);
  bool typing() const;
  // Drops any press and focus (focus lost, scene changed).
  void reset();

  PointerLook look() const;
  // The widget under a point: the object handling it (button, input, ...),
  // or the blocking image, or null.
  sky::Object* pick(const UiLayout& layout, sky::Vec2 px, bool* handled = nullptr) const;

 private:
  ui::UiPointer pointer_;  // the shared routing; this class adds the keyboard and the host's text entry
};

}  // namespace desktop
