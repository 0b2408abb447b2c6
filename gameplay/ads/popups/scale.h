#pragma once
// A popup effect (see PopupEffect.h for the family's table).
#include "ads/popups/PopupEffect.h"

class scale : public PopupEffect {
 public:
  scale();
};
