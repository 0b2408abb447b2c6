#pragma once
// The real "GamePlay" scene on a test engine (see GameRig).
#include "support/GameRig.h"

namespace gameplay_test {

class GamePlayRig : public testing_support::GameRig {
 protected:
  GameManager& gm() { return *GameManager::instance; }
};

}  // namespace gameplay_test
