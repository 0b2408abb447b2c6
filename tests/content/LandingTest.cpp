// Where cars come down from jumps: the landing deck takes the flight of a
// car that left the lip at the computer driver's cruise, nothing loose lies
// where it touches down, and its near edge is a slope a car that comes up
// short rides up, not a wall it wedges against.
#include <gtest/gtest.h>

#include <cmath>

#include "content/Templates.h"
#include "content/levels/Geometry.h"
#include "content/levels/LevelGenerator.h"
#include "content/levels/TrackLevel.h"
#include "platform/physics/PhysicsWorld.h"
#include "support/TestEngine.h"

using namespace sky;

namespace {

using content::forwardOf;
using content::rightOf;

std::vector<content::LevelLayout> everyTrack() {
  std::vector<content::LevelLayout> all;
  for (int n = 1; n <= content::kLevelCount; ++n) all.push_back(content::generateLevel(n));
  all.push_back(content::generateRaceTrack());
  all.push_back(content::generateFreePark());
  return all;
}

TEST(Landings, TakeTheFlightAndNothingLooseLiesWhereTheCarComesDown) {
  // A car leaving a kicker at 105 km/h comes down about 40 m past the lip.
  constexpr float kTouchdown = 40;
  for (const content::LevelLayout& L : everyTrack()) {
    SCOPED_TRACE(L.name);
    const auto jumps = L.jumps();
    EXPECT_FALSE(jumps.empty());
    for (const content::LevelLayout::Jump& j : jumps) {
      EXPECT_GE(j.gap + j.landing, kTouchdown + 25) << "the deck runs on past the touchdown, jump at z " << j.lip.z;
      for (const Vec3& c : L.cubes) {
        const Vec3 d = c - j.lip;
        const float along = glm::dot(Vec3(d.x, 0, d.z), forwardOf(j.heading));
        const float across = std::abs(glm::dot(Vec3(d.x, 0, d.z), rightOf(j.heading)));
        EXPECT_FALSE(along > j.gap && along < kTouchdown + 12 && across < 8)
            << "a loose box " << along << " m past the lip of the jump at z " << j.lip.z;
      }
    }
  }
}

class LandingDecks : public testing_support::EngineTest {
 protected:
  LandingDecks() { content::registerTemplates(*engine); }
};

TEST_F(LandingDecks, StartWithASlopeNotAWall) {
  for (const std::string& path : {content::levelTemplatePath(1), content::levelTemplatePath(50),
                                  content::levelTemplatePath(100), std::string(content::kRaceTrackPath)}) {
    SCOPED_TRACE(path);
    Object* level = engine->instantiate(path);
    ASSERT_NE(level, nullptr);
    engine->tick(1.0f / 60);
    auto* info = level->getComponent<content::TrackLevel>();
    ASSERT_NE(info, nullptr);
    ASSERT_FALSE(info->jumps.empty());
    for (const content::LevelLayout::Jump& j : info->jumps) {
      // Half a metre under the landing deck's top, in the gap just past
      // the lip, looking along the jump: what a car that comes up short
      // runs into.
      const float back = std::min(3.5f, j.gap - 0.3f);
      const Vec3 from = j.lip + forwardOf(j.heading) * (j.gap - back) - Vec3(0, j.drop + 0.5f, 0);
      RaycastHit hit;
      ASSERT_TRUE(PhysicsWorld::of(*engine).raycast(from, forwardOf(j.heading), back + 2, hit)) << "jump at z " << j.lip.z;
      EXPECT_GT(hit.normal.y, 0.3f) << "the edge at z " << hit.point.z << " faces up, a slope to ride onto";
    }
    engine->destroy(level);
    engine->tick(1.0f / 60);
  }
}

}  // namespace
