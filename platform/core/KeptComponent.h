#pragma once
// The first component of type T on an object, looked up once and kept for
// as long as both the object and the component live: for lookups that run
// every frame on the same few objects (a HUD reading its widgets, a
// surface scrolling its own renderer). It answers as getComponent<T> does:
// components are only ever appended, so the one found stays the first of
// its type until it is destroyed, and then it is looked up again.
#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace sky {

template <class T>
class KeptComponent {
 public:
  T* of(Object* o) {
    if (!o) return nullptr;
    if (on_.get() != o || !found_) {
      on_ = o;
      found_ = o->getComponent<T>();
    }
    return found_.get();
  }

 private:
  Ref<Object> on_;
  Ref<T> found_;
};

}  // namespace sky
