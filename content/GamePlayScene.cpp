#include "Scripts/GameManager.h"
#include "content/Scenes.h"
#include "content/UiBuilder.h"

namespace content {

using namespace sky;

void buildGamePlayScene(Engine& engine) {
  UiBuilder ui(engine);
  Object* manager = engine.createObject("GameManager");
  auto* gm = manager->addComponent<GameManager>();
  Object* canvas = ui.canvas("Canvas");
  gm->loading_panel = buildLoadingPanel(engine, canvas, false);
}

}  // namespace content
