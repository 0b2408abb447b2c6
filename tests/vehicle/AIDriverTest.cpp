// The computer driver on a large flat deck with waypoint paths.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/TestTrack.h"
#include "vehicle/CarFixture.h"
#include "platform/vehicle/AIDriver.h"

namespace sky {
namespace {

using testkit::runSeconds;

struct AiTrack {
  // A deck 400 x 400 m around the origin and an AI car at `start` facing +Z,
  // following `points` (waypoint objects under a path object).
  AiTrack(const std::vector<Vec3>& points, bool loop, Vec3 start) {
    engine.build([&] {
      content::addBlock(engine, "Deck", {0, -0.5f, 0}, {400, 1, 400});
      path = engine.createObject("Path");
      for (std::size_t i = 0; i < points.size(); ++i) {
        Object* w = engine.createObject("Waypoint" + std::to_string(i), path);
        w->transform().setPosition(points[i]);
      }
      CarParams p;
      p.name = "AICar";
      p.tag = "AI";
      car = buildCar(engine, p, start);
      ai = car->addComponent<AIDriver>();
      ai->path = path;
      ai->loop = loop;
    });
    controller = car->getComponent<CarController>();
  }
  Engine engine;
  Object* path = nullptr;
  Object* car = nullptr;
  AIDriver* ai = nullptr;
  CarController* controller = nullptr;
};

// A rounded rectangle 120 m by 70 m, driven clockwise seen from above.
std::vector<Vec3> roundedRectangle() {
  std::vector<Vec3> pts;
  const float hx = 35, hz = 60, r = 15;
  const Vec3 corners[4] = {{hx - r, 0, hz - r}, {hx - r, 0, -hz + r}, {-hx + r, 0, -hz + r}, {-hx + r, 0, hz - r}};
  const float startAngle[4] = {180, 90, 0, 270};  // degrees from +X, about the corner centre
  for (int c = 0; c < 4; ++c)
    for (int k = 0; k <= 3; ++k) {
      const float a = glm::radians(startAngle[c] - 30.0f * static_cast<float>(k) - 90);
      pts.push_back(corners[c] + Vec3(std::cos(a), 0, std::sin(a)) * r);
    }
  return pts;
}

TEST(AIDriver, LapsAClosedPathOfWaypoints) {
  const std::vector<Vec3> pts = roundedRectangle();
  AiTrack t(pts, true, pts.back() + Vec3(0, 0.05f, -2));
  int lastWaypoint = t.ai->currentWaypoint, passed = 0;
  float fastest = 0;
  for (int i = 0; i < 60 * 60 && t.ai->laps < 2; ++i) {
    t.engine.tick(1.0f / 60);
    const int n = static_cast<int>(pts.size());
    passed += (t.ai->currentWaypoint - lastWaypoint + n) % n;
    lastWaypoint = t.ai->currentWaypoint;
    fastest = std::max(fastest, t.controller->speed);
    ASSERT_GT(t.car->transform().position().y, -1) << "left the deck";
  }
  EXPECT_GE(t.ai->laps, 2);
  // The waypoint the car starts beside was passed when the driver came on.
  EXPECT_GE(passed, 2 * static_cast<int>(pts.size()) - 1);
  EXPECT_EQ(t.ai->recoveries, 0) << "drove it, without being put back";
  EXPECT_GT(fastest, 50);
  EXPECT_LE(fastest, t.ai->targetSpeed + 5);
}

TEST(AIDriver, BrakesBeforeASharpTurn) {
  // 150 m straight north, then a hairpin back south.
  const std::vector<Vec3> pts = {{0, 0, 0}, {0, 0, 50}, {0, 0, 100}, {0, 0, 150}, {12, 0, 150}, {12, 0, 100}, {12, 0, 0}};
  AiTrack t(pts, false, {0, 0.05f, -5});
  t.ai->targetSpeed = 110;
  t.ai->cornerSpeed = 30;
  float onStraight = 0, atHairpin = 1e9f;
  for (int i = 0; i < 40 * 60; ++i) {
    t.engine.tick(1.0f / 60);
    const Vec3 p = t.car->transform().position();
    if (p.z > 60 && p.z < 100 && p.x < 3) onStraight = std::max(onStraight, t.controller->speed);
    if (p.z > 140 && p.x < 6 && t.ai->currentWaypoint >= 3) atHairpin = std::min(atHairpin, t.controller->speed);
    if (t.ai->currentWaypoint == 6 && p.z < 60) break;
  }
  EXPECT_GT(onStraight, 90);
  EXPECT_LT(atHairpin, 50) << "slowed for the turn";
  EXPECT_EQ(t.ai->currentWaypoint, 6) << "and made it round";
  EXPECT_EQ(t.ai->recoveries, 0);
}

TEST(AIDriver, HoldsThePlannedSpeedOfAStretchAndBrakesAheadOfIt) {
  // 360 m straight north across the deck; the stretch from z -20 to 30 is
  // planned at 50 km/h, everything else at the 110 km/h cruise.
  std::vector<Vec3> pts;
  for (float z = -180; z <= 180; z += 10) pts.push_back({0, 0, z});
  AiTrack t(pts, false, {0, 0.05f, -185});
  t.ai->targetSpeed = 110;
  t.ai->waypointSpeeds.assign(pts.size(), 0);
  for (std::size_t i = 0; i < pts.size(); ++i)
    if (pts[i].z >= -20 && pts[i].z <= 30) t.ai->waypointSpeeds[i] = 50;
  float before = 0, within = 0, after = 0;
  for (int i = 0; i < 40 * 60 && t.car->transform().position().z < 170; ++i) {
    t.engine.tick(1.0f / 60);
    const float z = t.car->transform().position().z;
    if (z > -90 && z < -60) before = std::max(before, t.controller->speed);
    if (z > -20 && z < 25) within = std::max(within, t.controller->speed);
    if (z > 130) after = std::max(after, t.controller->speed);
  }
  EXPECT_GT(before, 90) << "cruising before the stretch";
  EXPECT_LT(within, 58) << "at the planned speed all through it";
  EXPECT_GT(after, 75) << "back up to cruise after it";
}

TEST(AIDriver, RecoversWhenStuckOrFallen) {
  const std::vector<Vec3> pts = roundedRectangle();
  {
    // A wall right across its nose.
    AiTrack t(pts, true, {0, 0.05f, 0});
    t.engine.build([&] { content::addBlock(t.engine, "Wall", {0, 1, 3.5f}, {10, 2, 1}); });
    t.ai->waypoints = {};
    runSeconds(t.engine, t.ai->stuckTime + 1.5f);
    EXPECT_GE(t.ai->recoveries, 1);
    const Vec3 p = t.car->transform().position();
    float nearest = 1e9f;
    for (const Vec3& w : pts) nearest = std::min(nearest, glm::length(w - p));
    EXPECT_LT(nearest, 6) << "put back on the path";
  }
  {
    // Far below the path: fallen off the track.
    AiTrack t(pts, true, pts[3] + Vec3(0, 0.05f, 0));
    runSeconds(t.engine, 0.5);
    t.car->transform().setPosition({0, -30, 0});
    runSeconds(t.engine, 0.2);
    EXPECT_EQ(t.ai->recoveries, 1);
    EXPECT_GT(t.car->transform().position().y, -0.5f);
  }
}

TEST(AIDriver, SwitchedOffTheCarHoldsStillAndIgnoresThePlayer) {
  const std::vector<Vec3> pts = roundedRectangle();
  AiTrack t(pts, true, pts.back() + Vec3(0, 0.05f, 0));
  t.ai->setEnabled(false);
  Input::of(t.engine).keyEvent("Up", true);
  runSeconds(t.engine, 2);
  EXPECT_LT(t.controller->speed, 1);
  t.ai->setEnabled(true);
  runSeconds(t.engine, 3);
  EXPECT_GT(t.controller->speed, 20);
}

}  // namespace
}  // namespace sky
