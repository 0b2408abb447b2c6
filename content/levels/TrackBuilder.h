#pragma once
// Turns a level layout into its object tree, rooted at one object that
// carries TrackLevel. What the game finds in it (tags exactly as the car's
// trigger rules name them):
//   "StartPoint"        tag "StartPointCarControl", at the common start pose
//   "Savepoint N"       tag "Savepoint", first child the respawn pose
//   "Coin N"            holder; first child the pick-up effect (inactive),
//                       second child the coin, tag "Gold"
//   "Booster N"         tag "SurfaceBoster"
//   "SlowMotion N"      tag "lerpcamtrue", before big jumps
//   "HammerTrigger N"   tag "hammertrigger", under hammers
//   "Cube N"            tag "cube", a loose box with a rigid body
//   "Water"             tag "WaterTriggerF", the sea below the whole level
//   "CrashZone N"       tag "Crash", on the rock islands below the track
//   "FinishLine"        tag "finishlinetrig", first child the finish camera
//                       pose (none in the free park)
//   "FireworkPos"       where the finish fireworks go
//   "Cutscene"          tag "cutscene", the intro camera pose
//   "OpponentStart", "OpponentFinish" (race only; the latter tag
//                       "MultiPlayerAIFinish")
#include "content/levels/LevelLayout.h"
#include "platform/core/Engine.h"

namespace content {

sky::Object* buildTrack(sky::Engine& engine, const LevelLayout& layout);

}  // namespace content
