#include "content/levels/LevelLayout.h"

#include <algorithm>
#include <limits>

namespace content {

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
  if (pathLoops && path.size() > 2) len += glm::distance(path.back(), path.front());
  return len;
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
      const float r = p.width * 0.5f;
      b.x = std::min(b.x, p.position.x - r);
      b.y = std::min(b.y, p.position.z - r);
      b.z = std::max(b.z, p.position.x + r);
      b.w = std::max(b.w, p.position.z + r);
    }
  return b;
}

}  // namespace content
