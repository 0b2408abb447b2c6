#include "Scripts/GameManager.h"

void GameManager::awake() { instance = this; }

SKY_BIND(GameManager) {
  b.field("loading_panel", &GameManager::loading_panel);
  b.staticField("instance", &GameManager::instance);
  b.staticField("winbool", &GameManager::winbool);
  b.staticField("failbool", &GameManager::failbool);
  b.staticField("now_ad", &GameManager::now_ad);
  b.staticField("loadingHome", &GameManager::loadingHome);
  b.staticField("loadingnext", &GameManager::loadingnext);
}
