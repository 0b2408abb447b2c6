/*
 * Turns a finger resting on the control into one driving input chosen by the role text. The role
 * is looked up again at each use, so a change takes effect at once; update only refreshes the
 * `pressed` field.
 */
#include "platform/input/DriveButton.h"

#include "platform/core/Log.h"
#include "platform/core/Registrar.h"

namespace sky {

namespace {

enum class Role { Gas, Brake, Left, Right, Handbrake, Unknown };

Role roleOf(const std::string& r) {
  if (r == "gas") return Role::Gas;
  if (r == "brake") return Role::Brake;
  if (r == "left") return Role::Left;
  if (r == "right") return Role::Right;
  if (r == "handbrake") return Role::Handbrake;
  return Role::Unknown;
}

}  // namespace

void DriveButton::awake() {
  // A wrong role is only reported; contribute then adds nothing.
  if (roleOf(role) == Role::Unknown)
    logError(describe() + ": role '" + role + "' is not one of gas, brake, left, right, handbrake");
}

// -2 means no finger, so finger id 0 counts as a press.
bool DriveButton::isPressed() const { return fingerOnControl() != -2; }

void DriveButton::update() { pressed = isPressed(); }

void DriveButton::contribute(DrivingControlState& s) const {
  // Read the touches now rather than last frame's `pressed`, so a car
  // stepping before this frame's update still sees the finger.
  if (!isPressed()) return;
  // Assigning rather than adding keeps two buttons of one role at 1.
  switch (roleOf(role)) {
    case Role::Gas: s.gas = 1; break;
    case Role::Brake: s.brake = 1; break;
    case Role::Left: s.left = 1; break;
    case Role::Right: s.right = 1; break;
    case Role::Handbrake: s.handbrake = true; break;
    case Role::Unknown: break;
  }
}

SKY_BIND(DriveButton) {
  b.field("role", &DriveButton::role);
  b.field("pressed", &DriveButton::pressed);
}

}  // namespace sky
