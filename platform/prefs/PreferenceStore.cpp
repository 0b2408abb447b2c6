#include "platform/prefs/PreferenceStore.h"

#include "platform/core/Log.h"

namespace sky {
namespace {

// Every key has one type in the game, so a mismatch is a bug in a caller:
// worth a warning, never worth stopping play.
void warnTypeMismatch(std::string_view key, PrefType stored, PrefType asked) {
  std::string message = "preferences: key \"";
  message += key;
  message += "\" is stored as ";
  message += prefTypeName(stored);
  message += " but was read as ";
  message += prefTypeName(asked);
  message += "; reading the missing value instead";
  logWarning(message);
}

}  // namespace

// The value of `key` if it is stored as T, else null (with a warning the
// first time it is found stored with another type).
template <typename T>
const T* PreferenceStore::findTyped(std::string_view key, PrefType asked) {
  const PrefValue* value = find(key);
  if (value == nullptr) return nullptr;
  if (const T* typed = std::get_if<T>(value)) return typed;
  if (warnedKeys_.emplace(key).second) warnTypeMismatch(key, prefTypeOf(*value), asked);
  return nullptr;
}

std::int32_t PreferenceStore::getInt(std::string_view key) {
  const auto* value = findTyped<std::int32_t>(key, PrefType::Int);
  return value ? *value : 0;
}

float PreferenceStore::getFloat(std::string_view key) {
  const auto* value = findTyped<float>(key, PrefType::Float);
  return value ? *value : 0.0f;
}

std::string PreferenceStore::getString(std::string_view key) {
  const auto* value = findTyped<std::string>(key, PrefType::String);
  return value ? *value : std::string();
}

}  // namespace sky
