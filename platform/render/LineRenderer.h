#pragma once
// A line through points (the rope under the intro helicopter), drawn as a
// ribbon of `width` metres that faces the camera. Points are in world space,
// or in the object's space when useWorldSpace is false.
#include <vector>

#include "platform/core/Component.h"

namespace sky {

class LineRenderer : public Component {
 public:
  std::vector<Vec3> positions;
  float width = 0.08f;
  Color color{0.35f, 0.27f, 0.18f, 1};
  bool useWorldSpace = true;

  // The points in world space, whatever useWorldSpace says.
  std::vector<Vec3> worldPositions() const;
};

}  // namespace sky
