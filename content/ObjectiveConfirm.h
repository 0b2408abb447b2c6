#pragma once
// The objective panel's PLAY with the helicopter drop. The confirm belongs
// to the player's car, but the car that lands is the intro's and goes with
// the intro (a skip removes it before it lands): the control reaches the car
// the run placed, whichever route placed it.
#include "platform/core/Component.h"

namespace content {

class ObjectiveConfirm : public sky::Component {
 public:
  void hideobjectivepanel();
};

}  // namespace content
