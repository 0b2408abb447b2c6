#pragma once
// Lets the computer driver drive the player's car along the level's path
// (for QA, the sweep and demos). It puts the vehicle kit's AIDriver on the
// car, fed with the level's waypoints, and gets the car back on the track
// when it falls (into a "Crash" or "WaterTriggerF" volume, or far below the
// track), lies on its side or roof, or is stuck:
// - in a level run (GameManager), through the game's own rescue: after a
//   fall it lets the run fail, then takes the revive of the fail popup as
//   if its video had been watched (back to the last checkpoint); on its
//   side, stuck, or a fall that raised no fail (a second crash), it presses
//   the HUD respawn;
// - elsewhere (the LevelPlay QA scene), on its own: a checkpoint moves the
//   respawn pose to its first child, and a rescue puts the car there.
// The finish line ends the drive. It also remembers every trigger the car
// has entered (for `drive TAG`).
//
// It times the rolling tyres: when one would be on the car's line as the
// car gets there, it eases off so the tyre rolls past first.
// Before every kicker it plans the speed this car needs at the lip (see
// planJumps): enough to land well onto the landing deck, not so much that
// it lands near its end, reached early enough for the car's acceleration.
//
// Tunables: `targetSpeed`, `cornerSpeed` (km/h), `steer` (drive, or only
// watch the triggers); a rescue for a car upset or stuck after 3 s, and
// the HUD respawn when no fail popup came 6 s after a fall. State:
// `respawns` (every rescue), `finished`, `laps`.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/KeptComponent.h"

namespace sky {
class AIDriver;
class CarController;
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
  void update() override;
  void onTriggerEnter(const sky::Contact& c) override;

 private:
  enum class Rescue { None, AwaitFail, Reviving };
  void attach();
  void configure(sky::AIDriver& ai);
  void planJumps(sky::AIDriver& ai);
  // The cruise that lets the tyres ahead roll past before the car crosses
  // their line (km/h).
  float cruiseForTyres(float carAlong, float speedNow) const;
  // The car has left the track: rescue it by the rules of where it is.
  void fallen();
  bool inLevelRun() const;
  void resumeDriving();
  void pressHudRespawn();
  // The car's driver and controller, looked up once rather than every step.
  sky::AIDriver* driver();
  sky::CarController* controller();
  sky::KeptComponent<sky::AIDriver> driver_;
  sky::KeptComponent<sky::CarController> controller_;
  Rescue rescue_ = Rescue::None;
  float rescueWait_ = 0;  // unscaled seconds in the current rescue step
  float upsetFor_ = 0, stuckFor_ = 0;
  sky::Ref<TrackLevel> level_;
  sky::Vec3 respawnPos_{0, 0, 0};
  sky::Quat respawnRot_{1, 0, 0, 0};
  bool haveRespawn_ = false;
  float lowestDeck_ = 0;
  int pendingRespawn_ = -1;  // physics steps until the queued respawn
  // The rolling tyres of the level, watched frame by frame for their pace.
  struct Tyre {
    sky::Ref<sky::Object> object;
    float along = 0;      // where its line crosses the path (m)
    float lastX = 0;
    float velocity = 0;   // world x per game second
    float from = 0, to = 0;  // world x bounds of its shuttle
  };
  std::vector<Tyre> tyres_;
};

// Puts an Autopilot on the player's car (the object tagged "Player" with a
// CarController), or switches it off. Null when there is no player car.
Autopilot* setAutopilot(sky::Engine& engine, bool on);
// Keeps the autopilot on every player car that appears from now on
// (the --autopilot flag).
void keepAutopilotOn(sky::Engine& engine, bool on);

}  // namespace content
