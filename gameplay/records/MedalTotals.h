#pragma once
// On the awards screen: how many levels hold each medal, over every mode,
// and how many best times are kept; refreshed each time the screen opens.
#include "platform/core/Component.h"
#include "platform/ui/Text.h"

class MedalTotals : public sky::Component {
 public:
  sky::Ref<sky::Text> totalsText;

  void refresh();

 protected:
  void onEnable() override { refresh(); }
};
