/*
 * Gives the running game three views of one level: how far along the waypoint path a position
 * lies, a printable summary of what the level holds, and the named fields the engine can reach
 * through the binding. The path query works on `path` through the search index, while the summary
 * prints the stored counts as they stand and recounts nothing.
 */
#include "content/levels/TrackLevel.h"

#include <cstdio>
#include <limits>

namespace content {

float TrackLevel::distanceAlongPath(Vec3 p) const { return pathIndex_.distanceAlong(path, p); }

std::string TrackLevel::describeCounts() const {
  char len[32];
  // Rounds to whole metres, so 1234.6 prints as "1235". The size limit makes an extremely large
  // value come out cut short rather than run past the 32 bytes.
  std::snprintf(len, sizeof len, "%.0f", static_cast<double>(pathLength));
  return "level " + levelName + "\npieces " + std::to_string(pieces) + "\ncheckpoints " + std::to_string(checkpoints) +
         "\ncoins " + std::to_string(coins) + "\nboosters " + std::to_string(boosters) + "\nobstacles " +
         std::to_string(obstacles) + "\npath length " + len + " m\n";
}

SKY_BIND(TrackLevel) {
  b.field("number", &TrackLevel::number);
  b.field("levelName", &TrackLevel::levelName);
  b.field("pieces", &TrackLevel::pieces);
  b.field("checkpoints", &TrackLevel::checkpoints);
  b.field("coins", &TrackLevel::coins);
  b.field("boosters", &TrackLevel::boosters);
  b.field("obstacles", &TrackLevel::obstacles);
  b.field("pathLength", &TrackLevel::pathLength);
  b.field("pathLoops", &TrackLevel::pathLoops);
  b.field("path", &TrackLevel::path);
  b.field("opponentPath", &TrackLevel::opponentPath);
  b.field("startPoint", &TrackLevel::startPoint);
  b.field("finishLine", &TrackLevel::finishLine);
  b.field("fireworkPosition", &TrackLevel::fireworkPosition);
  b.field("opponentStart", &TrackLevel::opponentStart);
  b.field("waypoints", &TrackLevel::waypoints);
  b.field("opponentWaypoints", &TrackLevel::opponentWaypoints);
}

}  // namespace content
