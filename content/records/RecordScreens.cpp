#include "content/records/RecordScreens.h"

#include "Scripts/GameManager.h"
#include "ads/popups/gamead_manager.h"
#include "content/UiBuilder.h"
#include "records/RunRecords.h"

namespace content {

using namespace sky;

namespace {

const Color kCard{0.07f, 0.1f, 0.2f, 0.95f};
const Color kGold{1, 0.8f, 0.15f, 1};
const Color kWhite{1, 1, 1, 1};

// The result card of an outcome screen: the run's time and medal, then the
// gap to the best. It stands left of the screen's box, over the space the
// rectangle banner leaves above itself.
void resultCard(UiBuilder& ui, RunRecords& rr, Object* screen) {
  Object* card = ui.panel(screen, "RunResult", at(0.24f, 0.78f, 820, 190), kCard, "rounded");
  rr.resultTexts.push_back(ui.label(card, "Time", at(0.5f, 0.7f, 780, 70), "", 46, kGold));
  rr.gapTexts.push_back(ui.label(card, "Gap", at(0.5f, 0.28f, 780, 60), "", 38, kWhite));
}

}  // namespace

void buildRecordScreens(Engine& e, GameManager& gm, gamead_manager& ads, Object* canvas) {
  UiBuilder ui(e);
  auto* rr = e.createObject("RunRecords")->addComponent<RunRecords>();
  // Over the objective bar, shown and hidden with it.
  if (Object* bar = gm.objectivebarpanel.get()) {
    Object* strip = ui.panel(bar, "Records", at(0.5f, 1.0f, 1500, 64, 0, 40), kCard, "rounded");
    rr->medalTimesText = ui.label(strip, "MedalTimes", at(0.36f, 0.5f, 1040, 56), "", 32, kGold);
    rr->bestTimeText = ui.label(strip, "Best", at(0.84f, 0.5f, 460, 56), "", 32, kWhite);
  }
  (void)canvas;
  if (ads.Panel_PopupLevelComplete) resultCard(ui, *rr, ads.Panel_PopupLevelComplete.get());
  if (gm.gamePlayPanels.size() > 4 && gm.gamePlayPanels[4]) resultCard(ui, *rr, gm.gamePlayPanels[4].get());
}

}  // namespace content
