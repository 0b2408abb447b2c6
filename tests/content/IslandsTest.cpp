// Terrain islands: the shape meets the sea at its coast and is solid ground
// inland, the ground is one opaque vertex-coloured mesh whose beach is sand
// and whose steep faces are rock, and the world builds only the terrain
// style it shows.
#include <gtest/gtest.h>

#include <cmath>

#include "content/Templates.h"
#include "content/environment/IslandGroup.h"
#include "content/environment/Islands.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "support/TestEngine.h"

using namespace sky;
using namespace content;
using testing_support::EngineTest;

namespace {

IslandShape shape(IslandStyle style) {
  IslandShape s;
  s.centre = {100, 0, -50};
  s.radius = 120;
  s.height = 80;
  s.stretch = 1.2f;
  s.seed = 9;
  s.style = style;
  return s;
}

Vec3 along(const IslandShape& s, float angle, float t) {
  const float r = islandCoast(s, angle) * t;
  return {s.centre.x + std::cos(angle) * r, 0, s.centre.z + std::sin(angle) * r * s.stretch};
}

class IslandWorld : public EngineTest {};

}  // namespace

TEST(Islands, RiseFromTheSeaAtTheirCoastInEveryStyle) {
  for (IslandStyle style : {IslandStyle::Green, IslandStyle::Mesa, IslandStyle::Snow, IslandStyle::Volcanic}) {
    SCOPED_TRACE(static_cast<int>(style));
    const IslandShape s = shape(style);
    for (int k = 0; k < 16; ++k) {
      const float a = 6.2831853f * static_cast<float>(k) / 16;
      const Vec3 coast = along(s, a, 1), inland = along(s, a, 0.5f), sea = along(s, a, 1.1f);
      EXPECT_NEAR(islandHeight(s, coast.x, coast.z), 0, 0.05f);
      EXPECT_GT(islandHeight(s, inland.x, inland.z), 1.6f);
      EXPECT_LT(islandHeight(s, sea.x, sea.z), -1);
    }
    // The top stands at about the island's height.
    float top = 0;
    for (int k = 0; k < 64; ++k) {
      const Vec3 p = along(s, 6.2831853f * static_cast<float>(k) / 64, 0.05f);
      top = std::max(top, islandHeight(s, p.x, p.z));
    }
    EXPECT_GT(top, s.height * 0.4f);
    EXPECT_LT(top, s.height * 1.3f);
  }
}

TEST(Islands, GroundIsOneColouredOpaqueMeshWithSandAtTheWaterAndFoamOffShore) {
  const IslandShape s = shape(IslandStyle::Green);
  MeshBuilder land, foam, props;
  buildIsland(s, land, foam, props);
  const auto ground = land.finish();
  ASSERT_FALSE(ground->indices.empty());
  ASSERT_EQ(ground->colors.size(), ground->vertices.size());
  int beach = 0, sandy = 0;
  for (std::size_t i = 0; i < ground->vertices.size(); ++i) {
    EXPECT_FLOAT_EQ(ground->colors[i].a, 1);  // nothing of the sky shows through
    const float h = ground->vertices[i].y;
    if (h > 0.2f && h < 1.2f) {
      ++beach;
      const Color c = ground->colors[i];
      if (c.r > c.g && c.g > c.b) ++sandy;  // warm: sand, not grass
    }
  }
  ASSERT_GT(beach, 0);
  EXPECT_GT(sandy, beach * 3 / 4);
  // Every triangle faces up (the heightfield is seen from above).
  for (std::size_t t = 0; t + 2 < ground->indices.size(); t += 3) {
    const Vec3 a = ground->vertices[ground->indices[t]], b = ground->vertices[ground->indices[t + 1]],
               c = ground->vertices[ground->indices[t + 2]];
    EXPECT_GE(glm::cross(b - a, c - a).y, -1e-4f);
  }
  const auto band = foam.finish();
  ASSERT_FALSE(band->vertices.empty());
  for (std::size_t i = 0; i < band->vertices.size(); ++i) {
    EXPECT_NEAR(band->vertices[i].y, 0.06f, 1e-4f);
    EXPECT_LE(band->colors[i].a, 0.9f);
  }
  EXPECT_FALSE(props.finish()->indices.empty());  // rocks and palms
}

TEST_F(IslandWorld, BuildsOnlyTheTerrainStyleItShows) {
  content::registerTemplates(*engine);
  Object* env = engine->instantiate(content::kEnvironmentPath);
  ASSERT_NE(env, nullptr);
  int built = 0, waiting = 0;
  for (IslandGroup* g : env->getComponentsInChildren<IslandGroup>(true)) {
    const bool shown = g->object().activeInHierarchy();
    EXPECT_EQ(g->built, shown) << g->object().name();
    (shown ? built : waiting)++;
    // Drawn only: nothing of an island collides.
    EXPECT_TRUE(g->object().getComponentsInChildren<Collider>(true).empty()) << g->object().name();
  }
  EXPECT_GE(built, 2);    // the home island and the shown terrain
  EXPECT_GE(waiting, 3);  // the hidden styles and the islets
  Object* hidden = env->find("Terrain/Snow Peaks");
  ASSERT_NE(hidden, nullptr);
  hidden->setActive(true);
  EXPECT_TRUE(hidden->getComponent<IslandGroup>()->built);
  EXPECT_EQ(hidden->getComponentsInChildren<MeshRenderer>(true).size(), 3u);
}
