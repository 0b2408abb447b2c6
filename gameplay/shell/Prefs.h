#pragma once
// The game's way to the saved state: reads and writes go straight to the
// engine's preference store (which caches reads), never to a copy.
#include <string>
#include <string_view>

namespace prefs {

int getInt(std::string_view key);
float getFloat(std::string_view key);
std::string getString(std::string_view key);
void setInt(std::string_view key, int value);
void setFloat(std::string_view key, float value);
void setString(std::string_view key, std::string_view value);

}  // namespace prefs
