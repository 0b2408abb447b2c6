#pragma once
// Ref<T>: a reference to a scene object or component that reads as null once
// its target is destroyed. Fields that point into a scene use it, so a
// controller that outlives its target (a static `instance` across a scene
// load, a panel destroyed by another route) sees "none" instead of a
// dangling pointer.
#include <memory>

namespace sky {

// One per object and per component; `target` is cleared when it is destroyed.
struct Lifeline {
  void* target = nullptr;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) : line_(p ? p->lifeline() : nullptr) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : Ref(other.get()) {}

  T* get() const { return line_ && line_->target ? static_cast<T*>(static_cast<typename T::LifelineBase*>(line_->target)) : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }

 private:
  std::shared_ptr<Lifeline> line_;
};

}  // namespace sky
