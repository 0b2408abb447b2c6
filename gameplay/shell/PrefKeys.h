#pragma once
// Every preference key of the game, and the builders of the composite ones.
// No other file spells a key: take it from here.
//
// Composite keys join a fixed prefix and plain decimal numbers with no
// separator and no leading zeros; a negative number keeps its sign
// ("Purchasedcar1Color-740574275"). Car-level keys take the car index 0..9,
// customization keys the car number 1..10 (car 10 is "10").
// "PurchasedCar" (car owned) and "Purchasedcar" (customization owned) differ
// in the case of one letter, on purpose: both are saved on players' devices.
#include <string>
#include <string_view>

namespace keys {

// Progress and the next level run.
inline constexpr std::string_view LevelComplete = "LevelComplete";
inline constexpr std::string_view LevelCompleteTimer = "LevelCompleteTimer";
inline constexpr std::string_view LevelCompleteMultiPlayer = "LevelCompleteMultiPlayer";
inline constexpr std::string_view CurrentLvl = "CurrentLvl";
inline constexpr std::string_view CurrentLvlTimer = "CurrentLvlTimer";
inline constexpr std::string_view CurrentLvlMultiPlayer = "CurrentLvlMultiPlayer";
inline constexpr std::string_view dummylevel = "dummylevel";
inline constexpr std::string_view levelfromvideo = "levelfromvideo";
inline constexpr std::string_view DayAndNight = "DayAndNight";
inline constexpr std::string_view timer = "timer";

// Mode availability.
inline constexpr std::string_view unlockclassicmode = "unlockclassicmode";
inline constexpr std::string_view unlockchallengemode = "unlockchallengemode";
inline constexpr std::string_view unlockultiplayergemode = "unlockultiplayergemode";

// Cash and cars.
inline constexpr std::string_view TotalCash = "TotalCash";
inline constexpr std::string_view SelectedCar = "SelectedCar";
inline constexpr std::string_view premiumcar = "premiumcar";

// Settings and profile.
inline constexpr std::string_view sound = "sound";
inline constexpr std::string_view carcontrols = "carcontrols";
// 1: the run's HUD shows no speed, nitro, progress or race gauges.
inline constexpr std::string_view HudGaugesHidden = "HudGaugesHidden";
inline constexpr std::string_view Name = "Name";
inline constexpr std::string_view Avatar = "Avatar";
inline constexpr std::string_view Flag = "Flag";

// Menu markers and ad pacing.
inline constexpr std::string_view splash = "splash";
inline constexpr std::string_view policyAccepted = "policyAccepted";
inline constexpr std::string_view on_back_Ad_counter = "on_back_Ad_counter";
inline constexpr std::string_view backmenucount = "backmenucount";
inline constexpr std::string_view backvehiclecount = "backvehiclecount";
inline constexpr std::string_view backlevelscount = "backlevelscount";

// Customization categories: the tag that follows "Purchasedcar" + n.
inline constexpr std::string_view tagSpoiler = "Spoiler";
inline constexpr std::string_view tagWheel = "Wheel";
inline constexpr std::string_view tagExhast = "Exhast";
inline constexpr std::string_view tagNplate = "Nplate";
inline constexpr std::string_view tagCamo = "Camo";
inline constexpr std::string_view tagVenyleColorFul = "VenyleColorFul";
inline constexpr std::string_view tagShadow = "Shadow";
inline constexpr std::string_view tagWindow = "Window";
inline constexpr std::string_view tagColor = "Color";

// Prefixes of the per-car saved choices: prefix + n.
inline constexpr std::string_view selectedColorCar = "selectedColorCar";
inline constexpr std::string_view selectedSpoilerCar = "selectedSpoilerCar";
inline constexpr std::string_view selectedWheelCar = "selectedWheelCar";
inline constexpr std::string_view selectedExhastCar = "selectedExhastCar";
inline constexpr std::string_view selectedNPlateCar = "selectedNPlateCar";
inline constexpr std::string_view selectedCamoCar = "selectedCamoCar";
inline constexpr std::string_view selectedColorFulVenyleCar = "selectedColorFulVenyleCar";
inline constexpr std::string_view selectedshadowCar = "selectedshadowCar";
inline constexpr std::string_view selectedWindowCar = "selectedWindowCar";
inline constexpr std::string_view WhatIsUse = "WhatIsUse";
inline constexpr std::string_view totalcolors = "totalcolors";

// Keys of our own: the options beside the game's two settings. None of the
// game's keys begins with "sky", so these can never meet one.
inline constexpr std::string_view skyGraphics = "skyGraphics";          // int: 0 auto, 1 low, 2 medium, 3 high
inline constexpr std::string_view skyFrameCap = "skyFrameCap";          // int: 30 or 60 fps; missing is 60
inline constexpr std::string_view skyBatterySaver = "skyBatterySaver";  // int: 1 on
inline constexpr std::string_view skyVibrationOff = "skyVibrationOff";  // int: 1 off; missing is on
inline constexpr std::string_view skyTiltZone = "skyTiltZone";          // float: degrees 0..10; missing is 3

// prefix + number, e.g. join("PurchasedCar", 3) == "PurchasedCar3".
std::string join(std::string_view prefix, int number);

// Car-level keys (car index 0..9).
std::string PurchasedCar(int carIndex);
std::string videoforCar(int carIndex);

// "Purchasedcar" + n + tag + item: one customization item owned by car n.
std::string purchasedItem(int carNumber, std::string_view tag, int item);
// "Purchasedcar" + n + "Color" + code: a paint colour owned by car n.
std::string purchasedColor(int carNumber, int colorCode);
// One per-car saved choice: prefix + n ("selectedWheelCar" + 10).
std::string perCar(std::string_view prefix, int carNumber);
// Palette slot q of car n, one channel: channel is 'r', 'g', 'b' or 'a'.
std::string paletteChannel(char channel, int carNumber, int slot);

}  // namespace keys
