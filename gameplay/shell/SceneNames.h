/*
 * Names the scenes that the splash code compares with and loads.
 */
#pragma once
#include <string_view>

namespace scenes {

inline constexpr std::string_view Splash = "Splash";
inline constexpr std::string_view MainMenu = "MainMenu";
inline constexpr std::string_view GamePlay = "GamePlay";

}  // namespace scenes
