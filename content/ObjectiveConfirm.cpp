#include "content/ObjectiveConfirm.h"

#include "Scripts/GameManager.h"
#include "Scripts/PlayerCar.h"
#include "platform/core/Registrar.h"

namespace content {

void ObjectiveConfirm::hideobjectivepanel() {
  GameManager* gm = GameManager::instance.get();
  // Before the car is placed there is nothing to drive: the press does nothing.
  if (!gm || !gm->playerCarfff) return;
  if (auto* car = gm->playerCarfff->getComponentInChildren<PlayerCar>(true)) car->hideobjectivepanel();
}

SKY_BIND(ObjectiveConfirm) { b.op("hideobjectivepanel", &ObjectiveConfirm::hideobjectivepanel); }

}  // namespace content
