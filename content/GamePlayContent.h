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

void buildGamePlayCameraRig(sky::Engine& engine, GameManager& gm);
// The start-camera intro; returns the intro car chosen for "SelectedCar",
// whose PlayerCar confirms the objective panel.
sky::Object* buildIntroRig(sky::Engine& engine, GameManager& gm);
void buildEndCutscene(sky::Engine& engine, GameManager& gm);
void buildDrivingControls(sky::Engine& engine, GameManager& gm, sky::Object* canvas);

}  // namespace content
