#pragma once
// Text standing in the 3D world (the name plates on cars). It lies in the
// object's XY plane and reads correctly from behind the object (looking
// along its +Z), or always faces the camera when faceCamera is set.
//
// Tunables: characterSize = height of one line in metres.
#include <string>

#include "platform/core/Component.h"

namespace sky {

enum class TextAnchor { Left, Center, Right };

class TextMesh : public Component {
 public:
  std::string text;
  Color color{1, 1, 1, 1};
  float characterSize = 0.25f;
  TextAnchor anchor = TextAnchor::Center;
  bool faceCamera = false;

  std::optional<std::string> displayText() const override { return text; }
};

}  // namespace sky
