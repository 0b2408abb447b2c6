#pragma once
// Menu ad pacing: three back controls count their presses per visit of the
// menu scene (the counters are reset when this component first runs) and
// open the ad loading overlay on some of them:
//   BacktoMenu     "backmenucount"     odd, not a multiple of 3 (1, 5, 7, 11, ...)
//   BacktoVehicle  "backvehiclecount"  even, not a multiple of 3 (2, 4, 8, 10, ...)
//   BacktoLevels   "backlevelscount"   odd, not a multiple of 3; first ends a
//                                      level opened by video ("levelfromvideo" = 0)
#include <string_view>

#include "platform/core/Component.h"

class menuad_manager : public sky::Component {
 public:
  void BacktoMenu();
  void BacktoVehicle();
  void BacktoLevels();

 protected:
  void start() override;

 private:
  // Adds one press to `key`; opens the overlay when `opens` holds for the
  // new count.
  void press(std::string_view key, bool (*opens)(int count));
};
