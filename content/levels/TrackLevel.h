#pragma once
// Sits on the root of every level template: what the level is made of, for
// the computer driver, the console and the level map. The track itself
// speaks to the game only through tags and first children.
//
// Fields: `number` (1..100, 0 for the park and the race), the counts, the
// computer driver's `path` (world waypoints on the deck, driving order) and
// `opponentPath` (the race opponent's lane), `pathLoops` (the park), the
// kickers (`jumps`, for the computer driver's speed plan), and
// references to the start point, the finish line and the firework position.
#include <string>
#include <vector>

#include "content/levels/LevelLayout.h"
#include "content/levels/PathIndex.h"
#include "platform/core/Component.h"

namespace content {

class TrackLevel : public sky::Component {
 public:
  int number = 0;
  std::string levelName;
  int pieces = 0;
  int checkpoints = 0;
  int coins = 0;
  int boosters = 0;
  int obstacles = 0;
  float pathLength = 0;
  bool pathLoops = false;
  std::vector<Vec3> path;
  std::vector<Vec3> opponentPath;
  std::vector<LevelLayout::Jump> jumps;
  sky::Ref<sky::Object> startPoint;
  sky::Ref<sky::Object> finishLine;
  sky::Ref<sky::Object> fireworkPosition;
  sky::Ref<sky::Object> opponentStart;
  // "Path" / "OpponentPath": objects whose children are the waypoints, for
  // the vehicle kit's AIDriver.
  sky::Ref<sky::Object> waypoints;
  sky::Ref<sky::Object> opponentWaypoints;

  // Arc length along `path` of the point of the path nearest to `p`. Asked
  // every physics step, so it searches from where the last answer lay
  // (PathIndex) rather than measuring the whole path.
  float distanceAlongPath(Vec3 p) const;
  // "pieces N", "checkpoints N", ... one per line.
  std::string describeCounts() const;

 private:
  mutable PathIndex pathIndex_;
};

}  // namespace content
