/*
 * Keeps events of all kinds in one list, so a key press and a touch reach Input in the order they
 * were queued, and only once.
 */
#include "app/ui/InputQueue.h"

#include <algorithm>
#include <cmath>

namespace desktop {

void InputQueue::axis(const std::string& name, float value) {
  Pending p{Pending::Axis, name};
  p.value = value;
  pending_.push_back(p);
}

void InputQueue::touch(int finger, sky::Vec2 position, sky::TouchPhase phase) {
  Pending p{Pending::Touch, {}};
  p.finger = finger;
  p.position = position;
  p.phase = phase;
  pending_.push_back(p);
}

void InputQueue::deliver(sky::Input& input) {
  for (const Pending& p : pending_) {
    switch (p.kind) {
      case Pending::Key: input.keyEvent(p.name, p.down); break;
      case Pending::Button: input.buttonEvent(p.name, p.down); break;
      case Pending::Axis: input.axisEvent(p.name, p.value); break;
      case Pending::Touch: input.touchEvent(p.finger, p.position, p.phase); break;
    }
  }
  pending_.clear();
}

// Builds a unit vector: 0.6 gives (0.6, 0, -0.8). The max keeps the root real when `sideways` goes
// past 1 or -1.
void InputQueue::tilt(sky::Input& input, float sideways) {
  input.tiltEvent(sky::Vec3(sideways, 0, -std::sqrt(std::max(0.0f, 1 - sideways * sideways))));
}

}  // namespace desktop
