/*
 * Joins two sources on one grid: medals come from the record store's best times, the next-level
 * mark from a progress number in the preferences. A position in either list is the level index,
 * and the lists are walked separately, so their lengths may differ. Nothing is cached between
 * calls; refresh() redraws both.
 */
#include "records/LevelGridRecords.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Registrar.h"
#include "platform/record/RecordService.h"
#include "records/Medals.h"
#include "shell/PrefKeys.h"
#include "shell/Prefs.h"

namespace {

sky::Color colorOf(records::Medal m) {
  switch (m) {
    case records::Medal::author: return {0.3f, 0.95f, 0.55f, 1};
    case records::Medal::gold: return {1, 0.8f, 0.15f, 1};
    case records::Medal::silver: return {0.8f, 0.85f, 0.9f, 1};
    case records::Medal::bronze: return {0.85f, 0.5f, 0.25f, 1};
    case records::Medal::none: break;
  }
  return {1, 1, 1, 1};
}

}  // namespace

void LevelGridRecords::refresh() {
  sky::RecordStore& store = sky::RecordService::of(engine()).store();
  for (std::size_t i = 0; i < medalBadges.size(); ++i) {
    sky::Text* t = medalBadges[i].get();
    if (!t) continue;
    const auto best = store.best(mode, static_cast<int>(i));
    // A level with no best time takes rank 0, which is Medal::none, and its badge is hidden below.
    const records::Medal m = records::medalOfRank(best ? best->medal : 0);
    t->text = m == records::Medal::none ? "" : records::medalCaption(m).substr(0, 1);
    t->color = colorOf(m);
    t->object().setActive(m != records::Medal::none);
  }
  const std::string_view key = mode == 3   ? keys::LevelCompleteTimer
                               : mode == 4 ? keys::LevelCompleteMultiPlayer
                                           : keys::LevelComplete;
  // The saved number serves directly as an index: 3 marks the fourth level. With 100 marks a saved
  // 100 stays on the last, index 99. The inner max keeps the upper bound at 0 for an empty list,
  // since std::clamp needs its bounds in order.
  const int next = std::clamp(prefs::getInt(key), 0, std::max(0, static_cast<int>(nextMarks.size()) - 1));
  for (std::size_t i = 0; i < nextMarks.size(); ++i)
    if (nextMarks[i]) nextMarks[i]->setActive(static_cast<int>(i) == next);
}

SKY_BIND(LevelGridRecords) {
  b.field("mode", &LevelGridRecords::mode);
  b.op("refresh", &LevelGridRecords::refresh);
}
