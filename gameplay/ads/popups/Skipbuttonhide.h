#pragma once
// Keeps the skip button unusable in a level that was opened by a rewarded
// video; checked each time its object is shown.
#include "platform/core/Component.h"
#include "platform/ui/Button.h"

class Skipbuttonhide : public sky::Component {
 public:
  sky::Ref<sky::Button> skipbutton;

 protected:
  void onEnable() override;
};
