/*
 * Tallies the store's best times by medal and writes the totals as one line of text.
 */
#include "records/MedalTotals.h"

#include "platform/core/Engine.h"
#include "platform/core/Registrar.h"
#include "platform/record/RecordService.h"
#include "records/Medals.h"

void MedalTotals::refresh() {
  int count[5] = {0, 0, 0, 0, 0};
  const auto bests = sky::RecordService::of(engine()).store().bests();
  // medalOfRank() turns an unknown rank into none, which keeps the index within the five slots.
  // Slot 0 is not printed, but its times still count under BEST TIMES.
  for (const sky::BestTime& b : bests) ++count[static_cast<int>(records::medalOfRank(b.medal))];
  if (totalsText)
    totalsText->text = "AUTHOR " + std::to_string(count[4]) + "   GOLD " + std::to_string(count[3]) + "   SILVER " +
                       std::to_string(count[2]) + "   BRONZE " + std::to_string(count[1]) + "   BEST TIMES " +
                       std::to_string(bests.size());
}

SKY_BIND(MedalTotals) {
  b.field("totalsText", &MedalTotals::totalsText);
  b.op("refresh", &MedalTotals::refresh);
}
