#pragma once
// An image: a named picture tinted by a colour, optionally filled only in
// part (loading bars, countdown rings).
#include <string>

#include "platform/core/Component.h"

namespace sky {

enum class FillMethod { None, Horizontal, Radial };

class Image : public Component {
 public:
  std::string picture;  // name of a procedural picture; empty draws a plain rectangle
  Color color{1, 1, 1, 1};
  FillMethod fillMethod = FillMethod::None;
  float fillAmount = 1;  // 0..1, used when fillMethod is not None
  bool raycastTarget = true;
};

}  // namespace sky
