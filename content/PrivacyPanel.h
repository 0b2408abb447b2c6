#pragma once
// The privacy panel of "Splash": the game's privacy note with accept and
// decline controls (privacy_script), and the consent flow's component
// (UserConsent_Info), which the ad orchestrator starts. The panel shows while
// "policyAccepted" is not 1, and the loading screen under `canvas` then waits
// for the player's choice; once accepted, the loading screen runs at once.
#include "platform/core/Engine.h"

namespace content {

sky::Object* buildPrivacyPanel(sky::Engine& engine, sky::Object* canvas);

}  // namespace content
