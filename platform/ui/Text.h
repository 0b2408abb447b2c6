#pragma once
// A text label.
#include <string>

#include "platform/core/Component.h"

namespace sky {

enum class TextAlign { Left, Center, Right };

class Text : public Component {
 public:
  std::string text;
  float fontSize = 42;  // canvas units (1920x1080 reference)
  Color color{1, 1, 1, 1};
  TextAlign align = TextAlign::Center;

  std::optional<std::string> displayText() const override { return text; }
};

}  // namespace sky
