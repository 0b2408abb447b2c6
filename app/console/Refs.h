#pragma once
// Resolving console references: `Type.field`, `Type.field[i]`, `Type::static`,
// each optionally followed by `/N` steps into the referenced object's
// children (`MenuManager.levels[3]/1/0`).
#include <string>
#include <string_view>

#include "platform/core/Bindings.h"

namespace sky {
class Engine;
class Object;
}  // namespace sky

namespace console {

struct Resolved {
  sky::FieldBox box;          // the field (or list element) itself
  sky::Component* owner = nullptr;  // the live instance; null for statics
  sky::Object* object = nullptr;    // for references: the target after the /N steps
  bool hasChildSteps = false;
};

// Fills `out`; returns an error reason or "".
std::string resolveField(sky::Engine& engine, std::string_view ref, Resolved& out);
// Like resolveField, but the result must name an object (a reference).
std::string resolveObject(sky::Engine& engine, std::string_view ref, sky::Object*& out);
// `Type.op` → the live instance and the operation name.
std::string resolveOperation(sky::Engine& engine, std::string_view ref, sky::Component*& target, std::string& op);

}  // namespace console
