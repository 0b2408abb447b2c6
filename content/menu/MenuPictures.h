#pragma once
// Every picture name the menu scenes ("MainMenu" and the privacy panel of
// "Splash") use, in one place. Pictures are drawn by the renderer from their
// name; the ones marked "new" are the menu's own and are described here for
// the renderer.
#include <string>
#include <string_view>

namespace menuPictures {

// Backgrounds, panels and shapes.
inline constexpr std::string_view menuBackground = "menu_bg";
inline constexpr std::string_view panel = "panel";
inline constexpr std::string_view popup = "popup";
inline constexpr std::string_view rounded = "rounded";
inline constexpr std::string_view bar = "bar";
inline constexpr std::string_view glow = "glow";
inline constexpr std::string_view ring = "ring";
inline constexpr std::string_view circle = "circle";
inline constexpr std::string_view gradient = "gradient";
// new: the game's logo, "SKY STUNT" in bold italic capitals with a gold
// fill and a dark outline over a stylised ramp and a flying car.
inline constexpr std::string_view logo = "logo";
// new: a vignette that darkens the edges of the screen (transparent centre).
inline constexpr std::string_view vignette = "vignette";

// Icons.
inline constexpr std::string_view coin = "coin";
inline constexpr std::string_view plus = "plus";
inline constexpr std::string_view settings = "settings";
inline constexpr std::string_view close = "close";
inline constexpr std::string_view back = "back";
inline constexpr std::string_view check = "check";
inline constexpr std::string_view lock = "lock";
inline constexpr std::string_view video = "video";
inline constexpr std::string_view play = "play";
inline constexpr std::string_view trophy = "trophy";
inline constexpr std::string_view privacy = "privacy";
inline constexpr std::string_view share = "share";
inline constexpr std::string_view rate = "rate";
inline constexpr std::string_view star = "star";
inline constexpr std::string_view exit = "exit";
inline constexpr std::string_view info = "info";
inline constexpr std::string_view gift = "gift";
inline constexpr std::string_view garage = "garage";
inline constexpr std::string_view profile = "profile";
inline constexpr std::string_view soundOn = "sound_on";
inline constexpr std::string_view soundOff = "sound_off";
inline constexpr std::string_view controlsButtons = "controls_buttons";
inline constexpr std::string_view controlsWheel = "controls_wheel";
inline constexpr std::string_view controlsTilt = "controls_tilt";
inline constexpr std::string_view arrowLeft = "arrow_left";
inline constexpr std::string_view arrowRight = "arrow_right";
inline constexpr std::string_view sun = "sun";
inline constexpr std::string_view moon = "moon";
inline constexpr std::string_view paint = "paint";
inline constexpr std::string_view camera = "camera";
// new: a grid of four rounded squares, for "more games".
inline constexpr std::string_view moreGames = "more_games";

// Modes.
inline constexpr std::string_view modeFree = "mode_free";
inline constexpr std::string_view modeClassic = "mode_classic";
inline constexpr std::string_view modeTimer = "mode_timer";
inline constexpr std::string_view modeRace = "mode_race";
// new: one helmeted driver beside one car (the single-player card).
inline constexpr std::string_view modeSingle = "mode_single";
// new: two cars side by side with a lightning bolt between them (the
// multiplayer card).
inline constexpr std::string_view modeMulti = "mode_multi";
// new: the matchmaking "VS" badge: bold "VS" letters on a red-orange burst.
inline constexpr std::string_view versus = "vs";
// new: a radar sweep (a ring with a bright sector), the search animation
// behind the cycling avatars.
inline constexpr std::string_view search = "search";

// Level grids: the face of an open level (a bright rounded tile with a
// glossy top and room for a big number), the face of a level that a video
// opens once (the same tile darkened, a padlock and a small play-video
// badge), the selection ring around a chosen level and the spare marker
// (a small gold star badge in the top-right corner).
inline constexpr std::string_view levelOpen = "level_open";          // new
inline constexpr std::string_view levelVideo = "level_video";        // new
inline constexpr std::string_view levelHighlight = "level_highlight";  // new: a glowing gold frame
inline constexpr std::string_view levelMarker = "star";

// The exit dialog's promoted games: "promo0".."promo5" (new: a square app
// icon each, a different vehicle silhouette on a different colour: ramp
// car, monster truck, motorbike, drifting car, parked car, formula car).
std::string promo(int index);
// Avatars "avatar0".."avatar9" and flags "flag0".."flag9".
std::string avatar(int index);
std::string flag(int index);

}  // namespace menuPictures
