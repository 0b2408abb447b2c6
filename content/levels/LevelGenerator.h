#pragma once
// The deterministic level generator. Every layout comes from its own seed
// (derived from the level number, never from the engine's random source), so
// a level number always gives the same track.
//
// Difficulty d = (n - 1) / 99 rises from level 1 to level 100:
//   length          12 to 40 pieces between the start and the finish
//   gaps            5 m to 17 m of open air per jump, jumps more frequent
//   deck            13 m wide to 10 m; beams 6 m to 4.6 m, from level 6
//   curves          up to 35 to 80 degrees, banked 6 to 14 degrees
//   obstacles       on 35 % to 95 % of the straights, 1 to 3 each, faster
//                   and lower (less clearance above the deck)
//   checkpoints     every 3 pieces at level 1, every 7 at level 100
#include "content/levels/LevelLayout.h"

namespace content {

inline constexpr int kLevelCount = 100;

LevelLayout generateLevel(int number);
// The open stunt park of free mode: one closed loop with plazas and ramps.
LevelLayout generateFreePark();
// The race track: a wide course with lanes for both cars.
LevelLayout generateRaceTrack();

}  // namespace content
