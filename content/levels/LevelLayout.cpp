/*
 * Derives facts from a finished layout without changing it: driving length, a summary of the
 * jumps, height range and ground bounds. The results are worked out afresh on each call from the
 * pieces, sections, boosters and path, so they must be filled first. buildTrack stores the path
 * length and jumps on the track's root object and sizes the sea from the bounds.
 */
#include "content/levels/LevelLayout.h"

#include <algorithm>
#include <limits>

namespace content {

// Finish breaks out to the last return, so a value outside the enum also reads "finish". With no
// default case, a compiler can warn when a new kind is left out.
const char* pieceKindName(PieceKind k) {
  switch (k) {
    case PieceKind::Start: return "start";
    case PieceKind::Straight: return "straight";
    case PieceKind::Ramp: return "ramp";
    case PieceKind::Drop: return "drop";
    case PieceKind::Jump: return "jump";
    case PieceKind::Curve: return "curve";
    case PieceKind::Beam: return "beam";
    case PieceKind::Turntable: return "turntable";
    case PieceKind::Finish: break;
  }
  return "finish";
}

const char* obstacleShapeName(ObstacleShape s) {
  switch (s) {
    case ObstacleShape::Spinner: return "spinner";
    case ObstacleShape::Hammer: return "hammer";
    case ObstacleShape::Sweeper: return "sweeper";
    case ObstacleShape::Roller: return "roller";
    case ObstacleShape::RotatingBox: return "rotating box";
    case ObstacleShape::Tyre: return "tyre";
    case ObstacleShape::Turntable: return "turntable";
    case ObstacleShape::Propeller: break;
  }
  return "propeller";
}

Pose commonStartPose() { return {{0, kDeckHeight, 12}, 0}; }

float LevelLayout::pathLength() const {
  float len = 0;
  for (std::size_t i = 1; i < path.size(); ++i) len += glm::distance(path[i - 1], path[i]);
  // With only two points the closing leg would retrace the single segment and double the length.
  if (pathLoops && path.size() > 2) len += glm::distance(path.back(), path.front());
  return len;
}

// Pairs a jump piece with the piece after it, which must lie on the very next section. A jump that
// ends the list, or is followed by its own section, yields no entry.
std::vector<LevelLayout::Jump> LevelLayout::jumps() const {
  std::vector<Jump> out;
  for (std::size_t i = 0; i + 1 < pieces.size(); ++i) {
    const Piece& p = pieces[i];
    const Piece& land = pieces[i + 1];
    if (p.kind != PieceKind::Jump || land.section != p.section + 1) continue;
    Jump j;
    j.lip = p.end;
    j.heading = p.heading;
    const auto& s = sections[static_cast<std::size_t>(p.section)].samples;
    if (p.lastSample > 0 && static_cast<std::size_t>(p.lastSample) < s.size()) {
      const Vec3 a = s[static_cast<std::size_t>(p.lastSample - 1)].position, b = s[static_cast<std::size_t>(p.lastSample)].position;
      const float run = glm::length(Vec2(b.x - a.x, b.z - a.z));
      // Climb over horizontal run between the last two samples: 0.5 m up over 2 m gives 0.25. A
      // near-vertical or single-sample kicker keeps rise 0 instead of dividing by almost nothing.
      if (run > 1e-3f) j.rise = (b.y - a.y) / run;
    }
    j.gap = p.gap;
    j.drop = p.end.y - land.start.y;
    // The deck the car may come down on runs on to the next gap, whatever
    // the pieces after the landing straight.
    for (std::size_t k = i + 1; k < pieces.size() && pieces[k].section == land.section; ++k) j.landing += pieces[k].length;
    // A fall from 60 to 59 over 20 m gives 0.05; a landing that climbs counts as 0.
    j.slope = land.length > 0 ? std::max(0.0f, (land.start.y - land.end.y) / land.length) : 0;
    for (const Booster& b : boosters)
      if (glm::distance(b.pose.position, p.end) < b.length + 2) j.boosted = true;
    out.push_back(j);
  }
  return out;
}

float LevelLayout::minDeckHeight() const {
  float m = std::numeric_limits<float>::max();
  for (auto& s : sections)
    for (auto& p : s.samples) m = std::min(m, p.position.y);
  return sections.empty() ? 0 : m;
}

float LevelLayout::maxDeckHeight() const {
  float m = std::numeric_limits<float>::lowest();
  for (auto& s : sections)
    for (auto& p : s.samples) m = std::max(m, p.position.y);
  return sections.empty() ? 0 : m;
}

Vec4 LevelLayout::bounds() const {
  Vec4 b{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
         std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
  for (auto& s : sections)
    for (auto& p : s.samples) {
      // Half the width is added on both axes whatever the heading, so a 12 m deck running along z
      // also gains 6 m past its ends.
      const float r = p.width * 0.5f;
      b.x = std::min(b.x, p.position.x - r);
      b.y = std::min(b.y, p.position.z - r);
      b.z = std::max(b.z, p.position.x + r);
      b.w = std::max(b.w, p.position.z + r);
    }
  return b;
}

}  // namespace content
