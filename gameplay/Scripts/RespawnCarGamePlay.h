#pragma once
// Ends the run at once (no lose bar, no delay) for a scene object or control
// that must fail it.
#include "platform/core/Component.h"

class RespawnCarGamePlay : public sky::Component {
 public:
  void GamePlayRespawn();
};
