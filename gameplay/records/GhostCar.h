#pragma once
// A ghost: a see-through copy of a car that drives a recorded run beside
// the player, from the same start and on the player's run clock. It has no
// collisions, casts no shadow and carries a name plate of its own ("MY
// BEST", "AUTHOR"). Made by spawn(); everything of the car template that
// would act (controller, body, colliders, sounds, scripts) is switched off
// before it wakes.
//
// Tunables: body opacity 0.4; the plate 2.2 m over the car, 0.5 m letters.
#include <string>

#include "platform/core/Component.h"
#include "platform/record/RunRecording.h"

class GhostCar : public sky::Component {
 public:
  static constexpr float kOpacity = 0.4f;

  sky::RunRecording run;
  std::string label;
  // Physics steps of the player's run clock to show the ghost at.
  double clockSteps = 0;

  // The ghost of `run` named `label`, at its start pose; null when the car
  // template is missing. `seeThrough` false gives the replay's stand-in for
  // a car that is gone: solid, with no plate, still acting on nothing.
  static GhostCar* spawn(sky::Engine& engine, sky::RunRecording run, const std::string& label,
                         bool seeThrough = true);
  // Puts the ghost where the run was after `steps` steps of its clock.
  void showAt(double steps);

 protected:
  void lateUpdate() override;
};
