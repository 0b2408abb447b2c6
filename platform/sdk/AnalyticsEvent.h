#pragma once
// One analytics event as the analytics stand-in records it: the unscaled
// engine time it was logged at (seconds since launch), its name and its
// named parameters, each a string, an integer or a real. Saved as one JSON
// line:
//   {"time":2.25,"name":"level_","params":[{"name":"level_status","type":"string","value":"win"},
//    {"name":"level_number","type":"int","value":5}]}
// Parameters keep their order.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace sky {

struct AnalyticsParameter {
  std::string name;
  std::variant<std::string, std::int64_t, double> value;

  const char* typeName() const;  // "string", "int", "real"
  const std::string* asString() const { return std::get_if<std::string>(&value); }
  const std::int64_t* asInt() const { return std::get_if<std::int64_t>(&value); }
};

class AnalyticsEvent {
 public:
  double time = 0;
  std::string name;
  std::vector<AnalyticsParameter> params;

  std::string toJsonLine() const;
  // None for a line that is not an event of this shape.
  static std::optional<AnalyticsEvent> fromJsonLine(std::string_view line);
  const AnalyticsParameter* param(std::string_view name) const;
};

}  // namespace sky
