/*
 * Forwards typed reads and writes to the preference store of the current engine, which must
 * therefore exist before any call here. addInt combines a read, a clamped addition and a write.
 */
#include "shell/Prefs.h"

#include <limits>

#include "platform/core/Engine.h"
#include "platform/prefs/PreferenceStore.h"

namespace prefs {

int getInt(std::string_view key) { return sky::Engine::current().prefs().getInt(key); }
float getFloat(std::string_view key) { return sky::Engine::current().prefs().getFloat(key); }
std::string getString(std::string_view key) { return sky::Engine::current().prefs().getString(key); }
void setInt(std::string_view key, int value) { sky::Engine::current().prefs().setInt(key, value); }
void setFloat(std::string_view key, float value) { sky::Engine::current().prefs().setFloat(key, value); }
void setString(std::string_view key, std::string_view value) { sky::Engine::current().prefs().setString(key, value); }

int saturatingAdd(int a, int b) {
  int sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  // A sum overflows only when both operands have the same sign, so the sign of b tells which limit
  // was passed: max + 1 gives max, min + -1 gives min.
  return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

int addInt(std::string_view key, int delta) {
  const int value = saturatingAdd(getInt(key), delta);
  setInt(key, value);
  return value;
}

}  // namespace prefs
