#pragma once
// The bindings registry: every component type declares once, under its exact
// name, the operations it offers (no argument, one int, one float or one
// string) and its fields; statics are declared the same way. Three clients
// read it: UI controls wired to an operation by name, scheduled calls by
// name, and the console.
//
//   SKY_BIND(Splash) {
//     b.op("loadingnum", &Splash::loadingnum);
//     b.field("num", &Splash::num);
//     b.staticField("loadingHome", &GameManager::loadingHome);
//   }
//
// Calling an operation by a wrong name or with the wrong kind of argument
// logs a message naming the object and does nothing.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <type_traits>
#include <string>
#include <string_view>
#include <typeindex>
#include <variant>
#include <vector>

#include "platform/core/FieldTraits.h"

namespace sky {

class Component;
class Object;

// The argument of an operation: none, one int, one float or one string.
using OpArg = std::variant<std::monostate, int, float, std::string>;
enum class ArgKind { None = 0, Int = 1, Float = 2, String = 3 };
const char* argKindName(ArgKind k);
inline ArgKind argKindOf(const OpArg& a) { return static_cast<ArgKind>(a.index()); }

struct OpInfo {
  std::string name;
  ArgKind arg = ArgKind::None;
  std::function<void(Component&, const OpArg&)> call;
};

// A field or static. `self` is the component for a field, null for a static.
struct FieldInfo {
  std::string name;
  FieldKind kind = FieldKind::Int;
  bool isStatic = false;
  std::function<FieldBox(Component*)> box;
};

class TypeInfo {
 public:
  TypeInfo(std::string name, std::type_index type) : name_(std::move(name)), type_(type) {}
  const std::string& name() const { return name_; }
  std::type_index type() const { return type_; }

  const OpInfo* findOp(std::string_view name) const;
  const FieldInfo* findField(std::string_view name) const;  // fields and statics
  const std::vector<OpInfo>& ops() const { return ops_; }
  const std::vector<FieldInfo>& fields() const { return fields_; }

  // Creates this component on `object` (types with a default constructor).
  Component* create(Object& object) const { return factory_ ? factory_(object) : nullptr; }

  void addOp(OpInfo op) { ops_.push_back(std::move(op)); }
  void addField(FieldInfo f) { fields_.push_back(std::move(f)); }
  void setFactory(std::function<Component*(Object&)> f) { factory_ = std::move(f); }

 private:
  std::string name_;
  std::type_index type_;
  std::vector<OpInfo> ops_;
  std::vector<FieldInfo> fields_;
  std::function<Component*(Object&)> factory_;
};

class TypeRegistry {
 public:
  static TypeRegistry& global();
  TypeInfo& add(std::string name, std::type_index type);
  const TypeInfo* find(std::string_view name) const;
  const TypeInfo* find(std::type_index type) const;
  // Type info for a C++ type that was never bound: a bare entry with its
  // C++ name, so lifecycle and scheduling still work in tests.
  TypeInfo& ensure(std::type_index type, std::string_view fallbackName);
  std::vector<const TypeInfo*> all() const;

 private:
  std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> byName_;
  std::map<std::type_index, TypeInfo*> byType_;
  std::vector<std::unique_ptr<TypeInfo>> unbound_;
};

// Calls `name` on `target` with `arg`; logs and returns false on a wrong name
// or argument kind. Exceptions from the operation are logged, never rethrown.
bool callOperation(Component& target, std::string_view name, const OpArg& arg = {});

template <class T>
class Binder {
 public:
  explicit Binder(TypeInfo& info) : info_(info) {}

  // Operations and fields may be declared on T or on a base class of T.
  template <class C>
  void op(std::string name, void (C::*fn)()) {
    static_assert(std::is_base_of_v<C, T>);
    info_.addOp({std::move(name), ArgKind::None, [fn](Component& c, const OpArg&) { (static_cast<T&>(c).*fn)(); }});
  }
  template <class C>
  void op(std::string name, void (C::*fn)(int)) {
    static_assert(std::is_base_of_v<C, T>);
    info_.addOp({std::move(name), ArgKind::Int,
                 [fn](Component& c, const OpArg& a) { (static_cast<T&>(c).*fn)(std::get<int>(a)); }});
  }
  template <class C>
  void op(std::string name, void (C::*fn)(float)) {
    static_assert(std::is_base_of_v<C, T>);
    info_.addOp({std::move(name), ArgKind::Float,
                 [fn](Component& c, const OpArg& a) { (static_cast<T&>(c).*fn)(std::get<float>(a)); }});
  }
  template <class C>
  void op(std::string name, void (C::*fn)(std::string)) {
    static_assert(std::is_base_of_v<C, T>);
    info_.addOp({std::move(name), ArgKind::String,
                 [fn](Component& c, const OpArg& a) { (static_cast<T&>(c).*fn)(std::get<std::string>(a)); }});
  }
  template <class C>
  void op(std::string name, void (C::*fn)(const std::string&)) {
    static_assert(std::is_base_of_v<C, T>);
    info_.addOp({std::move(name), ArgKind::String,
                 [fn](Component& c, const OpArg& a) { (static_cast<T&>(c).*fn)(std::get<std::string>(a)); }});
  }

  template <class M, class C>
  void field(std::string name, M C::*member) {
    static_assert(std::is_base_of_v<C, T>);
    info_.addField({std::move(name), FieldTraits<M>::kind, false, [member](Component* c) {
                      return FieldTraits<M>::box(&(static_cast<T*>(c)->*member));
                    }});
  }
  template <class M>
  void staticField(std::string name, M* variable) {
    info_.addField({std::move(name), FieldTraits<M>::kind, true,
                    [variable](Component*) { return FieldTraits<M>::box(variable); }});
  }

 private:
  TypeInfo& info_;
};

}  // namespace sky

