#pragma once
// The hot-air balloons of one level's dressing: three balloons near the
// start in colours of the level's own. It builds its mesh when it first
// wakes, that is when the level that shows it is played, so the hundred
// dressings of the world cost nothing until one is shown. Drawn only.
#include "platform/core/Component.h"

namespace content {

class BalloonCluster : public sky::Component {
 public:
  int level = 0;       // 0-based level whose colours and places it takes
  bool built = false;  // for QA: the mesh exists

 protected:
  void awake() override;
};

}  // namespace content
