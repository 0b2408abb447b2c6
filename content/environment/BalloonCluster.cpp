/*
 * Builds three balloons as one merged mesh, with places and turns drawn from a small generator
 * seeded by the level, so a level looks the same each time.
 */
#include "content/environment/BalloonCluster.h"

#include <cmath>

#include "content/environment/SceneryModels.h"
#include "platform/core/Engine.h"
#include "platform/core/Registrar.h"

namespace content {

using namespace sky;

// Set level before the first wake: the built flag makes later wakes return at once.
void BalloonCluster::awake() {
  if (built) return;
  built = true;
  std::uint32_t seed = static_cast<std::uint32_t>(1000 + level);
  auto next = [&seed](float a, float b) {
    seed = seed * 1664525u + 1013904223u;
    // The top 24 bits over 2^24 give a fraction below 1, scaled to a..b.
    return a + (b - a) * static_cast<float>(seed >> 8) / 16777216.0f;
  };
  auto hueColour = [](float hue) {
    return Color{0.5f + 0.5f * std::cos(6.283f * hue), 0.5f + 0.5f * std::cos(6.283f * (hue - 0.33f)),
                 0.5f + 0.5f * std::cos(6.283f * (hue - 0.66f)), 1};
  };
  MeshBuilder mb;
  for (int k = 0; k < 3; ++k) {
    // Braces evaluate left to right, which fixes the order of the draws.
    const Vec3 c{next(-120, 120) + static_cast<float>(k - 1) * 70.0f, next(85, 130), next(40, 260)};
    const float hue = std::fmod(static_cast<float>(level) * 0.137f + static_cast<float>(k) * 0.31f, 1.0f);
    addBalloon(mb, glm::translate(Mat4(1), c - Vec3(0, 8, 0)) * glm::rotate(Mat4(1), next(0, 6.28f), Vec3(0, 1, 0)), 6,
               hueColour(hue), hueColour(std::fmod(hue + 0.5f, 1.0f)));
  }
  // Far from the track: no shadows.
  drawMerged(engine(), &object(), "Envelopes", mb, balloonMaterial(), false);
}

SKY_BIND(BalloonCluster) {
  b.field("level", &BalloonCluster::level);
  b.field("built", &BalloonCluster::built);
}

}  // namespace content
