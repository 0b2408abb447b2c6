// The computer driver takes the player's car through sample levels from the
// first to the hundredth, the race track and a lap of the free park, headless,
// each within a stated number of respawns. A respawn is a fall into the sea
// or onto the rocks, after which the car goes back to its last checkpoint.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "content/Templates.h"
#include "content/levels/Autopilot.h"
#include "content/levels/TrackLevel.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/vehicle/AIDriver.h"
#include "platform/vehicle/CarController.h"
#include "support/TestEngine.h"

using namespace sky;

namespace {

// Runs one parameterised test that loads a level, puts a player car under the autopilot and ticks
// the engine at a fixed step until the path is finished or a time limit passes. Each case carries
// a template path, a respawn allowance and a label, and the allowance sets both the time limit and
// the final assertion. Where the level has an opponent start, a second car shares the same ticks
// and must also reach the finish line.
struct SweepCase {
  std::string path;
  int maxRespawns;
  // Becomes the test's name suffix through caseName, so it must be unique and hold only letters,
  // digits or underscores, as GoogleTest requires.
  const char* label;
};

class AutopilotSweep : public testing_support::EngineTest, public ::testing::WithParamInterface<SweepCase> {
 protected:
  // Registration has to come before the test body, which instantiates by template path. It uses
  // the engine here, so the base class must have created it in its own constructor.
  AutopilotSweep() { content::registerTemplates(*engine); }
};

TEST_P(AutopilotSweep, FinishesWithinItsRespawns) {
  const SweepCase& c = GetParam();
  ASSERT_NE(engine->instantiate(content::kEnvironmentPath), nullptr);
  Object* level = engine->instantiate(c.path);
  ASSERT_NE(level, nullptr);
  auto* info = level->getComponent<content::TrackLevel>();
  ASSERT_NE(info, nullptr);
  const Transform& start = info->startPoint->transform();
  Object* car = engine->instantiate(content::playerCarPath(1), start.position() + Vec3(0, 0.6f, 0), start.rotation());
  ASSERT_NE(car, nullptr);
  content::Autopilot* ap = content::setAutopilot(*engine, true);
  ASSERT_NE(ap, nullptr);

  // The race: the opponent drives its own lane at the same time.
  Object* rival = nullptr;
  // Levels without an opponent start leave rival null, which also skips the second check at the
  // end.
  if (info->opponentStart) {
    const Transform& os = info->opponentStart->transform();
    rival = engine->instantiate(content::opponentCarPath(3), os.position() + Vec3(0, 0.6f, 0), os.rotation());
    auto* ai = rival->getComponent<AIDriver>();
    EXPECT_EQ(ai->path, info->opponentWaypoints) << "the opponent finds its lane";
    ai->setEnabled(true);
  }

  // Generous: the path at 8 m/s, plus time for every allowed respawn.
  const double limit = info->pathLength / 8.0 + 20.0 * (c.maxRespawns + 1);
  double t = 0;
  // The step is fixed, so t counts game time and the limit does not depend on how fast the machine
  // runs.
  const float dt = 1.0f / 60.0f;
  // A looping path counts as done after one full lap, any other when the autopilot reports
  // finished.
  auto done = [&] { return info->pathLoops ? ap->laps >= 1 : ap->finished; };
  int frame = 0;
  while (!done() && t < limit) {
    engine->tick(dt);
    t += dt;
    // The frame counter advances only while the variable is set; 120 frames of 1/60 s give a line
    // every 2 s of game time.
    if (std::getenv("SKY_SWEEP_TRACE") && ++frame % 120 == 0) {
      const Vec3 p = car->transform().position();
      std::printf("  t=%5.1f at %6.0f m  pos (%.1f %.1f %.1f) %.0f km/h respawns %d\n", t,
                  static_cast<double>(info->distanceAlongPath(p)), static_cast<double>(p.x), static_cast<double>(p.y),
                  static_cast<double>(p.z), static_cast<double>(car->getComponent<CarController>()->speed), ap->respawns);
    }
  }
  std::printf("[sweep] %-28s %s in %.0f s of game time, %d respawns (allowed %d), path %.0f m\n", c.label,
              done() ? "finished" : "NOT finished", t, ap->respawns, c.maxRespawns, static_cast<double>(info->pathLength));
  RecordProperty("respawns", ap->respawns);
  // Expectations rather than assertions, so a timeout still lets the respawn count and the rival
  // be checked.
  EXPECT_TRUE(done()) << "stopped at " << info->distanceAlongPath(car->transform().position()) << " m of "
                      << info->pathLength;
  EXPECT_LE(ap->respawns, c.maxRespawns);
  if (rival) {
    // Taken before the extra ticks, so a failure message shows where the rival was when the
    // player's run ended.
    const float along = info->distanceAlongPath(rival->transform().position());
    const float finishAt = info->distanceAlongPath(info->finishLine->transform().position());
    // Give the opponent the same time again if it is behind.
    for (double extra = 0; extra < 60 && info->distanceAlongPath(rival->transform().position()) < finishAt; extra += dt)
    {
      // At most 60 s more of game time, and none if the rival is already past the line.
      engine->tick(dt);
      if (std::getenv("SKY_SWEEP_TRACE") && static_cast<int>(extra * 60) % 60 == 0) {
        const Vec3 p = rival->transform().position();
        std::printf("  rival at %.0f m (%.1f %.1f %.1f) %.0f km/h, recoveries %d\n", static_cast<double>(info->distanceAlongPath(p)),
                    static_cast<double>(p.x), static_cast<double>(p.y), static_cast<double>(p.z),
                    static_cast<double>(rival->getComponent<CarController>()->speed), rival->getComponent<AIDriver>()->recoveries);
      }
    }
    // One metre of tolerance: with the finish at 900 m, a rival at 899 m passes.
    EXPECT_GE(info->distanceAlongPath(rival->transform().position()), finishAt - 1) << "the opponent reaches the finish too (was at " << along << ")";
  }
}

std::string caseName(const ::testing::TestParamInfo<SweepCase>& i) { return i.param.label; }

// A new case needs its own allowance, and raising one also lengthens that case's time limit by 20
// s per respawn.
INSTANTIATE_TEST_SUITE_P(Levels, AutopilotSweep,
                         ::testing::Values(SweepCase{content::levelTemplatePath(1), 1, "Level1"},
                                           SweepCase{content::levelTemplatePath(10), 2, "Level10"},
                                           SweepCase{content::levelTemplatePath(25), 3, "Level25"},
                                           SweepCase{content::levelTemplatePath(50), 4, "Level50"},
                                           SweepCase{content::levelTemplatePath(75), 5, "Level75"},
                                           SweepCase{content::levelTemplatePath(100), 6, "Level100"},
                                           SweepCase{content::kRaceTrackPath, 2, "RaceTrack"},
                                           SweepCase{content::kFreeParkPath, 2, "FreeParkLap"}),
                         caseName);

}  // namespace
