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

// a + b, held at the int limits instead of wrapping: saved counters (cash,
// colours and videos bought, press counters) only ever stop growing, and a
// hostile saved value cannot make the game overflow a signed int.
int saturatingAdd(int a, int b);
// Adds `delta` to the int key `key` with saturatingAdd; returns the value
// written.
int addInt(std::string_view key, int delta);

}  // namespace prefs
