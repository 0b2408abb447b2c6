#pragma once
// Turns its object to face the main camera every frame (after the camera
// has moved), optionally only about the vertical axis, so sprites such as
// lens flares always show their face.
#include "platform/core/Component.h"

namespace sky {

class Billboard : public Component {
 public:
  bool verticalOnly = false;

 protected:
  void lateUpdate() override;
};

}  // namespace sky
