/*
 * Hands the engine the builder function for each main scene by name, then adds the test scenes,
 * the templates and the author records. The splash scene is put together here from one canvas and
 * the parts that other builders supply.
 */
#include "content/Scenes.h"

#include "content/AdsObject.h"
#include "content/PrivacyPanel.h"
#include "content/RenderQuality.h"
#include "content/Templates.h"
#include "content/records/AuthorData.h"
#include "content/UiBuilder.h"
#include "shell/SceneNames.h"
#include "shell/Splash.h"

namespace content {

using namespace sky;

void registerAll(Engine& engine) {
  engine.registerScene(std::string(scenes::Splash), buildSplashScene);
  engine.registerScene(std::string(scenes::MainMenu), buildMainMenuScene);
  engine.registerScene(std::string(scenes::GamePlay), buildGamePlayScene);
  registerTestScenes(engine);
  registerTemplates(engine);
  registerAuthorRecords();
}

// The caller owns the choice of visibility; it is applied last, once Splash is attached and has
// its bar.
Object* buildLoadingPanel(Engine& engine, Object* canvas, bool active) {
  UiBuilder ui(engine);
  Object* panel = ui.panel(canvas, "LoadingPanel", stretch(), {0.05f, 0.08f, 0.16f, 1}, "loading_bg");
  ui.label(panel, "Title", at(0.5f, 0.62f, 1400, 210), "SKY STUNT", 144, {1, 0.78f, 0.2f, 1});
  ui.label(panel, "Subtitle", at(0.5f, 0.48f, 1400, 75), "Stunt tracks in the sky", 45, {0.85f, 0.9f, 1, 1});
  ui.image(panel, "BarBack", at(0.5f, 0.2f, 1230, 51), {0.1f, 0.12f, 0.2f, 1}, "rounded");
  // Slightly smaller than its backing, 1215 by 36 inside 1230 by 51, which leaves a rim of 7.5 on
  // every side.
  Image* bar = ui.image(panel, "LoadingBar", at(0.5f, 0.2f, 1215, 36), {0.2f, 0.85f, 0.35f, 1}, "rounded");
  bar->fillMethod = FillMethod::Horizontal;
  bar->fillAmount = 0;
  ui.label(panel, "Hint", at(0.5f, 0.12f, 1400, 60), "Loading...", 39);
  auto* splash = panel->addComponent<Splash>();
  splash->loadingbar = bar;
  panel->setActive(active);
  return panel;
}

void buildSplashScene(Engine& engine) {
  UiBuilder ui(engine);
  Object* canvas = ui.canvas("Canvas");
  buildLoadingPanel(engine, canvas, true);
  // Must follow the loading panel, because it searches this canvas for the Splash to hold back.
  buildPrivacyPanel(engine, canvas);
  buildAdsObject(engine);
  buildRenderQuality(engine);
}

}  // namespace content
