/*
 * Registers a component type during static initialisation, then runs its bind function on the new
 * entry.
 */
#pragma once
// Static registration of a component type's bindings (see Bindings.h).
#include "platform/core/Bindings.h"
#include "platform/core/Object.h"

namespace sky {

template <class T>
struct TypeRegistrar {
  TypeRegistrar(const char* name, void (*bind)(Binder<T>&)) {
    TypeInfo& info = TypeRegistry::global().add(name, typeid(T));
    // Only default-constructible types get a factory, as creation by name has no arguments to
    // pass.
    if constexpr (std::is_default_constructible_v<T>) {
      info.setFactory([](Object& o) -> Component* { return o.template addComponent<T>(); });
    }
    Binder<T> b(info);
    bind(b);
  }
};

}  // namespace sky

// The bind function is declared first so the registrar can take its address; the body follows the
// macro.
#define SKY_BIND(Type)                                                                      \
  static void skyBind_##Type(::sky::Binder<Type>& b);                                       \
  [[maybe_unused]] static const ::sky::TypeRegistrar<Type> skyRegistrar_##Type(#Type, &skyBind_##Type); \
  static void skyBind_##Type([[maybe_unused]] ::sky::Binder<Type>& b)
