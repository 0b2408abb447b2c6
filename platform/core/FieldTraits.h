#pragma once
// How a bound field is read, printed and set from text. Each supported C++
// type maps to a FieldKind and a FieldBox: the field's address plus the few
// functions the console and tools need. Printing rules: integers in decimal,
// reals in shortest round-trip form, true/false, strings as they are, an
// object reference as active/inactive/none, a text widget as its text, a
// list as its length.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace sky {

class Object;
class Component;

enum class FieldKind { Int, Float, Bool, String, Vec3, Color, ObjectRef, ComponentRef, List };

struct FieldBox {
  FieldKind kind = FieldKind::Int;
  void* ptr = nullptr;
  std::string (*format)(void*) = nullptr;
  // Sets the value from text; false when the text does not parse. Null for
  // kinds that cannot be set from text (references, lists).
  bool (*parse)(void*, std::string_view) = nullptr;
  std::size_t (*size)(void*) = nullptr;              // lists only
  FieldBox (*element)(void*, std::size_t) = nullptr;  // lists only
  Object* (*object)(void*) = nullptr;                 // references only

  std::string text() const { return format ? format(ptr) : std::string(); }
};

std::string formatInt(int v);
std::string formatFloat(float v);
bool parseInt(std::string_view s, int& out);
bool parseFloat(std::string_view s, float& out);
bool parseBool(std::string_view s, bool& out);
std::string formatObjectState(const Object* o);
std::string formatComponentRef(Component* c);
Object* objectOfComponent(Component* c);

template <class M>
struct FieldTraits;

template <>
struct FieldTraits<int> {
  static constexpr FieldKind kind = FieldKind::Int;
  static FieldBox box(int* p) {
    FieldBox b;
    b.kind = kind;
    b.ptr = p;
    b.format = [](void* v) { return formatInt(*static_cast<int*>(v)); };
    b.parse = [](void* v, std::string_view s) { return parseInt(s, *static_cast<int*>(v)); };
    return b;
  }
};

template <>
struct FieldTraits<float> {
  static constexpr FieldKind kind = FieldKind::Float;
  static FieldBox box(float* p) {
    FieldBox b;
    b.kind = kind;
    b.ptr = p;
    b.format = [](void* v) { return formatFloat(*static_cast<float*>(v)); };
    b.parse = [](void* v, std::string_view s) { return parseFloat(s, *static_cast<float*>(v)); };
    return b;
  }
};

template <>
struct FieldTraits<bool> {
  static constexpr FieldKind kind = FieldKind::Bool;
  static FieldBox box(bool* p) {
    FieldBox b;
    b.kind = kind;
    b.ptr = p;
    b.format = [](void* v) { return std::string(*static_cast<bool*>(v) ? "true" : "false"); };
    b.parse = [](void* v, std::string_view s) { return parseBool(s, *static_cast<bool*>(v)); };
    return b;
  }
};

template <>
struct FieldTraits<std::string> {
  static constexpr FieldKind kind = FieldKind::String;
  static FieldBox box(std::string* p) {
    FieldBox b;
    b.kind = kind;
    b.ptr = p;
    b.format = [](void* v) { return *static_cast<std::string*>(v); };
    b.parse = [](void* v, std::string_view s) {
      *static_cast<std::string*>(v) = std::string(s);
      return true;
    };
    return b;
  }
};

template <>
struct FieldTraits<Vec3> {
  static constexpr FieldKind kind = FieldKind::Vec3;
  static FieldBox box(Vec3* p);
};

template <>
struct FieldTraits<Color> {
  static constexpr FieldKind kind = FieldKind::Color;
  static FieldBox box(Color* p);
};

template <>
struct FieldTraits<Ref<Object>> {
  static constexpr FieldKind kind = FieldKind::ObjectRef;
  static FieldBox box(Ref<Object>* p);
};

// References to components (widgets, controllers): print the widget's text
// when it has one, otherwise the state of its object.
template <class T>
struct FieldTraits<Ref<T>> {
  static constexpr FieldKind kind = FieldKind::ComponentRef;
  static FieldBox box(Ref<T>* p) {
    FieldBox b;
    b.kind = kind;
    b.ptr = p;
    b.format = [](void* v) { return formatComponentRef(static_cast<Ref<T>*>(v)->get()); };
    b.object = [](void* v) { return objectOfComponent(static_cast<Ref<T>*>(v)->get()); };
    return b;
  }
};

// Shared assets (materials, meshes): printed by name, or "none".
template <class T>
struct FieldTraits<std::shared_ptr<T>> {
  static constexpr FieldKind kind = FieldKind::String;
  static FieldBox box(std::shared_ptr<T>* p) {
    FieldBox b;
    b.kind = kind;
    b.ptr = p;
    b.format = [](void* v) {
      auto& sp = *static_cast<std::shared_ptr<T>*>(v);
      return sp ? std::string(sp->name) : std::string("none");
    };
    return b;
  }
};

template <class E>
struct FieldTraits<std::vector<E>> {
  static constexpr FieldKind kind = FieldKind::List;
  static FieldBox box(std::vector<E>* p) {
    FieldBox b;
    b.kind = kind;
    b.ptr = p;
    b.format = [](void* v) { return formatInt(static_cast<int>(static_cast<std::vector<E>*>(v)->size())); };
    b.size = [](void* v) { return static_cast<std::vector<E>*>(v)->size(); };
    b.element = [](void* v, std::size_t i) { return FieldTraits<E>::box(&(*static_cast<std::vector<E>*>(v))[i]); };
    return b;
  }
};

}  // namespace sky
