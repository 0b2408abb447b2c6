#pragma once
// Registers every template the game loads by path: the hundred levels, the
// free park, the race track, the shared environment, the ten player cars
// and the nine computer cars.
#include <string>
#include <vector>

#include "platform/core/Engine.h"

namespace content {

void registerTemplates(sky::Engine& engine);
// Every path registerTemplates adds, in a stable order.
std::vector<std::string> templatePaths();

void registerLevelTemplates(sky::Engine& engine);
void registerEnvironmentTemplate(sky::Engine& engine);
void registerCarTemplates(sky::Engine& engine);

std::string levelTemplatePath(int number);  // "All Levels/Level" + n
inline constexpr const char* kFreeParkPath = "All Levels/free mode lvl";
inline constexpr const char* kRaceTrackPath = "All Levels/AI Levels/Lvl1 MP";
inline constexpr const char* kEnvironmentPath = "Environment/Final Environment";
// Height (m) of the environment's sea surface; the follow cameras stay
// kSeaCameraClearance above it, so a fall into the sea is seen from above.
inline constexpr float kSeaHeight = 0;
inline constexpr float kSeaCameraClearance = 1.5f;
// A QA scene with one level, the environment and a car, outside the level
// run (console `level play`); registered with the level templates.
inline constexpr const char* kLevelPlayScene = "LevelPlay";
// Loads kLevelPlayScene (at the end of the frame) with that level and car.
void requestLevelPlay(sky::Engine& engine, const std::string& levelPath, int carNumber);

std::string playerCarPath(int number);    // "All Player Cars/Car" + n + "final", n = 1..10
std::string opponentCarPath(int number);  // "All Levels/New Ai Cars/AICar" + n + "final", n = 1..9

}  // namespace content
