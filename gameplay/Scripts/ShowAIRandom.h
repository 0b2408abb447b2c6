#pragma once
// The matchmaking screen's trigger: forwards to the live profile's
// showRandomAINameAndAvatar (what calls it is set up in the scene).
#include "platform/core/Component.h"

class ShowAIRandom : public sky::Component {
 public:
  void showRandomAIPlayer();
};
