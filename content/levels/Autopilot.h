#pragma once
// Lets the computer driver drive the player's car along the level's path
// (for QA, the sweep and demos). It puts the vehicle kit's AIDriver on the
// car, fed with the level's waypoints, and handles what the level run would:
// a checkpoint moves the respawn pose to its first child; a fall into a
// "Crash" or "WaterTriggerF" volume (or far below the track) puts the car
// back there; the finish line ends the drive. It also remembers every
// trigger the car has entered (for `drive TAG`).
//
// Tunables: `targetSpeed`, `cornerSpeed` (km/h), `steer` (drive, or only
// watch the triggers). State: `respawns`, `finished`, `laps`.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"

namespace sky {
class AIDriver;
}

namespace content {

class TrackLevel;

class Autopilot : public sky::Component {
 public:
  float targetSpeed = 100;
  float cornerSpeed = 65;
  bool steer = true;

  int respawns = 0;
  bool finished = false;
  int laps = 0;
  std::vector<sky::Ref<sky::Object>> touched;

  bool hasTouched(const sky::Object* o) const;
  // Back to the last checkpoint (or the start), at rest.
  void respawn();
  void setSteering(bool on);

 protected:
  void onEnable() override;
  void onDisable() override;
  void fixedUpdate() override;
  void onTriggerEnter(const sky::Contact& c) override;

 private:
  void attach();
  void configure(sky::AIDriver& ai);
  sky::Ref<TrackLevel> level_;
  sky::Vec3 respawnPos_{0, 0, 0};
  sky::Quat respawnRot_{1, 0, 0, 0};
  bool haveRespawn_ = false;
  float lowestDeck_ = 0;
  int pendingRespawn_ = -1;  // physics steps until the queued respawn
};

// Puts an Autopilot on the player's car (the object tagged "Player" with a
// CarController), or switches it off. Null when there is no player car.
Autopilot* setAutopilot(sky::Engine& engine, bool on);
// Keeps the autopilot on every player car that appears from now on
// (the --autopilot flag).
void keepAutopilotOn(sky::Engine& engine, bool on);

}  // namespace content
