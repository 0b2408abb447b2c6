#pragma once
// What the menus leave to configuration, in one place: the web addresses of
// the link buttons, the promoted games of the exit dialog and the share
// texts. Only http and https addresses are ever opened (sky::Device refuses
// anything else), so a bad entry here is refused and logged, never run.
#include <array>
#include <string_view>

namespace menuSettings {

// The publisher's store page ("more games") opened by Opencrossad.
inline constexpr std::string_view moreGamesUrl = "https://play.google.com/store/apps/developer?id=SkyStunt+Games";
// This game's store page (rate button).
inline constexpr std::string_view rateUrl = "https://play.google.com/store/apps/details?id=com.skystunt.game";
// The privacy policy page (links on both privacy panels).
inline constexpr std::string_view privacyPolicyUrl = "https://skystunt.example.com/privacy";

// The promotion buttons of the exit dialog: one is picked at random each
// time the dialog opens. Six, because the pick draws from 0 to 5.
struct PromotedGame {
  std::string_view title;
  std::string_view picture;  // "promo0".."promo5", see content/menu/MenuPictures.h
  std::string_view url;
};
inline constexpr std::array<PromotedGame, 6> promotedGames{{
    {"Mega Ramp Racer", "promo0", "https://play.google.com/store/apps/details?id=com.skystunt.ramps"},
    {"Monster Truck Sky", "promo1", "https://play.google.com/store/apps/details?id=com.skystunt.trucks"},
    {"Bike Stunt Tower", "promo2", "https://play.google.com/store/apps/details?id=com.skystunt.bikes"},
    {"Drift City Pro", "promo3", "https://play.google.com/store/apps/details?id=com.skystunt.drift"},
    {"Parking Master 3D", "promo4", "https://play.google.com/store/apps/details?id=com.skystunt.parking"},
    {"Formula Sky Cup", "promo5", "https://play.google.com/store/apps/details?id=com.skystunt.formula"},
}};

// The share sheet of the main menu.
inline constexpr std::string_view shareSubject = "Sky Stunt";
inline constexpr std::string_view shareBody =
    "Jump, flip and race on tracks in the sky! Get Sky Stunt: "
    "https://play.google.com/store/apps/details?id=com.skystunt.game";
inline constexpr std::string_view shareChooserTitle = "Share Via";
// The desktop host has no share chooser: its device backend copies the
// subject and text to the clipboard, and the menu says so with this toast.
// A phone build sets it empty (the chooser is the feedback there).
inline constexpr std::string_view shareDoneToast = "Link copied to the clipboard";

}  // namespace menuSettings
