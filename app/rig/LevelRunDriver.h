#pragma once
// Plays the start of a "GamePlay" level run as a player would, for the
// benchmarks and reliability tests that need a car on the track: the intro
// places the run's car, the objective bar's play button is pressed, and the
// computer driver (content::Autopilot) takes the wheel.
#include <string>

#include "Scripts/GameManager.h"
#include "content/levels/Autopilot.h"
#include "platform/ui/Button.h"
#include "platform/vehicle/CarController.h"
#include "app/rig/HeadlessGame.h"

namespace rig {

// Console commands that load "GamePlay" for classic level `number` (1..100)
// as the menu leaves the saved state.
inline std::string classicLevelCommands(int number) {
  return "pref set CurrentLvl int " + std::to_string(number - 1) +
         "; pref set SelectedCar int 0; set MenuManager::singleModeIntValue 2; load GamePlay; frames 2";
}

// Runs frames until the run's car is driving under the autopilot, at most
// `limit` seconds of frames; null if the run never got going.
inline content::Autopilot* startDriving(HeadlessGame& g, double limit) {
  for (int i = 0; i < static_cast<int>(limit * g.fps()); ++i) {
    g.tick();
    GameManager* gm = GameManager::instance.get();
    if (!gm || !gm->playerCarfff || !gm->objectivebarpanel || !gm->controlbuttonspanel) continue;
    sky::Object* car = gm->playerCarfff.get();
    if (!gm->controlbuttonspanel->activeSelf()) {
      if (!gm->objectivebarpanel->activeInHierarchy()) continue;
      if (auto* play = gm->objectivebarpanel->getComponentInChildren<sky::Button>()) play->click();
      continue;
    }
    if (!car->getComponent<sky::CarController>()) return nullptr;
    auto* ap = car->getComponent<content::Autopilot>();
    if (!ap) g.engine().build([&] { ap = car->addComponent<content::Autopilot>(); });
    return ap;
  }
  return nullptr;
}

}  // namespace rig
