#pragma once
// Registers every scene and template of the game with an engine.
#include "platform/core/Engine.h"

namespace content {

void registerAll(sky::Engine& engine);

// One loading panel (a full-screen panel carrying Splash and its bar),
// created inactive unless `active`.
sky::Object* buildLoadingPanel(sky::Engine& engine, sky::Object* canvas, bool active);

void buildSplashScene(sky::Engine& engine);
void buildMainMenuScene(sky::Engine& engine);
void buildGamePlayScene(sky::Engine& engine);
// Small scenes for QA and tests (a driving deck and the like).
void registerTestScenes(sky::Engine& engine);

}  // namespace content
