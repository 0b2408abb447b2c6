/*
 * Writes an analytics event as one JSON line and reads it back. Each parameter carries its type
 * name beside its value, and the reader insists that the two agree. One bad parameter rejects the
 * whole line, so a caller gets a complete event or none.
 */
#include "platform/sdk/AnalyticsEvent.h"

#include <nlohmann/json.hpp>

namespace sky {

const char* AnalyticsParameter::typeName() const {
  // The cases follow the order of the variant's alternatives; reordering those would mislabel
  // saved values.
  switch (value.index()) {
    case 0: return "string";
    case 1: return "int";
    default: return "real";
  }
}

std::string AnalyticsEvent::toJsonLine() const {
  nlohmann::ordered_json params = nlohmann::ordered_json::array();
  // Needs this-> because the local JSON array hides the member of the same name.
  for (const AnalyticsParameter& p : this->params) {
    nlohmann::ordered_json j;
    j["name"] = p.name;
    j["type"] = p.typeName();
    std::visit([&](const auto& v) { j["value"] = v; }, p.value);
    params.push_back(std::move(j));
  }
  nlohmann::ordered_json line;
  line["time"] = time;
  line["name"] = name;
  line["params"] = std::move(params);
  // Replace rather than throw on bytes that are not UTF-8: a name is the
  // game's, but an event must never take the game down.
  return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::optional<AnalyticsEvent> AnalyticsEvent::fromJsonLine(std::string_view text) {
  // With exceptions turned off, malformed text comes back as a discarded value, tested on the next
  // line.
  const auto j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return std::nullopt;
  const auto name = j.find("name");
  const auto time = j.find("time");
  if (name == j.end() || !name->is_string() || time == j.end() || !time->is_number()) return std::nullopt;
  AnalyticsEvent e;
  e.name = name->get<std::string>();
  e.time = time->get<double>();
  // A line without params is still a valid event with no parameters; params of another kind are
  // refused.
  if (const auto params = j.find("params"); params != j.end()) {
    if (!params->is_array()) return std::nullopt;
    for (const auto& p : *params) {
      if (!p.is_object() || !p.contains("name") || !p["name"].is_string() || !p.contains("value")) return std::nullopt;
      AnalyticsParameter out{p["name"].get<std::string>(), std::string()};
      const auto& v = p["value"];
      const std::string type = p.contains("type") && p["type"].is_string() ? p["type"].get<std::string>() : "";
      // A whole number passes as int or real according to its type: 5 marked real becomes 5.0,
      // while 2.5 marked int is refused.
      if (type == "int" && v.is_number_integer()) out.value = v.get<std::int64_t>();
      else if (type == "real" && v.is_number()) out.value = v.get<double>();
      else if (type == "string" && v.is_string()) out.value = v.get<std::string>();
      else return std::nullopt;
      e.params.push_back(std::move(out));
    }
  }
  return e;
}

// Names may repeat; the first match wins. The pointer leads into params, so changing that list can
// invalidate it.
const AnalyticsParameter* AnalyticsEvent::param(std::string_view wanted) const {
  for (const AnalyticsParameter& p : params)
    if (p.name == wanted) return &p;
  return nullptr;
}

}  // namespace sky
