#include "app/ui/UiInput.h"

#include "platform/ui/TextInput.h"

namespace desktop {

using namespace sky;

UiInput::UiInput() {
  // The host's text entry (and a screen keyboard where there is one) runs
  // while a text input has the focus.
  pointer_.onTyping = [](bool on) { TextEntry::set(on); };
}

Object* UiInput::pick(const UiLayout& layout, Vec2 px, bool* handled) const { return pointer_.pick(layout, px, handled); }

bool UiInput::pointerDown(const UiLayout& layout, Vec2 px) { return pointer_.down(layout, px); }

void UiInput::pointerMove(const UiLayout& layout, Vec2 px) { pointer_.move(layout, px); }

bool UiInput::pointerUp(const UiLayout& layout, Vec2 px) { return pointer_.up(layout, px); }

bool UiInput::typing() const { return pointer_.focused() != nullptr; }

bool UiInput::typeText(const std::string& utf8) {
  Object* f = pointer_.focused();
  if (!f) return false;
  if (auto* ti = f->getComponent<TextInput>(); ti && f->activeInHierarchy()) ti->insert(utf8);
  return true;
}

bool UiInput::key(UiKey k) {
  Object* f = pointer_.focused();
  if (!f) return false;
  auto* ti = f->getComponent<TextInput>();
  if (!ti || !f->activeInHierarchy()) {
    pointer_.blur(false);
    return false;
  }
  if (k == UiKey::Backspace) ti->backspace();
  else if (k == UiKey::Enter || k == UiKey::Escape) pointer_.blur(true);
  return true;  // the keyboard belongs to the input while it types
}

void UiInput::reset() { pointer_.reset(); }

PointerLook UiInput::look() const { return {pointer_.hovered(), pointer_.pressed(), pointer_.focused()}; }

}  // namespace desktop
