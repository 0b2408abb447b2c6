#pragma once
// Base of every behaviour attached to a scene object.
//
// Lifecycle, in this order (the engine calls the virtuals; never call them
// yourself):
//   1. awake        once: when created on an object that is active in the
//                   hierarchy, or when its object first becomes so. Runs
//                   whether or not the component itself is enabled.
//   2. onEnable     every time it becomes enabled and its object active.
//   3. start        once, before its first fixedUpdate/update, at the start of
//                   the frame after it was enabled.
//   4. fixedUpdate  every physics step, before the physics world steps; the
//                   step's contacts then arrive as onTriggerEnter /
//                   onCollisionEnter, then routines waiting for nextFixedStep
//                   resume.
//   5. update       every frame; then scheduled calls fire, then routines
//                   waiting for time or nextFrame resume.
//   6. lateUpdate   every frame, after all of the above.
//   7. onDisable    when disabled or deactivated, and before onDestroy.
//   8. onDestroy    at the end of the frame it was destroyed in (only if it
//                   had woken).
// Objects and components created while a scene or template is being built
// wake only when the build is complete, so their fields are wired by then.
//
// Scheduled calls (invoke*) name one of the component's bound operations and
// run in game time. They keep running while the object is inactive and end
// with the component. Routines end when the object is deactivated.
// An exception thrown from any callback is logged with the object's name and
// goes no further.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Bindings.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace sky {

class Object;
class Transform;
class Engine;
class Component;

// A physics contact as delivered to both objects' components.
struct Contact {
  Object* other = nullptr;
  std::string otherTag;
  Vec3 point{0, 0, 0};
  Vec3 normal{0, 1, 0};
  float impulse = 0;
};

using RoutineId = unsigned long long;

class Component {
 public:
  using LifelineBase = Component;
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component();

  Object& object() const { return *object_; }
  Transform& transform() const;
  Engine& engine() const;
  const TypeInfo& typeInfo() const { return *type_; }
  const std::string& typeName() const;
  // "<object name> (<Type>)" for messages.
  std::string describe() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  bool isActiveAndEnabled() const;
  bool isDestroyed() const { return destroyed_; }

  void invoke(std::string_view op, float delay);
  void invokeRepeating(std::string_view op, float firstDelay, float period);
  void cancelInvoke(std::string_view op);
  void cancelInvoke();
  bool isInvoking(std::string_view op) const;
  bool isInvoking() const;

  RoutineId startRoutine(Routine routine);
  void stopRoutine(RoutineId id);
  void stopAllRoutines();

  // A widget's text, for tools that print references (text labels override).
  virtual std::optional<std::string> displayText() const { return std::nullopt; }

  const std::shared_ptr<Lifeline>& lifeline() const { return lifeline_; }

 protected:
  virtual void awake() {}
  virtual void onEnable() {}
  virtual void start() {}
  // The base versions only note that a type does not use them, so the frame
  // skips them from then on. Never call Component::update() and friends from
  // an override.
  virtual void fixedUpdate() { usesFixedUpdate_ = false; }
  virtual void update() { usesUpdate_ = false; }
  virtual void lateUpdate() { usesLateUpdate_ = false; }
  virtual void onDisable() {}
  virtual void onDestroy() {}
  virtual void onTriggerEnter(const Contact&) {}
  virtual void onCollisionEnter(const Contact&) {}

 private:
  friend class Object;
  friend class Engine;
  friend class ComponentCalls;

  Object* object_ = nullptr;
  const TypeInfo* type_ = nullptr;
  std::shared_ptr<Lifeline> lifeline_ = std::make_shared<Lifeline>();
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // onEnable ran and onDisable has not yet
  bool destroyed_ = false;
  bool inStartQueue_ = false;
  bool listed_ = false;  // in the engine's list of live components
  bool usesFixedUpdate_ = true;
  bool usesUpdate_ = true;
  bool usesLateUpdate_ = true;
};

}  // namespace sky

#include "platform/core/Object.h"
