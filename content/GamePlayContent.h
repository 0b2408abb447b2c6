#pragma once
// Pieces of the "GamePlay" scene that are world content rather than screens:
// the gameplay camera rig, the start-camera intro (helicopter, four cameras,
// the carried car), the end-cutscene staging, the on-screen driving controls
// and the timer levels' time limits.
#include <vector>

#include "platform/core/Engine.h"

class GameManager;

namespace content {

// Seconds of free roam before the clock runs out.
inline constexpr float kFreeRoamSeconds = 180;

// Time limit of each timer level (index 0..99), in seconds. Timer level t
// drives classic track 100 - t, so the limit follows that track's length.
std::vector<float> timerLevelLimits();

// Which intro a run gets: the helicopter drop (start-camera intro) on every
// fifth classic or timer level and in the race, where the opponent is only
// placed with the car; elsewhere the objective panel's confirm starts a
// short camera flight over the start while the car is already in place.
bool usesStartCameraIntro(int modeCode, int levelIndex);

// With the start-camera intro the rig stays hidden until the car lands;
// otherwise it is shown with its camera off until the flight ends.
void buildGamePlayCameraRig(sky::Engine& engine, GameManager& gm, bool startCameraIntro);
// The objective-button intro's flight: a timeline tagged "cutscene" of
// 7.5 s with its own low-priority camera.
void buildObjectiveCutscene(sky::Engine& engine, GameManager& gm);
// The start-camera intro; returns the intro car chosen for "SelectedCar",
// the one that drops onto the start.
sky::Object* buildIntroRig(sky::Engine& engine, GameManager& gm);
void buildEndCutscene(sky::Engine& engine, GameManager& gm);
// The free-mode helicopter (`freemodeheli`), circling over the park; hidden
// until the run's start shows it in free mode.
void buildFreeModeHelicopter(sky::Engine& engine, GameManager& gm);
// A lens flare where the sun is, hidden while the track or an island is
// between it and the camera.
void buildSunFlare(sky::Engine& engine);
void buildDrivingControls(sky::Engine& engine, GameManager& gm, sky::Object* canvas);

}  // namespace content
