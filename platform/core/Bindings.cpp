/*
 * Keeps the table of component types and runs their operations by name. The registry owns bound
 * types in a map by name and unbound ones in a plain list, while byType_ points into both.
 * callOperation finds the operation through the target's own type info and checks the argument
 * kind before running it.
 */
#include "platform/core/Bindings.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>

#include "platform/core/Component.h"
#include "platform/core/Log.h"

namespace sky {

const char* argKindName(ArgKind k) {
  switch (k) {
    case ArgKind::None: return "no argument";
    case ArgKind::Int: return "an int";
    case ArgKind::Float: return "a float";
    case ArgKind::String: return "a string";
  }
  return "?";
}

const OpInfo* TypeInfo::findOp(std::string_view name) const {
  // Scans in the order of registration, so the first of two operations with the same name wins.
  for (auto& op : ops_)
    if (op.name == name) return &op;
  return nullptr;
}

const FieldInfo* TypeInfo::findField(std::string_view name) const {
  for (auto& f : fields_)
    if (f.name == name) return &f;
  return nullptr;
}

TypeRegistry& TypeRegistry::global() {
  // Built on the first call, so code that registers during static initialisation finds it ready
  // whatever the order.
  static TypeRegistry r;
  return r;
}

TypeInfo& TypeRegistry::add(std::string name, std::type_index type) {
  auto it = byName_.find(name);
  if (it != byName_.end()) {
    // Two registrations under one name is a programming error; keep the first.
    logError("component type '" + name + "' is registered twice");
    return *it->second;
  }
  auto info = std::make_unique<TypeInfo>(name, type);
  // The TypeInfo stays at its heap address when its owner is moved into the map, so this pointer
  // and the returned reference stay valid.
  TypeInfo* raw = info.get();
  byName_.emplace(std::move(name), std::move(info));
  byType_[type] = raw;
  return *raw;
}

const TypeInfo* TypeRegistry::find(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second.get();
}

const TypeInfo* TypeRegistry::find(std::type_index type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

TypeInfo& TypeRegistry::ensure(std::type_index type, std::string_view fallbackName) {
  auto it = byType_.find(type);
  if (it != byType_.end()) return *it->second;
  int status = 0;
  std::string name(fallbackName);
  // The demangled name comes in a malloc buffer that must be freed here; on failure the result is
  // null and fallbackName is kept as it is.
  if (char* d = abi::__cxa_demangle(name.c_str(), nullptr, nullptr, &status)) {
    name = d;
    std::free(d);
  }
  // Unbound types keep out of the by-name table so they never shadow a
  // bound type in the console.
  auto info = std::make_unique<TypeInfo>(name, type);
  TypeInfo* raw = info.get();
  unbound_.push_back(std::move(info));
  byType_[type] = raw;
  return *raw;
}

std::vector<const TypeInfo*> TypeRegistry::all() const {
  std::vector<const TypeInfo*> out;
  for (auto& [k, v] : byName_) out.push_back(v.get());
  return out;
}

bool callOperation(Component& target, std::string_view name, const OpArg& arg) {
  const OpInfo* op = target.typeInfo().findOp(name);
  if (!op) {
    logError(target.describe() + ": no operation named '" + std::string(name) + "'");
    return false;
  }
  // The bound wrappers read the argument with std::get, which throws on another kind. Nothing is
  // converted: an int 1 passed to a float operation is refused.
  if (op->arg != argKindOf(arg)) {
    logError(target.describe() + ": operation '" + op->name + "' takes " + argKindName(op->arg) + ", not " +
             argKindName(argKindOf(arg)));
    return false;
  }
  if (target.isDestroyed()) return false;
  try {
    op->call(target, arg);
  } catch (const std::exception& e) {
    logError(target.describe() + ": exception in '" + op->name + "': " + e.what());
  } catch (...) {
    logError(target.describe() + ": unknown exception in '" + op->name + "'");
  }
  // True means the operation was run, even if it threw.
  return true;
}

}  // namespace sky
