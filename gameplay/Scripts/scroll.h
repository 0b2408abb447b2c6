#pragma once
// A content scroller (the pages of a level grid): MoveContentPane moves its
// own object along x by the given amount, MoveContentPanel puts it back at
// x = 786, its home, keeping y. A UI element is placed by its anchored
// rectangle, so for one the x is the anchored x (canvas units); any other
// object moves in world x.
//
// Tunables: minX, maxX (the x range the pane may reach; by default
// unbounded), so that the arrows cannot page past the first or last page.
#include <limits>

#include "platform/core/Component.h"

class scroll : public sky::Component {
 public:
  static constexpr float homeX = 786;
  static inline sky::Ref<scroll> instance;

  float minX = -std::numeric_limits<float>::infinity();
  float maxX = std::numeric_limits<float>::infinity();

  void MoveContentPane(float amount);
  void MoveContentPanel();
  float x() const;

 protected:
  void awake() override { instance = this; }

 private:
  void setX(float x);
};
