/*
 * Passes one bound call on to the live ProfileScript, or does nothing without one.
 */
#include "Scripts/ShowAIRandom.h"

#include "Scripts/ProfileScript.h"

void ShowAIRandom::showRandomAIPlayer() {
  if (ProfileScript* p = ProfileScript::instance.get()) p->showRandomAINameAndAvatar();
}

SKY_BIND(ShowAIRandom) { b.op("showRandomAIPlayer", &ShowAIRandom::showRandomAIPlayer); }
