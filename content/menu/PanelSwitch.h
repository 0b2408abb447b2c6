#pragma once
// Scene wiring for a control that only switches panels: `apply` hides every
// object of `hide`, then shows every object of `show`. Used where a menu
// control changes screens that no controller operation names (the control
// that opens the race grid, the garage rig around the customization view).
#include <vector>

#include "platform/core/Component.h"

namespace content {

class PanelSwitch : public sky::Component {
 public:
  std::vector<sky::Ref<sky::Object>> hide;
  std::vector<sky::Ref<sky::Object>> show;

  void apply();
};

}  // namespace content
