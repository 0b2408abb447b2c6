#pragma once
// On a level grid: each level's medal in its corner, and a mark on the
// next level to play (the first one not yet completed), refreshed each
// time the grid opens.
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/Text.h"

class LevelGridRecords : public sky::Component {
 public:
  int mode = 0;
  // By level index: the medal badge (its text the medal's letter) and the
  // next-level mark.
  std::vector<sky::Ref<sky::Text>> medalBadges;
  std::vector<sky::Ref<sky::Object>> nextMarks;

  void refresh();

 protected:
  void onEnable() override { refresh(); }
};
