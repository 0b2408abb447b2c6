#pragma once
// A link control for screens without a menu controller (the privacy panel
// of "Splash"): `open` hands `url` to the device, which opens only http and
// https addresses.
#include <string>

#include "platform/core/Component.h"

namespace content {

class OpenLink : public sky::Component {
 public:
  std::string url;

  void open();
};

}  // namespace content
