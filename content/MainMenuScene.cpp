#include "content/Scenes.h"
#include "content/UiBuilder.h"

namespace content {

using namespace sky;

// The menu proper arrives with the menu controller; until then the scene
// shows its title and holds the loading panel that leads to "GamePlay".
void buildMainMenuScene(Engine& engine) {
  UiBuilder ui(engine);
  Object* canvas = ui.canvas("Canvas");
  Object* main = ui.panel(canvas, "MainPanel", stretch(), {0.08f, 0.2f, 0.35f, 1}, "menu_bg");
  ui.label(main, "Title", at(0.5f, 0.8f, 1400, 180), "SKY STUNT", 120, {1, 0.78f, 0.2f, 1});
  buildLoadingPanel(engine, canvas, false);
}

}  // namespace content
