#pragma once
// Resolving console references. A REF is one of
//   Type.field, Type.field[i], Type::static   the first live instance of Type
//   /Scene/Name/Name[i]/...                   an object by its path of names
//   OBJ:Type.field, OBJ:Type.field[i]         the component Type on object OBJ
// each optionally followed by `/N` steps into the referenced object's
// children (`MenuManager.levels[3]/1/0`). OBJ is a path or any REF that
// names an object (`GameManager.playerCarfff:Car_Manager.camo_number`).
//
// A path starts with the active scene's name, or with `KeepAlive` for the
// objects kept across scene loads; `Name[i]` is the i-th (from 0) child of
// that name, `Name` the first. Paths reach inactive objects too.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Bindings.h"

namespace sky {
class Engine;
class Object;
}  // namespace sky

namespace console {

// The first path segment of the objects kept alive across scene loads.
inline constexpr std::string_view kKeepAliveRoot = "KeepAlive";

struct Resolved {
  sky::FieldBox box;          // the field (or list element) itself; empty for a plain path
  sky::Component* owner = nullptr;  // the live instance; null for statics
  sky::Object* object = nullptr;    // for references: the target after the /N steps
  bool hasChildSteps = false;       // the REF names an object rather than a field's value
};

// Fills `out`; returns an error reason or "".
std::string resolveField(sky::Engine& engine, std::string_view ref, Resolved& out);
// Like resolveField, but the result must name an object (a reference or a path).
std::string resolveObject(sky::Engine& engine, std::string_view ref, sky::Object*& out);
// `Type.op` or `OBJ:Type.op` → the live instance and the operation name.
std::string resolveOperation(sky::Engine& engine, std::string_view ref, sky::Component*& target, std::string& op);

// The path of a live object, in the form a REF takes.
std::string objectPath(const sky::Object& object);
// Every live instance of a component type, or (when `name` is no type) every
// object of that name, in the engine's order; an error when there is none.
std::string findObjects(sky::Engine& engine, std::string_view name, std::vector<sky::Object*>& out);

}  // namespace console
