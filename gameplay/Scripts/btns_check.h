#pragma once
// The lock icons of the garage's ten car buttons: every frame, for car
// index i = 0..9, both the selected and the unselected look of button i show
// picture `unlocked` i when "PurchasedCar" + i is 1, else `locked` i.
#include <string>
#include <vector>

#include "platform/core/Component.h"

class btns_check : public sky::Component {
 public:
  static constexpr int carCount = 10;

  std::vector<sky::Ref<sky::Object>> selected_btns, not_selected_btns;  // objects with an image
  std::vector<std::string> locked, unlocked;                            // pictures

 protected:
  void update() override;
};
