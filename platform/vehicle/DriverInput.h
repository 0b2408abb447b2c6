#pragma once
// What the player asks of the car this moment, from every device at once.
//   keyboard  Up/W gas, Down/S brake (reverse once stopped), Left/A and
//             Right/D steer, Space handbrake
//   gamepad   TriggerRight or A gas, TriggerLeft or B brake, LeftX steer
//             (dead zone 0.15), X or RightShoulder handbrake
//   screen    the shown driving controls; which ones steer depends on the
//             mobile input type of VehicleSettings
// The strongest request wins for gas and brake; steering adds up, clamped.
namespace sky {

class Engine;

struct DriverInput {
  float throttle = 0;  // 0..1
  float brake = 0;     // 0..1
  float steer = 0;     // -1 (left) .. 1 (right)
  bool handbrake = false;

  static DriverInput fromPlayer(Engine& engine);
};

}  // namespace sky
