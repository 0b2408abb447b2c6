// The deck's top is one smoothly shaded surface along each section: where
// two quads meet (pieces joining at a change of slope, bank or heading)
// they share the normal, so the light shows no seam there. Flat normals per
// quad, as the deck had, give a step at every such edge.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <tuple>

#include "content/Templates.h"
#include "platform/render/MeshRenderer.h"
#include "support/TestEngine.h"

using namespace sky;
using testing_support::EngineTest;

namespace {

class DeckLooks : public EngineTest {
 protected:
  DeckLooks() { content::registerTemplates(*engine); }
};

TEST_F(DeckLooks, QuadsMeetingOnTheDeckTopShareTheirNormals) {
  for (const char* path : {"All Levels/Level1", "All Levels/Level50", "All Levels/Level100"}) {
    SCOPED_TRACE(path);
    Object* level = engine->instantiate(path);
    ASSERT_NE(level, nullptr);
    Object* top = level->find("Track/DeckSurface");
    ASSERT_NE(top, nullptr);
    const Mesh& m = *top->getComponent<MeshRenderer>()->mesh;
    ASSERT_EQ(m.normals.size(), m.vertices.size());
    // Corners by position (to the millimetre): the first normal seen there.
    std::map<std::tuple<long, long, long>, Vec3> seen;
    int shared = 0, creased = 0;
    float bend = 0;  // the largest angle between the normals of neighbouring edges, degrees
    for (std::size_t i = 0; i < m.vertices.size(); ++i) {
      const Vec3 p = m.vertices[i];
      const auto key = std::make_tuple(std::lround(p.x * 1000), std::lround(p.y * 1000), std::lround(p.z * 1000));
      auto [it, fresh] = seen.emplace(key, m.normals[i]);
      if (fresh) continue;
      ++shared;
      if (glm::distance(it->second, m.normals[i]) > 1e-4f) ++creased;
    }
    for (std::size_t q = 0; q + 4 <= m.vertices.size(); q += 4)
      bend = std::max(bend, glm::degrees(std::acos(std::clamp(glm::dot(m.normals[q], m.normals[q + 1]), -1.0f, 1.0f))));
    EXPECT_GT(shared, 100) << "the deck's quads share corners";
    EXPECT_EQ(creased, 0) << "corners where neighbouring quads' normals differ";
    // The track does bend: the normals follow it rather than staying up.
    EXPECT_GT(bend, 0.5f);
    engine->destroy(level);
    engine->tick(1.0f / 60);
  }
}

}  // namespace
