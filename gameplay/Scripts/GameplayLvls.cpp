/*
 * Switches a scene that holds several levels to one of them by index, and reloads the run scene on
 * request; both are bound operations.
 */
#include "Scripts/GameplayLvls.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "shell/SceneNames.h"

void GameplayLvls::activeLvlOnce(int lvl) {
  if (lvl < 0 || lvl >= static_cast<int>(levelsD.size())) {
    sky::logError(describe() + ": no level " + std::to_string(lvl) + " in levelsD");
    return;
  }
  // All levels are hidden before the chosen one is shown, so at most one is active afterwards,
  // whatever was on before; empty slots are skipped.
  for (auto& l : levelsD)
    if (l) l->setActive(false);
  if (auto& l = levelsD[static_cast<std::size_t>(lvl)]) l->setActive(true);
  if (CarMain && carTrans) CarMain->transform().setPositionAndRotation(carTrans->transform().position(),
                                                                       carTrans->transform().rotation());
}

void GameplayLvls::restartScene() { engine().loadScene(scenes::GamePlay); }

SKY_BIND(GameplayLvls) {
  b.op("activeLvlOnce", &GameplayLvls::activeLvlOnce);
  b.op("restartScene", &GameplayLvls::restartScene);
  b.field("levelsD", &GameplayLvls::levelsD);
  b.field("carTrans", &GameplayLvls::carTrans);
  b.field("CarMain", &GameplayLvls::CarMain);
}
