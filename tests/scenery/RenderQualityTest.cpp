// The game's start-up scene picks the render profile from the device memory,
// and the pick holds for the scenes that follow.
#include <gtest/gtest.h>

#include "content/Scenes.h"
#include "platform/render/GraphicsSettings.h"
#include "shell/PrefKeys.h"
#include "support/TestEngine.h"

using namespace sky;
using testing_support::EngineTest;

// Loads the Splash scene at a given device memory, then MainMenu, and compares the active render
// pipeline before and after the change. The pipeline pointers are static and outlive each engine,
// so the fixture clears both before and after a test to keep one choice from reaching the next
// test.
class RenderQuality : public EngineTest {
 protected:
  RenderQuality() {
    content::registerAll(*engine);
    store.setInt(keys::policyAccepted, 1);
    GraphicsSettings::defaultRenderPipeline = nullptr;
    GraphicsSettings::qualityRenderPipeline = nullptr;
  }
  ~RenderQuality() override {
    GraphicsSettings::defaultRenderPipeline = nullptr;
    GraphicsSettings::qualityRenderPipeline = nullptr;
  }
};

TEST_F(RenderQuality, SplashChoosesTheProfileByMemoryAndItOutlivesTheScene) {
  struct Case {
    int memoryMb;
    const char* profile;
    bool shadows;
  };
  // The two cases sit on either side of the limit: 2500 MB still picks Low, 2501 MB picks High.
  for (const Case& c : {Case{2500, "Low", false}, Case{2501, "High", true}}) {
    // Cleared again for each case, so the second cannot be judged on the pipeline the first one
    // left.
    GraphicsSettings::defaultRenderPipeline = nullptr;
    GraphicsSettings::qualityRenderPipeline = nullptr;
    device.setSystemMemoryMb(c.memoryMb);
    engine->loadScene("Splash");
    frames(3);
    RenderPipelineAssetPtr active = GraphicsSettings::activeRenderPipeline();
    ASSERT_TRUE(active) << c.memoryMb << " MB";
    EXPECT_EQ(active->name, c.profile) << c.memoryMb << " MB";
    EXPECT_EQ(active->shadows(), c.shadows) << c.memoryMb << " MB";
    engine->loadScene("MainMenu");
    frames(2);
    ASSERT_EQ(engine->activeSceneName(), "MainMenu");
    EXPECT_EQ(GraphicsSettings::activeRenderPipeline(), active) << "the menu keeps the start-up choice";
  }
}
