#pragma once
// What every format manager does at its first run, and how it names its
// held ad for the console. The singleton rule: the first manager of a class
// to claim keeps its static `Instance`; a later copy destroys its scene
// object. Test-ad builds replace every unit id by the format's published
// test id.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/sdk/AdTypes.h"

template <class Manager>
bool claimAdManagerInstance(sky::Component& component) {
  auto& self = static_cast<Manager&>(component);
  if (!Manager::Instance) Manager::Instance = &self;
  if (Manager::Instance.get() == &self) return true;
  self.engine().destroy(&self.object());
  return false;
}

// False when this copy lost the claim (it is on its way out).
bool adManagerFirstRun(sky::Component& self, bool (*claim)(sky::Component&), std::vector<std::string>& unitIds,
                       sky::AdFormat format);

// "<field> <state>", or "<field> none" when nothing is held.
template <class Held>
std::string heldAdText(const char* field, const std::shared_ptr<Held>& held) {
  return std::string(field) + " " + (held ? held->describe() : "none");
}
