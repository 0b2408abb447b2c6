#pragma once
// The one-shot effects spawned by template path: the water splash, the
// hammer's cracks and smoke and the finish fireworks (named by the level
// run), and the landing dust and sparks (spawned by CarEffects).
#include <string>
#include <vector>

namespace sky {
class Engine;
}

namespace content {

inline constexpr const char* kWaterSplashPath = "Effects/Water Splash";
inline constexpr const char* kHammerCracksPath = "Effects/Hammer Cracks";
inline constexpr const char* kHammerSmokePath = "Effects/Hammer Smoke";
inline constexpr const char* kFireworksPath = "Effects/Fireworks";
inline constexpr const char* kLandingDustPath = "Effects/Landing Dust";
inline constexpr const char* kLandingSparksPath = "Effects/Landing Sparks";

void registerEffectTemplates(sky::Engine& engine);
// Makes the pooled effects' first instances for the active scene.
void prewarmEffects(sky::Engine& engine);
std::vector<std::string> effectTemplatePaths();

}  // namespace content
