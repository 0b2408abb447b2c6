// The player's graphics choice: what each preset spends, the battery saver
// and the frame cap, how it trims the render profile, and how auto learns
// from the frame interval of play.
#include <gtest/gtest.h>

#include "platform/render/GraphicsQuality.h"

namespace sky {
namespace {

using Preset = GraphicsQuality::Preset;

TEST(GraphicsQuality, EachPresetSpendsLessThanTheOneAbove) {
  const QualityLevel& low = GraphicsQuality::level(Preset::Low);
  const QualityLevel& medium = GraphicsQuality::level(Preset::Medium);
  const QualityLevel& high = GraphicsQuality::level(Preset::High);
  for (const auto& [lo, hi] : {std::pair{&low, &medium}, std::pair{&medium, &high}}) {
    EXPECT_LT(lo->renderScale, hi->renderScale) << lo->name;
    EXPECT_LT(lo->shadowResolution, hi->shadowResolution) << lo->name;
    EXPECT_LT(lo->effectDensity, hi->effectDensity) << lo->name;
    EXPECT_LT(lo->nightLights, hi->nightLights) << lo->name;
    EXPECT_LE(lo->msaa, hi->msaa) << lo->name;
    EXPECT_LT(lo->maxPixelRatio, hi->maxPixelRatio) << lo->name;
  }
  EXPECT_EQ(low.shadowResolution, 0) << "low draws no shadows";
  EXPECT_EQ(high.renderScale, 1.0f);
  EXPECT_GT(high.msaa, 1) << "high is anti-aliased";
  // A phone's canvas at medium stays at 1.5 device pixels per CSS pixel.
  EXPECT_LE(medium.maxPixelRatio, 1.5f);
}

TEST(GraphicsQuality, SavedValuesOutOfRangeReadAsTheirDefaults) {
  GraphicsQuality q;
  for (int bad : {-1, 4, 99}) {
    q.setPreset(bad);
    EXPECT_EQ(q.preset(), Preset::Auto) << bad;
  }
  q.setPreset(2);
  EXPECT_EQ(q.preset(), Preset::Medium);
  for (int bad : {0, 29, 45, 120}) {
    q.setFrameCap(bad);
    EXPECT_EQ(q.frameCap(), 60) << bad;
  }
  q.setFrameCap(30);
  EXPECT_EQ(q.frameCap(), 30);
}

TEST(GraphicsQuality, TheBatterySaverCapsAt30AndLowersTheResolution) {
  GraphicsQuality q;
  q.setPreset(3);
  q.setFrameCap(60);
  q.setBatterySaver(true);
  EXPECT_EQ(q.frameCap(), 30);
  EXPECT_EQ(q.chosenFrameCap(), 60) << "the player's own cap comes back with the saver off";
  EXPECT_FLOAT_EQ(q.effective().renderScale, GraphicsQuality::kBatterySaverScale);
  q.setBatterySaver(false);
  EXPECT_EQ(q.frameCap(), 60);
  EXPECT_FLOAT_EQ(q.effective().renderScale, 1.0f);
}

TEST(GraphicsQuality, TrimsTheRenderProfileToTheLowerOfEachFigure) {
  GraphicsQuality q;
  q.setPreset(2);  // medium
  const RenderPipelineAsset high = q.trim(*RenderPipelineAsset::high());
  EXPECT_FLOAT_EQ(high.renderScale, 0.8f);
  EXPECT_EQ(high.shadowResolution, 1024);
  EXPECT_EQ(high.maxParticles, 1400);
  EXPECT_EQ(high.nightLights, 6);
  // The small devices' profile keeps its own lower figures: no shadows, 70 %.
  const RenderPipelineAsset low = q.trim(*RenderPipelineAsset::low());
  EXPECT_FLOAT_EQ(low.renderScale, 0.7f);
  EXPECT_EQ(low.shadowResolution, 0);
  EXPECT_EQ(low.maxParticles, 420);
  q.setPreset(1);
  EXPECT_EQ(q.trim(*RenderPipelineAsset::high()).shadowResolution, 0);
}

// `seconds` of play at `ms` a frame; returns how many times auto stepped down.
int play(GraphicsQuality& q, double seconds, double ms, bool playing = true) {
  int steps = 0;
  for (double t = 0; t < seconds * 1000; t += ms) steps += q.frameMeasured(ms, playing) ? 1 : 0;
  return steps;
}

TEST(GraphicsQuality, AutoStepsDownWhileFramesStaySlowAndNeverBelowLow) {
  GraphicsQuality q;
  q.setStartLevel(Preset::High);
  EXPECT_EQ(q.activeLevel(), Preset::High);
  // Fast play keeps high.
  EXPECT_EQ(play(q, 10, 16.7), 0);
  EXPECT_EQ(q.activeLevel(), Preset::High);
  // Menus teach nothing, however slow.
  EXPECT_EQ(play(q, 10, 80, false), 0);
  EXPECT_EQ(q.activeLevel(), Preset::High);
  // Slow play: one step per slow window, after the warm-up.
  EXPECT_EQ(play(q, GraphicsQuality::kWarmupSeconds + 0.5, 40), 0) << "the warm-up and a part window do not count";
  EXPECT_EQ(play(q, GraphicsQuality::kWindowSeconds, 40), 1);
  EXPECT_EQ(q.activeLevel(), Preset::Medium);
  EXPECT_EQ(play(q, 30, 40), 1) << "it stops at low";
  EXPECT_EQ(q.activeLevel(), Preset::Low);
  EXPECT_EQ(q.autoSteps(), (std::vector<std::string>{"high->medium", "medium->low"}));
  // Faster frames later do not climb back within the launch.
  EXPECT_EQ(play(q, 30, 10), 0);
  EXPECT_EQ(q.activeLevel(), Preset::Low);
}

TEST(GraphicsQuality, AutoJudgesByTheCapAndIgnoresHitches) {
  GraphicsQuality q;
  q.setStartLevel(Preset::Medium);
  q.setFrameCap(30);
  // 33 ms frames are on time at a 30 fps cap.
  EXPECT_EQ(play(q, 20, 33.4), 0);
  // One long hitch (a scene load, a hidden tab) among fast frames is no frame rate.
  q.frameMeasured(5000, true);
  EXPECT_EQ(play(q, 20, 33.4), 0);
  EXPECT_EQ(q.activeLevel(), Preset::Medium);
  // A fixed preset is never changed by slow frames.
  q.setPreset(3);
  EXPECT_EQ(play(q, 20, 200), 0);
  EXPECT_EQ(q.activeLevel(), Preset::High);
}

TEST(GraphicsQuality, DescribesWhatIsInForce) {
  GraphicsQuality q;
  q.setStartLevel(Preset::Medium);
  EXPECT_EQ(q.describe(), "graphics auto: medium   scale 0.80   shadows 1024   effects 70%   night lights 6   msaa 0   cap 60 fps");
  q.setPreset(1);
  q.setBatterySaver(true);
  EXPECT_EQ(q.describe(), "graphics low   scale 0.45   shadows 0   effects 35%   night lights 2   msaa 0   cap 30 fps   battery saver");
}

}  // namespace
}  // namespace sky
