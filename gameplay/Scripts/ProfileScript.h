#pragma once
// The player's profile in "MainMenu": the profile panel (pick an avatar, pick
// a flag, type a name, confirm), the lists of avatar and flag pictures the
// rest of the menu shows, and the race's matchmaking screen, which draws a
// computer rival at random and keeps its index for the race in "GamePlay".
//
// Keys: "Name" (string), "Avatar", "Flag" (indexes into the lists). An
// avatar or flag choice is stored at once; the confirm stores "Player" unless
// a name was typed in this visit of the menu.
//
// Tunables: the name entry takes at most 25 characters (Unicode characters,
// never cut inside one); the loading screen of the race shows 3 s after the
// rival card.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextInput.h"

class ProfileScript : public sky::Component {
 public:
  static constexpr int nameCharacterLimit = 25;
  static constexpr float matchToLoadingSeconds = 3;

  static inline sky::Ref<ProfileScript> instance;
  // Index of the rival drawn for the next race; read by the race.
  static inline int saveMultiPlayerProfileValues = 0;

  sky::Ref<sky::Object> ProfilePanel, MainMenuPanel;
  std::vector<std::string> Avatars, Flags;  // pictures
  sky::Ref<sky::Image> ProfileAvatar, ProfileFlag;
  std::vector<sky::Ref<sky::Image>> AvatarLight, AvatarUnSelect;
  std::vector<sky::Ref<sky::Image>> FlagLight, FlagUnSelect;
  sky::Ref<sky::Text> Name;
  sky::Ref<sky::TextInput> field;
  bool nameSet = false;
  std::vector<std::string> namesAIRandom;  // same order as Avatars
  sky::Ref<sky::Object> randomAINameAvatar;
  sky::Ref<sky::Image> AIRandomAvatar, FlagOnAI;
  sky::Ref<sky::Text> AIRandomName;
  sky::Ref<sky::Image> PlayerAvatarOnMP, FlagOnMP;
  sky::Ref<sky::Text> PlayerNameOnMP;
  sky::Ref<sky::Object> scrollViewDis;
  sky::Ref<sky::Object> showMultiPlayerLoading;

  void AvatarSelect(int index);
  void FlagSelect(int index);
  void SaveName(std::string text);
  void SetNameOnPlate(std::string text);
  void Ok();
  void showRandomAINameAndAvatar();
  void loadGamePlay();

 protected:
  void start() override;

 private:
  // Shared by the avatar and the flag choice.
  bool choose(int index, const std::vector<sky::Ref<sky::Image>>& light,
              const std::vector<sky::Ref<sky::Image>>& unselect, const std::vector<std::string>& pictures,
              std::string_view key, sky::Image* shownOn, const char* what);
  void showOnPlates(const std::string& name);
};
