#pragma once
// The profile's choices: the avatar and flag pictures and the names of the
// computer rivals, in one order. A rival index selects the avatar, the flag
// and the name at that position, in the menu's matchmaking card and in the
// race, which must use these lists.
#include <string>
#include <vector>

namespace profileCatalog {

inline constexpr int count = 10;

std::vector<std::string> avatars();
std::vector<std::string> flags();
std::vector<std::string> rivalNames();

}  // namespace profileCatalog
