// Scenery effects and the render profile choice, on small fixtures with a
// real physics world.
#include <gtest/gtest.h>

#include <cmath>

#include "Scripts/MenuManager.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/GraphicsSettings.h"
#include "scenery/CameraRotateAround.h"
#include "scenery/NavMeshBaker.h"
#include "scenery/RenderPipelineSettings.h"
#include "scenery/lightFlareEffect.h"
#include "support/TestEngine.h"

namespace {

using namespace sky;

// Builds small scenes in a real engine, steps them frame by frame and checks the flare's shrinking
// and growing, the circling camera, the profile choice and the nav mesh build. The flare fixture
// puts a wall halfway between the camera and the flare, so switching the wall on or off blocks or
// clears the view. Its tests read the scale and inTransition to tell a running change from a
// finished one. The remaining tests share no scene; each builds what it needs.
class FlareTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    // The flag is static, so a value left by another test would carry into this one.
    MenuManager::forlense = false;
    PhysicsWorld::of(*engine);
    engine->build([&] {
      Object* cam = engine->createObject("Camera");
      cam->transform().setPosition({0, 0, -20});
      cam->addComponent<Camera>();
      Object* f = engine->createObject("Flare");
      f->transform().lookAt({0, 0, -20});  // facing the camera, as its billboard keeps it
      flare = f->addComponent<lightFlareEffect>();
      wall = engine->createObject("Wall");
      wall->transform().setPosition({0, 0, -10});
      wall->addComponent<BoxCollider>()->size = {10, 10, 1};
    });
  }
  void TearDown() override { MenuManager::forlense = false; }
  Vec3 scale() const { return flare->transform().localScale(); }
  // Frames until a change starts (one past the limit when none does).
  int framesUntilChange(int limit = 16) {
    for (int n = 1; n <= limit; ++n) {
      // The frame runs before the flag is read, so a change that starts in the first frame gives
      // 1, and no change within the default limit gives 17. A change already under way can also
      // give 1, so callers begin with a flare at rest.
      frames(1);
      if (flare->inTransition) return n;
    }
    return limit + 1;
  }

  lightFlareEffect* flare = nullptr;
  Object* wall = nullptr;
};

TEST_F(FlareTest, ShrinksBehindAWallWithinItsTimeAndGrowsBackWhenTheViewClears) {
  // 0.2 s at 60 frames per second is 12 frames (to within rounding); the
  // 13th snaps the scale to the target and ends the change.
  frames(12);
  // Twelve float steps reach zero only to within rounding, hence the tolerance here and the exact
  // comparison one frame later.
  EXPECT_LT(scale().x, 1e-5f);
  EXPECT_TRUE(flare->inTransition);
  frames(1);
  EXPECT_EQ(scale(), Vec3(0));
  EXPECT_FALSE(flare->inTransition);
  EXPECT_TRUE(flare->goneZero);
  frames(30);
  EXPECT_EQ(scale(), Vec3(0)) << "stays hidden while the wall blocks the view";

  wall->setActive(false);
  EXPECT_LE(framesUntilChange(), flare->checkEvery) << "the clear view is seen within a check";
  EXPECT_FALSE(flare->goneZero);
  EXPECT_GT(scale().x, 0.0f);
  EXPECT_LT(scale().x, 1.0f);
  // The frame that started the change was already its first step, so 12 more make the 13 that end
  // in the snap to one.
  frames(12);
  EXPECT_EQ(scale(), Vec3(1));
  EXPECT_FALSE(flare->inTransition);
}

TEST_F(FlareTest, AChangeRunsToItsEndEvenWhenTheWallGoesAwayMidway) {
  frames(4);
  ASSERT_TRUE(flare->inTransition);
  wall->setActive(false);
  // With the 4 frames above this makes 13, the frame that snaps to zero. Had the change turned
  // round midway, the scale would be above zero here.
  frames(9);
  EXPECT_EQ(scale(), Vec3(0)) << "the shrink finished although the view cleared";
  // Growing back takes 13 frames including the one that starts it, so it has to start within the
  // first two of these 14.
  frames(14);
  EXPECT_EQ(scale(), Vec3(1)) << "the next decision grew it back";
}

TEST_F(FlareTest, AWallThatAppearsHidesAShownFlareWithinACheckWhateverTheCheckInterval) {
  for (int every : {1, 4, 7}) {
    SCOPED_TRACE(every);
    flare->checkEvery = every;
    wall->setActive(false);
    // In the first round the flare is still at full scale, and a clear view would have nothing to
    // change. Later rounds arrive here already at zero from the shrink that ended the round
    // before.
    flare->transform().setLocalScale(Vec3(0));
    ASSERT_LE(framesUntilChange(), every) << "a hidden flare with a clear view grows back";
    // One frame more than needed, since framesUntilChange has already run the first step.
    frames(13);
    ASSERT_EQ(scale(), Vec3(1));
    ASSERT_FALSE(flare->inTransition);
    // Shown and clear for a while: the rays keep finding nothing.
    frames(3 * every + 1);
    EXPECT_EQ(scale(), Vec3(1));
    EXPECT_FALSE(flare->inTransition);

    wall->setActive(true);
    EXPECT_LE(framesUntilChange(), every) << "the wall is seen within a check";
    frames(13);
    EXPECT_EQ(scale(), Vec3(0));
    EXPECT_TRUE(flare->goneZero);
  }
}

TEST_F(FlareTest, KeepsItsScaleWhileTheMenuFlagIsSet) {
  MenuManager::forlense = true;
  // Half scale is neither end state, so a step in either direction would show.
  flare->transform().setLocalScale({0.5f, 0.5f, 0.5f});
  frames(40);
  EXPECT_EQ(scale(), Vec3(0.5f));
  EXPECT_FALSE(flare->inTransition);
  EXPECT_FALSE(flare->goneZero);
}

TEST_F(FlareTest, TheCurveShapesTheChange) {
  // A curve that is flat at zero never moves the flare.
  flare->curve_ = AnimationCurve::linear(0, 0, 1, 0);
  frames(30);
  EXPECT_EQ(scale(), Vec3(1));
  // The 30 frames are well past the 12 of the change's duration, yet it is still running: elapsed
  // time alone does not end a change, the curve has a say in it.
  EXPECT_TRUE(flare->inTransition);
}

class SceneryTest : public testing_support::EngineTest {};

TEST_F(SceneryTest, CameraCirclesThePlayerAboutTheVertical) {
  CameraRotateAround* orbit = nullptr;
  engine->build([&] {
    Object* player = engine->createObject("Car");
    player->setTag("Player");
    player->transform().setPosition({5, 1, 5});
    Object* cam = engine->createObject("Camera");
    // The camera starts 10 units from the player along z (5 to -5) and 2 above it; the 10 is the
    // radius checked below.
    cam->transform().setPosition({5, 3, -5});
    orbit = cam->addComponent<CameraRotateAround>();
    // At 90 degrees per second, one second gives the quarter turn.
    orbit->speedMod = 90;
  });
  runFor(1.0);
  const Vec3 p = orbit->transform().position();
  EXPECT_NEAR(glm::length(Vec2(p.x - 5, p.z - 5)), 10.0f, 1e-3f) << "keeps its distance";
  EXPECT_NEAR(p.y, 3.0f, 1e-4f) << "keeps its height";
  // A quarter turn: from straight behind the player to one side of it.
  EXPECT_NEAR(std::fabs(p.x - 5), 10.0f, 0.05f);
  // The offset that was 10 along z now lies wholly along x, so z equals the player's own. The
  // check on x drops the sign and accepts either turning direction.
  EXPECT_NEAR(p.z, 5.0f, 0.05f);
}

TEST_F(SceneryTest, CameraStaysStillWithoutAPlayer) {
  CameraRotateAround* orbit = nullptr;
  engine->build([&] {
    Object* cam = engine->createObject("Camera");
    cam->transform().setPosition({0, 3, -10});
    orbit = cam->addComponent<CameraRotateAround>();
  });
  frames(30);
  EXPECT_EQ(orbit->transform().position(), Vec3(0, 3, -10));
}

TEST_F(SceneryTest, RenderProfileFollowsDeviceMemory) {
  struct Case {
    int memoryMb;
    bool low;
  };
  // 2500 and 2501 sit on the two sides of the limit; 1024 and 8192 lie well away from it.
  for (const Case& c : {Case{2500, true}, Case{2501, false}, Case{1024, true}, Case{8192, false}}) {
    GraphicsSettings::defaultRenderPipeline = nullptr;
    GraphicsSettings::qualityRenderPipeline = nullptr;
    device.setSystemMemoryMb(c.memoryMb);
    // Kept in locals because the checks compare against the very assets handed to the component.
    auto low = RenderPipelineAsset::low(), high = RenderPipelineAsset::high();
    engine->build([&] {
      auto* s = engine->createObject("Pipeline")->addComponent<RenderPipelineSettings>();
      s->defaultRenderPipelineAsset = low;
      s->overrideRenderPipelineAsset = high;
    });
    frames(1);
    const auto& expected = c.low ? low : high;
    EXPECT_EQ(GraphicsSettings::defaultRenderPipeline, expected) << c.memoryMb << " MB";
    EXPECT_EQ(GraphicsSettings::qualityRenderPipeline, expected) << c.memoryMb << " MB";
  }
  EXPECT_FALSE(RenderPipelineAsset::low()->shadows());
  EXPECT_LT(RenderPipelineAsset::low()->renderScale, 1.0f);
  EXPECT_TRUE(RenderPipelineAsset::high()->shadows());
  GraphicsSettings::defaultRenderPipeline = nullptr;
  GraphicsSettings::qualityRenderPipeline = nullptr;
}

TEST_F(SceneryTest, BakerBuildsEverySurfaceInOrderWhenItWakes) {
  NavMeshSurface *first = nullptr, *second = nullptr;
  engine->build([&] {
    Object* track = engine->createObject("Track");
    first = track->addComponent<NavMeshSurface>();
    Object* deck = engine->createObject("Deck", track);
    // A box 1 high centred at y = -0.5 has its top at y = 0, the height the probes below are
    // measured from.
    deck->transform().setPosition({0, -0.5f, 0});
    deck->addComponent<BoxCollider>()->size = {10, 1, 20};
    Object* trigger = engine->createObject("Trigger", track);
    auto* t = trigger->addComponent<BoxCollider>();
    t->size = {4, 4, 4};
    t->isTrigger = true;
    Object* wall = engine->createObject("Wall", track);
    wall->transform().setPosition({5, 1, 0});
    wall->transform().setEulerAngles({0, 0, 90});  // a box on its side: its top faces sideways now
    wall->addComponent<BoxCollider>()->size = {2, 0.2f, 20};

    Object* other = engine->createObject("Island");
    second = other->addComponent<NavMeshSurface>();
    other->addComponent<BoxCollider>()->size = {4, 1, 4};

    auto* baker = engine->createObject("Baker")->addComponent<NavMeshBaker>();
    // The null entry must be passed over without ending the walk, because the second surface comes
    // after it.
    baker->navMeshSurfaces = {first, nullptr, second};
  });
  // No frame has run since the scene was built, so both surfaces must have been built while it
  // woke.
  EXPECT_EQ(first->buildCount(), 1);
  EXPECT_EQ(second->buildCount(), 1);
  // The deck's top (10 x 20) and the wall's edge that now faces up
  // (0.2 x 20): the trigger adds nothing, the wall's sides are too steep.
  EXPECT_NEAR(first->area(), 200.0f + 0.2f * 20.0f, 1e-2f);
  EXPECT_TRUE(first->onSurface({1, 0.1f, 3}));
  EXPECT_FALSE(first->onSurface({1, 3.0f, 3})) << "too far above the deck";
  EXPECT_FALSE(first->onSurface({20, 0, 0})) << "off the deck";
  // The surface takes in the collider on its own object: the top of the box is 4 x 4 = 16.
  EXPECT_NEAR(second->area(), 16.0f, 1e-3f);
}

}  // namespace
