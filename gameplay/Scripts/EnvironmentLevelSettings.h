#pragma once
// Shows the one per-level environment dressing of `environmentlvl` that
// belongs to the classic level index "CurrentLvl" (whatever the mode) and
// hides the others, when it starts.
#include <vector>

#include "platform/core/Component.h"

class EnvironmentLevelSettings : public sky::Component {
 public:
  std::vector<sky::Ref<sky::Object>> environmentlvl;

 protected:
  void start() override;
};
