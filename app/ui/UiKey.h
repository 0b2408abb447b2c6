#pragma once
// The keyboard as the UI's own text entry sees it (the in-game console and
// the text inputs), whatever window system delivers it: the desktop turns
// SDL's events into these, the browser the page's key events.
#include <functional>
#include <string>

namespace desktop {

// The keys the text entry acts on; Tab is known and does nothing.
enum class UiKey { Other, Backquote, Escape, Enter, Backspace, Up, Down, Tab };

struct UiKeyEvent {
  // Other: an event that is not the keyboard's (a mouse move).
  enum class Kind { Down, Up, Text, Editing, Other } kind = Kind::Other;
  UiKey key = UiKey::Other;
  std::string text;  // Text: what was typed, UTF-8
};

// Switches the host's text entry (and a screen keyboard where there is
// one) on while a text input or the console types. A host without one
// leaves it unset.
struct TextEntry {
  static inline std::function<void(bool on)> toggle;
  static void set(bool on) {
    if (toggle) toggle(on);
  }
};

}  // namespace desktop
