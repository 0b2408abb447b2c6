#pragma once
// Plays a recorded run back in the level it was driven in: the car and
// every moving obstacle where they were at each step, seen from a chase,
// trackside or orbit camera, paused or at x0.25, x1 or x4, on unscaled time
// (an outcome may have left the game's time scale near 0). Closing it puts
// the car and the obstacles back as they were and shows again the screens
// it hid. While it plays, the obstacles' own movers are switched off and
// the car is kinematic.
//
// Tunables: chase 9 m behind and 3.5 m over the car; trackside posts every
// 200 steps of the run, 12 m beside and 5 m over its path; orbit 11 m
// round the car at 25 degrees per second.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/record/RunRecording.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"

class ReplayView : public sky::Component {
 public:
  static inline sky::Ref<ReplayView> instance;
  static constexpr float kSpeeds[] = {0.0f, 0.25f, 1.0f, 4.0f};

  sky::Ref<sky::Object> panel;  // the replay's controls
  sky::Ref<sky::Camera> camera;
  sky::Ref<sky::Text> clockText, modeText;
  // Screens to hide while the replay plays (the popups and panels that
  // offer it); those shown when it opens come back when it closes.
  std::vector<sky::Ref<sky::Object>> screens;
  // Where the recorded run is played: its car and the level's root.
  sky::Ref<sky::Object> car, levelRoot;

  int cameraMode = 0;  // 0 chase, 1 trackside, 2 orbit
  int speedIndex = 2;
  double playhead = 0;  // steps of the run
  bool playing = false;
  int missingMovers = 0;

  // WATCH REPLAY: the last run, in this level (GamePlay: the run's car and
  // level). Nothing happens without a last run of this level.
  void watchReplay();
  // Plays `run` on `car` in the level under `root`.
  bool play(const sky::RunRecording& run, sky::Object* car, sky::Object* root);
  void setCamera(int mode);
  void setSpeed(int index);
  void closeReplay();
  std::string describe() const;

 protected:
  void start() override;
  void update() override;

 private:
  struct Mover {
    sky::Ref<sky::Object> object;
    const sky::PoseTrack* track = nullptr;
    sky::Pose before;
    std::vector<sky::Ref<sky::Component>> switchedOff;
  };
  void showPoses();
  void placeCamera();
  sky::RunRecording run_;
  // A copy of the level and a stand-in car, made when the run's own are
  // gone (the outcome screens destroy them); removed when it closes.
  bool buildStandIns(const sky::RunRecording& run);
  std::vector<sky::Ref<sky::Object>> standIns_;
  std::vector<Mover> movers_;
  std::vector<sky::Ref<sky::Object>> hidden_;
  sky::Pose carBefore_;
  bool carWasKinematic_ = false;
  float orbitAngle_ = 0;
};
