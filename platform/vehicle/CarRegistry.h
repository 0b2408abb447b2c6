#pragma once
// The car controllers of one engine that have woken and not yet gone, kept
// as they come and go so that finding the player's car is a look at a
// handful of cars rather than a search of every object in the scene (the
// autopilot and the console ask for it every frame). Created on first use;
// it lasts across scene loads.
#include <vector>

#include "platform/core/Engine.h"

namespace sky {

class CarController;

class CarRegistry : public EngineSystem {
 public:
  // Do not call it for the first time from inside another system's callback.
  static CarRegistry& of(Engine& engine);
  // Null when no car has ever woken in `engine`.
  static CarRegistry* find(const Engine& engine) { return engine.system<CarRegistry>(); }

  void add(CarController& car);
  void remove(CarController& car);
  // In the order the cars' objects were made: the order a walk of the scene
  // meets them in.
  const std::vector<CarController*>& cars() const { return cars_; }

 private:
  std::vector<CarController*> cars_;
};

}  // namespace sky
