#pragma once
// A popup effect (see PopupEffect.h for the family's table).
#include "ads/popups/PopupEffect.h"

class customscalePoints : public PopupEffect {
 public:
  customscalePoints();
};
