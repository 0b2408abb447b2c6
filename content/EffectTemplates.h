#pragma once
// The one-shot effects the level run spawns by template path: the water
// splash, the hammer's cracks and smoke, and the finish fireworks.
namespace sky {
class Engine;
}

namespace content {

inline constexpr const char* kWaterSplashPath = "Effects/Water Splash";
inline constexpr const char* kHammerCracksPath = "Effects/Hammer Cracks";
inline constexpr const char* kHammerSmokePath = "Effects/Hammer Smoke";
inline constexpr const char* kFireworksPath = "Effects/Fireworks";

void registerEffectTemplates(sky::Engine& engine);

}  // namespace content
