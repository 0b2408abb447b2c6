// Steady driving allocates nothing per frame: the whole game headless on
// classic level 100, the autopilot at the wheel, a race opponent beside it,
// 5 s of frames once the run is going. Allocations in the frame loop are
// what turns into hitches on a phone.
//
// Events may allocate where they happen (a trigger entered schedules a
// camera move, a checkpoint moves the respawn point), so the test counts
// the frames that allocate at all: a per-frame allocation anywhere makes
// every frame count.
#include <gtest/gtest.h>

#include <string>

#include "content/Templates.h"
#include "content/levels/TrackLevel.h"
#include "platform/vehicle/AIDriver.h"
#include "reliability/CountingAllocator.h"
#include "support/TestEngine.h"
#include "app/rig/HeadlessGame.h"
#include "app/rig/LevelRunDriver.h"

namespace {

TEST(SteadyDriving, FramesDoNotAllocate) {
  testing_support::LogCapture quiet;
  rig::HeadlessGame game({}, 7);
  game.run(rig::classicLevelCommands(100));
  content::Autopilot* ap = rig::startDriving(game, 40);
  ASSERT_NE(ap, nullptr) << "the level run never got going";

  auto* level = game.engine().findComponent<content::TrackLevel>();
  ASSERT_NE(level, nullptr);
  const sky::Transform& start = level->startPoint->transform();
  sky::Object* rival = game.engine().instantiate(content::opponentCarPath(3),
                                                 start.position() + start.right() * 4.0f + sky::Vec3(0, 0.6f, 0),
                                                 start.rotation());
  ASSERT_NE(rival, nullptr);
  auto* ai = rival->getComponent<sky::AIDriver>();
  ASSERT_NE(ai, nullptr);
  if (ai->waypoints.empty() && !ai->path) ai->path = level->waypoints;
  ai->setEnabled(true);

  // Up to speed first: the first seconds of a run fill caches and pools
  // (the first slow-motion camera zone grows the pool of scheduled calls).
  for (int i = 0; i < 10 * 60; ++i) game.tick();
  constexpr int kFrames = 5 * 60;
  int allocatingFrames = 0;
  std::size_t allocations = 0, bytes = 0;
  std::size_t firstSizes[10] = {};  // of the first allocating frames
  for (int i = 0; i < kFrames; ++i) {
    std::size_t n = 0, size = 0, first = 0;
    {
      reliability::CountingScope scope;
      game.tick();
      n = scope.counts().allocations;
      size = scope.counts().bytes;
      first = scope.counts().firstSizes[0];
    }
    if (n == 0) continue;
    if (allocatingFrames < 10) firstSizes[allocatingFrames] = first;
    ++allocatingFrames;
    allocations += n;
    bytes += size;
  }
  std::string sizes;
  for (std::size_t s : firstSizes)
    if (s) sizes += std::to_string(s) + " ";
  // A handful of event frames in 300; run with SKY_ALLOC_TRAP=N under a
  // debugger to see where the Nth allocation comes from.
  EXPECT_LE(allocatingFrames, kFrames / 20) << allocations << " allocations (" << bytes << " bytes) in "
                                            << allocatingFrames << " of " << kFrames
                                            << " frames; first sizes: " << sizes;
}

}  // namespace
