/*
 * Passes a component's requests on to its object and to the engine, which holds the scheduled
 * calls and routines. These calls go through object_, and describe also needs type_; both start
 * null, so none of them may be used in a component's constructor.
 */
#include "platform/core/Component.h"

#include "platform/core/Engine.h"

namespace sky {

// The lifeline is shared and can outlive the component; clearing its target tells the remaining
// holders that the component is gone.
Component::~Component() { lifeline_->target = nullptr; }

Transform& Component::transform() const { return object_->transform(); }
Engine& Component::engine() const { return object_->engine(); }
const std::string& Component::typeName() const { return type_->name(); }

std::string Component::describe() const { return object_->name() + " (" + type_->name() + ")"; }

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled || destroyed_) return;
  // Stored before the engine is told, because componentEnabledChanged reads the flag to choose
  // between enable and disable.
  enabled_ = enabled;
  engine().componentEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroyed_ && object_->activeInHierarchy();
}

void Component::invoke(std::string_view op, float delay) { engine().schedule(*this, op, delay, 0, false); }
void Component::invokeRepeating(std::string_view op, float firstDelay, float period) {
  engine().schedule(*this, op, firstDelay, period, true);
}
void Component::cancelInvoke(std::string_view op) { engine().cancelScheduled(*this, op); }
void Component::cancelInvoke() { engine().cancelScheduled(*this); }
bool Component::isInvoking(std::string_view op) const { return engine().isScheduled(*this, op); }
bool Component::isInvoking() const { return engine().isScheduled(*this); }

RoutineId Component::startRoutine(Routine routine) { return engine().startRoutine(*this, std::move(routine)); }
void Component::stopRoutine(RoutineId id) { engine().stopRoutine(*this, id); }
void Component::stopAllRoutines() { engine().stopRoutines(*this); }

}  // namespace sky
