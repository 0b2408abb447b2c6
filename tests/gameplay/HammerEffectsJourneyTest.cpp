// A hammer's hit while driving: its cracks and smoke appear where the
// hammer's trigger is, go after their few seconds, and later hits take the
// same effects out of their pool, so a hit in the middle of a run
// allocates nothing.
#include <gtest/gtest.h>

#include "app/rig/HeadlessGame.h"
#include "app/rig/LevelRunDriver.h"
#include "content/EffectTemplates.h"
#include "platform/vehicle/CarController.h"
#include "reliability/CountingAllocator.h"
#include "support/TestEngine.h"

namespace {

// How many objects of that name are active; `last` is one of them.
int activeNamed(sky::Engine& e, const char* name, sky::Object** last = nullptr) {
  int n = 0;
  e.forEachObject([&](sky::Object* o) {
    if (o->name() != name || !o->activeInHierarchy()) return;
    ++n;
    if (last) *last = o;
  });
  return n;
}

TEST(HammerEffects, EachHitShowsCracksAndSmokeFromTheirPoolWithoutAllocating) {
  testing_support::LogCapture quiet;
  rig::HeadlessGame game({}, 7);
  // A coin beside a trigger is taken too: the save has its key already.
  game.run("pref set TotalCash int 0; " + rig::classicLevelCommands(100));
  content::Autopilot* ap = rig::startDriving(game, 40);
  ASSERT_NE(ap, nullptr) << "the level run never got going";
  ap->setEnabled(false);  // the car is put into each trigger below
  sky::Engine& e = game.engine();
  auto* car = ap->object().getComponent<sky::CarController>();
  const std::vector<sky::Object*> triggers = e.findObjectsWithTag("hammertrigger");
  ASSERT_GE(triggers.size(), 3u) << "level 100 has hammers";
  const int kept = e.pooledCount(content::kHammerCracksPath);
  ASSERT_GT(kept, 0) << "the run's scene keeps hammer effects ready";

  for (int hit = 0; hit < 3; ++hit) {
    const sky::Transform& at = triggers[static_cast<std::size_t>(hit)]->transform();
    std::size_t allocations = 0;
    std::string sizes;
    {
      reliability::CountingScope scope;
      car->placeAt(at.position() + sky::Vec3(0, 0.4f, 0), at.rotation());
      for (int i = 0; i < 5 && activeNamed(e, "HammerCracks") == 0; ++i) game.tick();
      allocations = scope.counts().allocations;
      for (std::size_t z : scope.counts().firstSizes) sizes += " " + std::to_string(z);
    }
    sky::Object* cracks = nullptr;
    ASSERT_EQ(activeNamed(e, "HammerCracks", &cracks), 1) << "hit " << hit;
    EXPECT_LT(glm::length(cracks->transform().position() - at.position()), 1e-3f) << "at the hammer's trigger";
    EXPECT_EQ(activeNamed(e, "HammerSmoke"), 1) << "hit " << hit;
    EXPECT_EQ(e.pooledCount(content::kHammerCracksPath), kept - 1);
    // The first hits give the queues of the engine and of the physics
    // world their room (coins lie beside the triggers too); then a hit
    // costs nothing.
    if (hit == 2) {
      EXPECT_EQ(allocations, 0u) << "a hit allocated" << sizes;
    }
    for (int i = 0; i < static_cast<int>(3.5f * game.fps()); ++i) game.tick();
    EXPECT_EQ(activeNamed(e, "HammerCracks"), 0) << "the cracks go after 2.5 s";
    EXPECT_EQ(activeNamed(e, "HammerSmoke"), 0) << "the smoke after 3 s";
    EXPECT_EQ(e.pooledCount(content::kHammerCracksPath), kept);
  }
}

}  // namespace
