#pragma once
// A scene object: name, tag, active flag, transform, components. Objects are
// owned by the engine (per scene, or by the keep-alive set) and are created
// through Engine::createObject or by instantiating a template.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Transform.h"

namespace sky {

class Engine;

class Object {
 public:
  using LifelineBase = Object;
  Object(Engine& engine, std::string name);
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  ~Object();

  Engine& engine() const { return engine_; }
  // Rises with every object made: orders objects by creation without a
  // walk of the scene.
  std::uint64_t serial() const { return serial_; }
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  int layer() const { return layer_; }
  void setLayer(int layer) { layer_ = layer; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Activation wakes and enables the components of the whole subtree that
  // become active; deactivation disables them and stops their routines.
  void setActive(bool active);
  bool isDestroyed() const { return destroyed_; }
  bool keepAlive() const { return keepAlive_; }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Object* parent() const;
  Object* child(int index) const;
  int childCount() const { return transform_.childCount(); }
  void setParent(Object* parent, bool worldPositionStays = true);

  template <class T, class... Args>
  T* addComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    attach(std::move(owned), typeid(T), typeid(T).name());
    return raw;
  }
  // Adds a component by its bound type name; null (and a message) if unknown.
  Component* addComponent(std::string_view typeName);

  template <class T>
  T* getComponent() const {
    for (auto& c : components_)
      if (!c->destroyed_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  Component* getComponent(std::string_view typeName) const;
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = getComponent<T>()) return t;
    for (Transform* ch : transform_.children())
      if (auto* t = ch->object().template getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    collect<T>(out, includeInactive);
    return out;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Finds a descendant by name ("a/b/c" walks a path), depth first.
  Object* find(std::string_view path) const;

  const std::shared_ptr<Lifeline>& lifeline() const { return lifeline_; }

  // Engine internals.
  void onParentChanged();

 private:
  friend class Engine;
  friend class Component;

  void attach(std::unique_ptr<Component> c, const std::type_info& type, const char* fallbackName);
  void refreshActive(bool parentActive);
  template <class T>
  void collect(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (auto& c : components_)
      if (!c->destroyed_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (Transform* ch : transform_.children()) ch->object().template collect<T>(out, includeInactive);
  }

  Engine& engine_;
  std::uint64_t serial_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyed_ = false;
  bool keepAlive_ = false;
  // An instance of a pooled template: the pool it goes back to when
  // destroyed, and whether it sits there now.
  std::vector<Object*>* pool_ = nullptr;
  bool idle_ = false;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  std::shared_ptr<Lifeline> lifeline_ = std::make_shared<Lifeline>();
};

}  // namespace sky

#include "platform/core/Registrar.h"
