/*
 * Stores the player's avatar, flag and name in the preferences and mirrors them in the menu, then
 * draws a rival for the race. Both picture choices go through choose(). Names are cut by limited()
 * before storing and read back for display. SaveName() records in nameSet whether a name was
 * given, and Ok() uses that to decide whether the name still has to be settled. The rival card
 * leads to the loading screen through a delayed loadGamePlay().
 */
#include "Scripts/ProfileScript.h"

#include "Scripts/GarageNamePlates.h"
#include "Scripts/MenuManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "shell/PrefKeys.h"
#include "shell/Prefs.h"

namespace {

constexpr std::string_view kDefaultName = "Player";

// Switches the image's whole object, and ignores an empty reference.
void showImage(const sky::Ref<sky::Image>& img, bool on) {
  if (img) img->object().setActive(on);
}

// A name never holds more than the entry allows, whoever passes it.
std::string limited(const std::string& text) {
  return std::string(sky::TextInput::truncate(text, ProfileScript::nameCharacterLimit));
}

}  // namespace

void ProfileScript::start() {
  // The index is static, so the one drawn for an earlier race is dropped when the menu starts.
  saveMultiPlayerProfileValues = 0;
  instance = this;
  // The same limit that limited() applies, so typed names and names passed in by other code are
  // cut alike.
  if (field) field->characterLimit = nameCharacterLimit;
}

bool ProfileScript::choose(int index, const std::vector<sky::Ref<sky::Image>>& light,
                           const std::vector<sky::Ref<sky::Image>>& unselect, const std::vector<std::string>& pictures,
                           std::string_view key, sky::Image* shownOn, const char* what) {
  // Checked before anything changes: a bad index leaves the highlights and the stored choice as
  // they were and returns false. The picture list sets the range; the highlight lists may be
  // shorter.
  if (index < 0 || index >= static_cast<int>(pictures.size())) {
    sky::logWarning(describe() + ": no " + what + " " + std::to_string(index) + " (there are " +
                    std::to_string(pictures.size()) + ")");
    return false;
  }
  // Resets the pairs first, so the previous choice need not be known. With three pairs and index
  // 1, the lights end as off, on, off and the unselect images as on, off, on.
  for (std::size_t i = 0; i < light.size(); ++i) {
    showImage(light[i], false);
    if (i < unselect.size()) showImage(unselect[i], true);
  }
  const auto n = static_cast<std::size_t>(index);
  if (n < light.size()) showImage(light[n], true);
  if (n < unselect.size()) showImage(unselect[n], false);
  prefs::setInt(key, index);
  // The picture comes from the index read back from the preferences, so the panel shows what was
  // stored.
  if (shownOn) shownOn->picture = pictures[static_cast<std::size_t>(prefs::getInt(key))];
  return true;
}

void ProfileScript::AvatarSelect(int index) {
  choose(index, AvatarLight, AvatarUnSelect, Avatars, keys::Avatar, ProfileAvatar.get(), "avatar");
}

void ProfileScript::FlagSelect(int index) {
  choose(index, FlagLight, FlagUnSelect, Flags, keys::Flag, ProfileFlag.get(), "flag");
}

void ProfileScript::showOnPlates(const std::string& name) { garagePlates::showName(engine(), name); }

// An empty name clears the stored one and nameSet but leaves the plates alone; Ok() then puts the
// default on them.
void ProfileScript::SaveName(std::string text) {
  text = limited(text);
  if (text.empty()) {
    prefs::setString(keys::Name, "");
    if (Name) Name->text = "";
    nameSet = false;
    return;
  }
  prefs::setString(keys::Name, text);
  const std::string stored = prefs::getString(keys::Name);
  if (Name) Name->text = stored;
  showOnPlates(stored);
  nameSet = true;
}

// Unlike SaveName(), an empty text stores the default at once, and nameSet is left as it is. Ok()
// still keeps the name set here, because it finds it in the preferences.
void ProfileScript::SetNameOnPlate(std::string text) {
  text = limited(text);
  if (text.empty()) {
    prefs::setString(keys::Name, kDefaultName);
    showOnPlates(prefs::getString(keys::Name));
    return;
  }
  prefs::setString(keys::Name, text);
  const std::string stored = prefs::getString(keys::Name);
  showOnPlates(stored);
  if (MenuManager* menu = MenuManager::instance.get())
    if (menu->NamePlayer) menu->NamePlayer->text = stored;
  if (Name) Name->text = stored;
}

void ProfileScript::Ok() {
  // With nameSet true there is nothing to do, as SaveName() has already stored the name and put it
  // on the plates.
  if (!nameSet) {
    // A field left untouched keeps the name saved in an earlier visit (a
    // player who only picks an avatar keeps their name); only an empty
    // name, never typed or cleared, becomes the default.
    std::string name = prefs::getString(keys::Name);
    if (name.empty()) {
      prefs::setString(keys::Name, kDefaultName);
      name = kDefaultName;
    }
    showOnPlates(name);
  }
  if (ProfilePanel) ProfilePanel->setActive(false);
  if (MainMenuPanel) MainMenuPanel->setActive(true);
  if (MenuManager* menu = MenuManager::instance.get()) menu->loading_for_adds();
}

void ProfileScript::showRandomAINameAndAvatar() {
  MenuManager::singleModeIntValue = 4;
  if (Avatars.empty()) {
    sky::logWarning(describe() + ": no avatars to draw a rival from");
    return;
  }
  // One draw picks the avatar, flag and name together. Avatars[i] is read without a further check,
  // so this relies on range() leaving out its upper bound.
  const int a = engine().random().range(0, static_cast<int>(Avatars.size()));
  saveMultiPlayerProfileValues = a;
  const auto i = static_cast<std::size_t>(a);
  if (randomAINameAvatar) randomAINameAvatar->setActive(true);
  // Flags and names may be fewer than avatars: with 10 avatars and 8 flags, a draw of 9 leaves the
  // flag picture as it was.
  if (FlagOnAI && i < Flags.size()) FlagOnAI->picture = Flags[i];
  if (AIRandomAvatar) AIRandomAvatar->picture = Avatars[i];
  if (AIRandomName && i < namesAIRandom.size()) AIRandomName->text = namesAIRandom[i];
  if (scrollViewDis) scrollViewDis->setActive(false);
  invoke("loadGamePlay", matchToLoadingSeconds);
}

// Only shows the loading object; it loads no scene itself.
void ProfileScript::loadGamePlay() {
  if (showMultiPlayerLoading) showMultiPlayerLoading->setActive(true);
}

SKY_BIND(ProfileScript) {
  b.staticField("instance", &ProfileScript::instance);
  b.staticField("saveMultiPlayerProfileValues", &ProfileScript::saveMultiPlayerProfileValues);
  b.op("AvatarSelect", &ProfileScript::AvatarSelect);
  b.op("FlagSelect", &ProfileScript::FlagSelect);
  b.op("SaveName", &ProfileScript::SaveName);
  b.op("SetNameOnPlate", &ProfileScript::SetNameOnPlate);
  b.op("Ok", &ProfileScript::Ok);
  b.op("showRandomAINameAndAvatar", &ProfileScript::showRandomAINameAndAvatar);
  b.op("loadGamePlay", &ProfileScript::loadGamePlay);
  b.field("ProfilePanel", &ProfileScript::ProfilePanel);
  b.field("MainMenuPanel", &ProfileScript::MainMenuPanel);
  b.field("Avatars", &ProfileScript::Avatars);
  b.field("Flags", &ProfileScript::Flags);
  b.field("ProfileAvatar", &ProfileScript::ProfileAvatar);
  b.field("ProfileFlag", &ProfileScript::ProfileFlag);
  b.field("AvatarLight", &ProfileScript::AvatarLight);
  b.field("AvatarUnSelect", &ProfileScript::AvatarUnSelect);
  b.field("FlagLight", &ProfileScript::FlagLight);
  b.field("FlagUnSelect", &ProfileScript::FlagUnSelect);
  b.field("Name", &ProfileScript::Name);
  b.field("field", &ProfileScript::field);
  b.field("nameSet", &ProfileScript::nameSet);
  b.field("namesAIRandom", &ProfileScript::namesAIRandom);
  b.field("randomAINameAvatar", &ProfileScript::randomAINameAvatar);
  b.field("AIRandomAvatar", &ProfileScript::AIRandomAvatar);
  b.field("FlagOnAI", &ProfileScript::FlagOnAI);
  b.field("AIRandomName", &ProfileScript::AIRandomName);
  b.field("PlayerAvatarOnMP", &ProfileScript::PlayerAvatarOnMP);
  b.field("FlagOnMP", &ProfileScript::FlagOnMP);
  b.field("PlayerNameOnMP", &ProfileScript::PlayerNameOnMP);
  b.field("scrollViewDis", &ProfileScript::scrollViewDis);
  b.field("showMultiPlayerLoading", &ProfileScript::showMultiPlayerLoading);
}
