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
// Every level has at least one jump, the first with a launch pad (the only
// place boosters go: nitro pushes until the car leaves the ground), at
// least 2 to 8 moving obstacles, and landings long enough for the flight
// (about 40 m past the lip, 57 m off a pad) that fall away at under 4
// degrees, start with a sloped nose (TrackBuilder) and carry loose boxes, if
// any, only at their far end. A kicker's run-in is 23 m, 45 m after a beam.
// The deck stays between 36 m and 100 m above the sea.
#include "content/levels/LevelLayout.h"

namespace content {

inline constexpr int kLevelCount = 100;

LevelLayout generateLevel(int number);
// The open stunt park of free mode: one closed loop with plazas and ramps.
LevelLayout generateFreePark();
// The race track: a wide course with lanes for both cars.
LevelLayout generateRaceTrack();

}  // namespace content
