#pragma once
// The garage's name plates (the list `Names` of the garage controller
// `store_final`): the profile and the menu write the player's name on all of
// them. Reached through the bindings registry, by type and field name, so the
// menu does not depend on the garage's code: whatever the list holds (text
// labels or 3D name plates), each referenced object's text is set.
#include <string>
#include <string_view>

namespace sky {
class Component;
class Engine;
}  // namespace sky

namespace garagePlates {

inline constexpr std::string_view garageType = "store_final";
inline constexpr std::string_view namesField = "Names";

// The bound type the plates are looked up on: garageType, unless a test
// stands in a garage of its own for the guard's lifetime.
std::string_view garageTypeInUse();
class GarageTypeOverride {
 public:
  explicit GarageTypeOverride(std::string typeName);
  ~GarageTypeOverride();
  GarageTypeOverride(const GarageTypeOverride&) = delete;
  GarageTypeOverride& operator=(const GarageTypeOverride&) = delete;

 private:
  std::string previous_;
};

// Writes `name` on every plate of the live garage controller (of type
// garageTypeInUse()); nothing when there is none. Returns how many plates were written.
int showName(sky::Engine& engine, const std::string& name);
// The same on one component's list field `field`.
int showNameOn(sky::Component& owner, std::string_view field, const std::string& name);

}  // namespace garagePlates
