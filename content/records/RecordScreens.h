#pragma once
// The records' part of the run's screens: the medal times and the best on
// the objective bar, the run's time, medal and gap to the best on the
// complete popup and the win panel, WATCH REPLAY on the outcome screens
// and the replay view, and the run's records component.
#include "platform/core/Engine.h"

class GameManager;
class gamead_manager;
class ReplayView;

namespace content {

// The replay's camera and controls (hidden until a replay plays), in the
// current scene over `canvas`.
ReplayView* buildReplayView(sky::Engine& engine, sky::Object* canvas);
void buildRecordScreens(sky::Engine& engine, GameManager& gm, gamead_manager& ads, sky::Object* canvas);

}  // namespace content
