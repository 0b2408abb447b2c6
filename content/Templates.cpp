/*
 * Builds the path strings for numbered levels and cars, lists all template paths, and passes
 * registration on to one function per kind.
 */
#include "content/Templates.h"

#include "content/EffectTemplates.h"

namespace content {

std::string levelTemplatePath(int number) { return "All Levels/Level" + std::to_string(number); }
std::string playerCarPath(int number) { return "All Player Cars/Car" + std::to_string(number) + "final"; }
std::string opponentCarPath(int number) { return "All Levels/New Ai Cars/AICar" + std::to_string(number) + "final"; }

// Gives 100 levels, 3 fixed places, 10 player cars and 9 opponents, 122 paths before the effects.
// The ranges are written out here, so adding a numbered template means raising its limit too.
std::vector<std::string> templatePaths() {
  std::vector<std::string> out;
  for (int n = 1; n <= 100; ++n) out.push_back(levelTemplatePath(n));
  out.push_back(kFreeParkPath);
  out.push_back(kRaceTrackPath);
  out.push_back(kEnvironmentPath);
  for (int n = 1; n <= 10; ++n) out.push_back(playerCarPath(n));
  for (int n = 1; n <= 9; ++n) out.push_back(opponentCarPath(n));
  for (const std::string& p : effectTemplatePaths()) out.push_back(p);
  return out;
}

void registerTemplates(sky::Engine& engine) {
  registerLevelTemplates(engine);
  registerEnvironmentTemplate(engine);
  registerCarTemplates(engine);
  registerEffectTemplates(engine);
}

}  // namespace content
