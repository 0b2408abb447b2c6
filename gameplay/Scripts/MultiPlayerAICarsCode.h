#pragma once
// On the race opponent's car: shows the rival picked in the menu on the
// car's name plate, and settles the race when the opponent reaches the
// finish line first (the player's car stops, the camera turns to the finish
// pose, then the lose bar and the fail screen follow).
//
// Tunables: lose bar 3 s and fail flag 5 s after the opponent's finish (game
// time); the fail step freezes the scene at time scale 0.0001.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace sky {
class Image;
class Text;
}  // namespace sky

class MultiPlayerAICarsCode : public sky::Component {
 public:
  static constexpr float loseBarDelay = 3;
  static constexpr float failDelay = 5;
  static constexpr float failTimeScale = 0.0001f;

  std::vector<std::string> Avatars;
  std::vector<std::string> Flags;
  std::vector<std::string> namefromProfile;
  sky::Ref<sky::Image> ProfileAvatar;
  sky::Ref<sky::Image> ProfileFlag;
  sky::Ref<sky::Text> nameSetText;

  void showlosebar();
  void failbooldelay();

 protected:
  void start() override;
  void onTriggerEnter(const sky::Contact& contact) override;
};
