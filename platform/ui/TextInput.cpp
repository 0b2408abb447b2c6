/*
 * Edits UTF-8 text by whole characters. insert() and backspace() build the new text and pass it to
 * setText(), which applies the limit, ignores an unchanged result and reports any other; endEdit()
 * reports to its own list whether or not the text changed.
 */
#include "platform/ui/TextInput.h"

#include "platform/core/Log.h"

namespace sky {

namespace {

// Length of the UTF-8 sequence starting with lead byte `c` (1 for a stray
// continuation byte, so malformed text still advances).
std::size_t sequenceLength(unsigned char c) {
  if (c >= 0xF0 && c < 0xF8) return 4;
  // Bytes from 0xF8 up start no valid sequence, so each counts singly.
  if (c >= 0xE0) return c < 0xF0 ? 3 : 1;
  if (c >= 0xC0) return 2;
  return 1;
}

}  // namespace

std::size_t TextInput::characterCount(std::string_view s) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < s.size(); ++n) i += sequenceLength(static_cast<unsigned char>(s[i]));
  return n;
}

std::string_view TextInput::truncate(std::string_view s, std::size_t limit) {
  std::size_t i = 0;
  for (std::size_t n = 0; i < s.size() && n < limit; ++n) {
    const std::size_t len = sequenceLength(static_cast<unsigned char>(s[i]));
    if (i + len > s.size()) break;  // a cut-off sequence at the end is dropped
    i += len;
  }
  // The result is a view into s and must not outlive it.
  return s.substr(0, i);
}

void TextInput::setText(const std::string& value) {
  std::string next(characterLimit > 0 ? truncate(value, static_cast<std::size_t>(characterLimit)) : value);
  // Typing at a full limit ends here: the cut text equals the old one, so nothing is reported.
  if (next == text) return;
  text = std::move(next);
  report(onValueChanged);
}

void TextInput::insert(const std::string& utf8) {
  if (!interactable) return;
  setText(text + utf8);
}

void TextInput::backspace() {
  if (!interactable || text.empty()) return;
  // For "aé", three bytes long, cut starts at 2 on a continuation byte and steps back to 1,
  // leaving "a".
  std::size_t cut = text.size() - 1;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  setText(text.substr(0, cut));
}

void TextInput::endEdit() {
  focused = false;
  report(onEndEdit);
}

void TextInput::report(const std::vector<TextInputAction>& actions) {
  // Copy: an operation may change this input's wiring.
  const auto copy = actions;
  for (const auto& a : copy) {
    // The text is read afresh for each action, so a change made by one operation reaches the next.
    if (Component* t = a.target.get()) callOperation(*t, a.op, OpArg(text));
    else logWarning(describe() + ": target of '" + a.op + "' is gone");
  }
}

SKY_BIND(TextInput) {
  b.field("text", &TextInput::text);
  b.field("characterLimit", &TextInput::characterLimit);
  b.field("interactable", &TextInput::interactable);
  b.op("SetText", &TextInput::setText);
  b.op("Type", &TextInput::insert);
  b.op("Backspace", &TextInput::backspace);
  b.op("EndEdit", &TextInput::endEdit);
}

}  // namespace sky
