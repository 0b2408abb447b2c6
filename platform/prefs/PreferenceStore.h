#pragma once
// The saved state: a map from text keys to one int, float or string each.
// A key never written reads 0, 0.0f or "". A key has one type: reading it as
// another type gives the missing value and logs a warning, once per key for
// the life of the store (a key read every frame would flood the log). Every write is
// visible to the next read and durable before the call returns.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <variant>
#include <vector>

namespace sky {

using PrefValue = std::variant<std::int32_t, float, std::string>;

enum class PrefType { Int = 0, Float = 1, String = 2 };

inline PrefType prefTypeOf(const PrefValue& v) { return static_cast<PrefType>(v.index()); }

// "int", "float" or "string", for log messages and the console.
inline std::string_view prefTypeName(PrefType t) {
  switch (t) {
    case PrefType::Int: return "int";
    case PrefType::Float: return "float";
    case PrefType::String: return "string";
  }
  return "unknown";
}

class PreferenceStore {
 public:
  virtual ~PreferenceStore() = default;

  std::int32_t getInt(std::string_view key);
  float getFloat(std::string_view key);
  std::string getString(std::string_view key);

  void setInt(std::string_view key, std::int32_t value) { write(key, PrefValue(value)); }
  void setFloat(std::string_view key, float value) { write(key, PrefValue(value)); }
  void setString(std::string_view key, std::string_view value) { write(key, PrefValue(std::string(value))); }

  // The stored value with its type, or null for a missing key. The pointer
  // stays valid until the next write to this store.
  virtual const PrefValue* find(std::string_view key) = 0;
  // Writing a key with another type replaces the old value and type.
  virtual void write(std::string_view key, PrefValue value) = 0;
  // Every key with its value, sorted by key.
  virtual std::vector<std::pair<std::string, PrefValue>> all() = 0;

 private:
  template <typename T>
  const T* findTyped(std::string_view key, PrefType asked);
  std::unordered_set<std::string> warnedKeys_;  // read with the wrong type, already logged
};

}  // namespace sky
