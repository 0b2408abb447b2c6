#pragma once
// The records' part of the run's screens: the medal times and the best on
// the objective bar, the run's time, medal and gap to the best on the
// complete popup and the win panel, and the run's records component.
#include "platform/core/Engine.h"

class GameManager;
class gamead_manager;

namespace content {

void buildRecordScreens(sky::Engine& engine, GameManager& gm, gamead_manager& ads, sky::Object* canvas);

}  // namespace content
