#pragma once
// The driving gauges of the run's HUD: a speedometer, a nitro gauge, a
// progress line from the start to the finish with the checkpoints marked
// and the car's place on it, and in a race the player's position and the
// gap to the rival. It reads the run (the player's car, the level's path,
// the rival car) and writes the widgets; it changes nothing of the game.
// A player who wants the bare screen hides the gauges with the HUD switch
// (the "HudGaugesHidden" preference, 1 hidden); the switch is read every
// frame, so a change in the pause panel shows on resume.
//
// While the objective bar holds the bottom of the screen (a race keeps it
// up), the speedometer stands just above it.
//
// Tunables: fullScaleSpeed (km/h at which the speed bar is full),
// kObjectiveBarRoom (canvas units the speedometer rises over the bar).
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/KeptComponent.h"

namespace sky {
class FollowCamera;
class Image;
class Text;
class UiRect;
}  // namespace sky

class NosHolder;

namespace content {

class TrackLevel;

class RunGauges : public sky::Component {
 public:
  float fullScaleSpeed = 260;

  sky::Ref<sky::Object> gauges;        // the root of every gauge, hidden by the switch
  sky::Ref<sky::Object> speedometer;   // the speed and nitro box at the bottom centre
  sky::Ref<sky::Text> speedText;
  sky::Ref<sky::Image> speedFill;
  sky::Ref<sky::Image> nitroFill;
  sky::Ref<sky::Object> nitroGlow;     // shown while nitro burns
  sky::Ref<sky::Object> progressBox;   // hidden where a level has no start-to-finish path
  sky::Ref<sky::Image> progressFill;
  sky::Ref<sky::Object> progressCar;   // the car's marker, moved along the line
  std::vector<sky::Ref<sky::Object>> checkpointMarks;  // ticks on the line; the first N are used
  sky::Ref<sky::Text> remainingText;
  sky::Ref<sky::Object> raceBox;       // shown in a race only
  sky::Ref<sky::Text> positionText;
  sky::Ref<sky::Text> gapText;
  sky::Ref<sky::Object> switchOn, switchOff;  // the HUD switch's two faces

  // What the gauges show, for QA and tests.
  float shownSpeed = 0;      // km/h
  float shownNitro = 0;      // 0..1
  float shownProgress = 0;   // 0..1 of the path
  int shownPosition = 0;     // 1 or 2 in a race, else 0
  float shownGap = 0;        // metres ahead of the rival (negative: behind)
  std::vector<float> checkpointFractions;

  // Bound to the HUD switch.
  void toggleGauges();
  static bool gaugesHidden();

 protected:
  void update() override;

 private:
  void placeCheckpoints(const TrackLevel& level);
  // Whether the gauges are hidden, read once a frame.
  bool applySwitch();
  TrackLevel* runLevel();
  sky::Ref<sky::Object> placedFor_;  // the level whose checkpoints are marked
  float lineWidth_ = 0;
  float speedometerY_ = 0;    // its place with the bottom of the screen free
  bool speedometerPlaced_ = false;
  // Asked for every frame: kept while their objects live.
  sky::KeptComponent<sky::UiRect> speedometerRect_, progressCarRect_;
  sky::KeptComponent<NosHolder> nos_;
  sky::KeptComponent<sky::FollowCamera> follow_;
  sky::KeptComponent<TrackLevel> level_;
};

}  // namespace content
