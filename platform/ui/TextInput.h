#pragma once
// A one-line text entry. The backend focuses it on a press and types into
// it; every change reports the whole text to the onValueChanged operations
// (string-argument ops, e.g. a profile's name setter), the end of an edit
// (Enter or focus lost) to onEndEdit.
//
// Tunables: characterLimit in characters (Unicode code points, so "é" counts
// once); 0 = no limit.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"

namespace sky {

struct TextInputAction {
  Ref<Component> target;
  std::string op;  // takes one string: the text
};

class TextInput : public Component {
 public:
  std::string text;
  std::string placeholder = "Enter text...";
  int characterLimit = 0;
  bool interactable = true;
  bool focused = false;
  Color textColor{0.1f, 0.1f, 0.12f, 1};
  float fontSize = 40;  // canvas units
  std::vector<TextInputAction> onValueChanged;
  std::vector<TextInputAction> onEndEdit;

  void addValueChanged(Component* target, std::string op) { onValueChanged.push_back({target, std::move(op)}); }
  void addEndEdit(Component* target, std::string op) { onEndEdit.push_back({target, std::move(op)}); }

  // Replaces the text (cut to the limit at a character boundary) and
  // reports it if it changed.
  void setText(const std::string& value);
  // Types UTF-8 text at the end; characters past the limit are refused.
  void insert(const std::string& utf8);
  // Removes the last character (all bytes of it).
  void backspace();
  void endEdit();

  // Code points in a UTF-8 string (a stray byte counts as one).
  static std::size_t characterCount(std::string_view utf8);
  // The longest prefix of `utf8` holding at most `limit` characters.
  static std::string_view truncate(std::string_view utf8, std::size_t limit);

  std::optional<std::string> displayText() const override { return text; }

 private:
  void report(const std::vector<TextInputAction>& actions);
};

}  // namespace sky
