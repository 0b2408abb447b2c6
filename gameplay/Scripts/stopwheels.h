#pragma once
// Switches off the wheel spin of the four cutscene wheels once the end
// cutscene's signal has fired.
#include "platform/core/Component.h"

class stopwheels : public sky::Component {
 public:
  sky::Ref<sky::Object> script1, script2, script3, script4;

 protected:
  void update() override;
};
