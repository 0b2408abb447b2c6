/*
 * Puts the chosen rival's pictures and name on the opponent car's plate, then handles that car
 * touching the finish trigger. The finish is first reported to the GameManager. If the lost ending
 * can be claimed, the player's car and follow camera are stopped at once, and two delayed calls
 * show the lose bar and then raise the fail flag.
 */
#include "Scripts/MultiPlayerAICarsCode.h"

#include "Scripts/GameManager.h"
#include "Scripts/PlayerCar.h"
#include "Scripts/ProfileScript.h"
#include "platform/core/Bindings.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/FollowCamera.h"

void MultiPlayerAICarsCode::start() {
  // The rival index comes from the menu's own list; a save or a caller that
  // hands us something the arrays do not cover keeps the plate as built.
  const int i = ProfileScript::saveMultiPlayerProfileValues;
  // All three lists are checked before anything is written, so the plate never mixes two rivals.
  // With five names, index 5 fails (5 < 5 is false) and so does -1.
  auto valid = [i](const std::vector<std::string>& v) { return i >= 0 && i < static_cast<int>(v.size()); };
  if (!valid(Avatars) || !valid(Flags) || !valid(namefromProfile)) {
    sky::logError(describe() + ": rival index " + std::to_string(i) + " is outside the rival lists");
    return;
  }
  const size_t k = static_cast<size_t>(i);
  if (ProfileAvatar) ProfileAvatar->picture = Avatars[k];
  if (ProfileFlag) ProfileFlag->picture = Flags[k];
  if (nameSetText) nameSetText->text = namefromProfile[k];
}

void MultiPlayerAICarsCode::onTriggerEnter(const sky::Contact& contact) {
  if (contact.otherTag != "finishlinetrig" || !contact.other) return;
  GameManager* g = GameManager::instance.get();
  if (!g) return;
  // Comes before the claim, so the opponent's finish is reported even when another ending already
  // holds the run.
  g->opponentFinished();
  // A fail already under way (or the player's win) ends the run instead.
  if (!g->claimEnding(GameManager::Ending::raceLost)) return;
  if (g->playerCarfff)
    if (auto* rb = g->playerCarfff->getComponentInChildren<sky::Rigidbody>(true)) rb->isKinematic = true;
  if (PlayerCar* pc = PlayerCar::instance.get()) {
    pc->finishlinebool = true;
    pc->saveFinishGO = contact.other->child(0);
  }
  if (g->mainCamera)
    if (auto* follow = g->mainCamera->getComponentInChildren<sky::FollowCamera>(true)) follow->setEnabled(false);
  if (g->controlbuttonspanel) g->controlbuttonspanel->setActive(false);
  g->stopSound(10);
  // Both delays count from this contact: the bar appears at 3 s and the fail step follows 2 s
  // later.
  invoke("showlosebar", loseBarDelay);
  invoke("failbooldelay", failDelay);
}

void MultiPlayerAICarsCode::showlosebar() {
  if (GameManager* g = GameManager::instance.get(); g && g->losebarpanel) g->losebarpanel->setActive(true);
}

void MultiPlayerAICarsCode::failbooldelay() {
  // At 0.0001, a game-time delay of 1 s would last about 10,000 real seconds, so the lose bar has
  // to come first.
  engine().setTimeScale(failTimeScale);
  GameManager::failbool = true;
}

SKY_BIND(MultiPlayerAICarsCode) {
  b.field("Avatars", &MultiPlayerAICarsCode::Avatars);
  b.field("Flags", &MultiPlayerAICarsCode::Flags);
  b.field("namefromProfile", &MultiPlayerAICarsCode::namefromProfile);
  b.field("ProfileAvatar", &MultiPlayerAICarsCode::ProfileAvatar);
  b.field("ProfileFlag", &MultiPlayerAICarsCode::ProfileFlag);
  b.field("nameSetText", &MultiPlayerAICarsCode::nameSetText);
  // These names must match the strings given to invoke in onTriggerEnter.
  b.op("showlosebar", &MultiPlayerAICarsCode::showlosebar);
  b.op("failbooldelay", &MultiPlayerAICarsCode::failbooldelay);
}
