#pragma once
// Shows the selected car's model in the end cutscene; a timeline signal stops
// its wheels.
#include <vector>

#include "platform/core/Component.h"

class endcutscnecars : public sky::Component {
 public:
  static inline bool stopwheels = false;
  std::vector<sky::Ref<sky::Object>> allcar;

  void stopeheelsignls();

 protected:
  void start() override;
};
