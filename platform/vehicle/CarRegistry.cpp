/*
 * Keeps one engine's cars sorted by the serials of their objects, without duplicates, so readers
 * see the same order however the cars were added.
 */
#include "platform/vehicle/CarRegistry.h"

#include <algorithm>

#include "platform/vehicle/CarController.h"

namespace sky {

CarRegistry& CarRegistry::of(Engine& engine) {
  if (auto* r = engine.system<CarRegistry>()) return *r;
  return engine.addSystem<CarRegistry>();
}

void CarRegistry::add(CarController& car) {
  // Checked by pointer first, because the sorted insert below would accept the same car twice.
  if (std::find(cars_.begin(), cars_.end(), &car) != cars_.end()) return;
  const auto at = std::upper_bound(cars_.begin(), cars_.end(), &car, [](const CarController* a, const CarController* b) {
    return a->object().serial() < b->object().serial();
  });
  cars_.insert(at, &car);
}

void CarRegistry::remove(CarController& car) { std::erase(cars_, &car); }

}  // namespace sky
