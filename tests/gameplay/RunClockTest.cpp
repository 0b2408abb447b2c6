// The run clock of the level analytics event (TimerTrack): whole seconds of
// game time while "timer" reads 0, frozen once it reads 1, and held at the
// int limit when game time runs past it (a time scale far above the game's
// own) instead of wrapping or failing the conversion.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Scripts/TimerTrack.h"
#include "shell/PrefKeys.h"
#include "support/TestEngine.h"

using testing_support::EngineTest;

class RunClock : public EngineTest {
 protected:
  void SetUp() override {
    TimerTrack::savedTime = 0;
    engine->createObject("Timer")->addComponent<TimerTrack>();
  }
};

TEST_F(RunClock, FollowsWholeSecondsUntilFrozen) {
  runFor(2.5);
  EXPECT_EQ(TimerTrack::savedTime, 2);
  store.setInt(keys::timer, 1);
  runFor(2.0);
  EXPECT_EQ(TimerTrack::savedTime, 2);
}

TEST_F(RunClock, GameTimePastTheIntRangeHoldsTheClockAtTheLimit) {
  for (const float scale : {3.4e38f, std::numeric_limits<float>::infinity()}) {
    SCOPED_TRACE(scale);
    engine->setTimeScale(scale);
    frames(2);
    EXPECT_EQ(TimerTrack::savedTime, std::numeric_limits<int>::max());
  }
}
