#pragma once
// On a one-shot effect: removes its own object `seconds` (game time) after
// it appears. It arms on every appearance, so an effect handed out again by
// its template's pool ends again.
#include "platform/core/Component.h"

namespace content {

class EffectLifetime : public sky::Component {
 public:
  float seconds = 1;

 protected:
  void awake() override;
};

}  // namespace content
