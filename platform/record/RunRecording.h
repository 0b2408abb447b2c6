#pragma once
// One recorded run: what was driven (mode, level, car), how it ended (the
// finish time in ms, the respawns on the way) and the tracks: the car's,
// and for a replay every moving object of the level, by its path in the
// scene. Saved as a ghost (the car only) or a replay (everything), each
// form starting with its magic and a format version and ending with a
// CRC-32, so another version or a damaged file is told apart and refused
// with a message instead of being played wrong.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/record/PoseTrack.h"

namespace sky {

struct RunRecording {
  enum class Kind { Ghost, Replay };
  static constexpr int kVersion = 1;

  int mode = 0;        // the game's mode code
  int level = 0;       // 0-based level of the mode
  int car = 0;         // car index
  int finishMs = 0;    // 0 for a run that did not finish
  int respawns = 0;    // HUD respawns and revives on the way
  int sky = 0;         // "DayAndNight" of the run
  int stepMicros = 20000;  // game time of one recorded step
  PoseTrack carTrack;
  struct Mover {
    std::string path;
    PoseTrack track;
  };
  std::vector<Mover> movers;  // replays only

  std::vector<std::uint8_t> encode(Kind kind) const;
  // Empty on success; otherwise what is wrong, for the player or QA.
  std::string decode(const std::vector<std::uint8_t>& bytes, Kind kind);

  // Seconds of driving the car track covers.
  double seconds() const { return carTrack.steps() * stepMicros / 1e6; }
};

}  // namespace sky
