#pragma once
// The settings control of the ghost that races beside the player: each
// press moves to the next choice (off, my best, author) and saves it in
// "recordsGhost"; its caption shows the choice.
#include "platform/core/Component.h"
#include "platform/ui/Text.h"

class GhostSetting : public sky::Component {
 public:
  sky::Ref<sky::Text> caption;

  void nextGhostChoice();
  void showChoice();

 protected:
  void onEnable() override { showChoice(); }
};
