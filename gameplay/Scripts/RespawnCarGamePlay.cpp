/*
 * Sets the static GameManager::failbool flag when the bound op is called.
 */
#include "Scripts/RespawnCarGamePlay.h"

#include "Scripts/GameManager.h"

void RespawnCarGamePlay::GamePlayRespawn() { GameManager::failbool = true; }

SKY_BIND(RespawnCarGamePlay) { b.op("GamePlayRespawn", &RespawnCarGamePlay::GamePlayRespawn); }
