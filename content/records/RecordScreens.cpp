#include "content/records/RecordScreens.h"

#include "Scripts/GameManager.h"
#include "ads/popups/gamead_manager.h"
#include "content/UiBuilder.h"
#include "platform/render/Camera.h"
#include "records/ReplayView.h"
#include "records/RunRecords.h"

namespace content {

using namespace sky;

namespace {

const Color kCard{0.07f, 0.1f, 0.2f, 0.95f};
const Color kGold{1, 0.8f, 0.15f, 1};
const Color kWhite{1, 1, 1, 1};
const Color kBlue{0.15f, 0.45f, 0.9f, 1};
const Color kPurple{0.55f, 0.2f, 0.8f, 1};
// The outcome popups stand right of the rectangle banner (see the run's
// scene); the replay's controls stand where they do.
constexpr float kBesideRect = 0.735f;

Button* watchButton(UiBuilder& ui, Object* parent, const Rect& r, ReplayView* view) {
  Button* b = ui.button(parent, "WatchReplay", r, "WATCH REPLAY", view, "watchReplay", {}, kPurple);
  if (Text* t = b->object().getComponentInChildren<Text>()) t->fontSize = 30;
  return b;
}

// The result card of an outcome screen: the run's time and medal, the gap
// to the best and the replay. It stands at the left edge, in the band
// between the top banner and the rectangle banner, which on a wide phone
// screen (844x390) is about 180 units high and 660 wide.
const Rect kCardRect = at(0.0f, 0.777f, 640, 170, 340, 0);
void resultCard(UiBuilder& ui, RunRecords& rr, ReplayView* view, Object* screen) {
  Object* card = ui.panel(screen, "RunResult", kCardRect, kCard, "rounded");
  // The time over the gap on the left, the replay button (a finger's size)
  // on the right, all inside the card.
  rr.resultTexts.push_back(ui.label(card, "Time", at(0.26f, 0.72f, 310, 60), "", 40, kGold));
  rr.gapTexts.push_back(ui.label(card, "Gap", at(0.26f, 0.27f, 310, 54), "", 30, kWhite));
  watchButton(ui, card, at(0.75f, 0.5f, 300, kMinTouchUnits), view);
}

}  // namespace

ReplayView* buildReplayView(Engine& e, Object* canvas) {
  UiBuilder ui(e);
  Object* holder = e.createObject("ReplayView");
  auto* view = holder->addComponent<ReplayView>();
  Object* camObj = e.createObject("ReplayCamera", holder);
  auto* cam = camObj->addComponent<Camera>();
  cam->depth = 50;  // over the game's cameras while it plays
  cam->fieldOfView = 55;
  camObj->setActive(false);
  view->camera = cam;

  Object* panel = ui.node(canvas, "ReplayPanel", stretch());
  panel->setActive(false);
  view->panel = panel;
  // Left of the top banner at every width.
  Object* info = ui.panel(panel, "Info", at(0.0f, 1.0f, 440, 150, 240, -100), kCard, "rounded");
  ui.label(info, "Title", at(0.27f, 0.72f, 200, 56), "REPLAY", 38, kGold);
  view->clockText = ui.label(info, "Clock", at(0.72f, 0.72f, 210, 56), "0:00.000", 34, kWhite);
  view->modeText = ui.label(info, "Mode", at(0.5f, 0.27f, 400, 50), "", 28, kWhite);
  Object* box = ui.panel(panel, "Controls", at(kBesideRect, 0.0f, 980, 280, 0, 160), kCard, "rounded");
  const char* cameras[] = {"CHASE", "TRACKSIDE", "ORBIT"};
  for (int i = 0; i < 3; ++i)
    ui.button(box, std::string("Camera") + cameras[i], at(0.18f + 0.32f * i, 0.74f, 290, 100), cameras[i], view,
              "setCamera", OpArg(i), kBlue);
  const char* speeds[] = {"PAUSE", "x0.25", "x1", "x4"};
  for (int i = 0; i < 4; ++i)
    ui.button(box, std::string("Speed") + std::to_string(i), at(0.13f + 0.245f * i, 0.26f, 220, 100), speeds[i],
              view, "setSpeed", OpArg(i), kBlue);
  ui.button(panel, "Back", at(1.0f, 1.0f, 240, 110, -150, -90), "BACK", view, "closeReplay", {},
            {0.85f, 0.2f, 0.2f, 1});
  return view;
}

void buildRecordScreens(Engine& e, GameManager& gm, gamead_manager& ads, Object* canvas) {
  UiBuilder ui(e);
  auto* rr = e.createObject("RunRecords")->addComponent<RunRecords>();
  ReplayView* view = buildReplayView(e, canvas);
  // Over the objective bar, shown and hidden with it.
  if (Object* bar = gm.objectivebarpanel.get()) {
    Object* strip = ui.panel(bar, "Records", at(0.5f, 1.0f, 1500, 64, 0, 40), kCard, "rounded");
    rr->medalTimesText = ui.label(strip, "MedalTimes", at(0.35f, 0.5f, 1000, 56), "", 32, kGold);
    rr->bestTimeText = ui.label(strip, "Best", at(0.845f, 0.5f, 440, 56), "", 32, kWhite);
  }
  if (Object* popup = ads.Panel_PopupLevelComplete.get()) {
    resultCard(ui, *rr, view, popup);
    view->screens.push_back(popup);
  }
  if (gm.gamePlayPanels.size() > 5) {
    if (Object* won = gm.gamePlayPanels[4].get()) {
      resultCard(ui, *rr, view, won);
      view->screens.push_back(won);
    }
    if (Object* failed = gm.gamePlayPanels[5].get()) {
      Object* card = ui.panel(failed, "RunReplay", kCardRect, kCard, "rounded");
      watchButton(ui, card, at(0.5f, 0.5f, 400, 84), view);
      view->screens.push_back(failed);
    }
  }
  // The bars of the finish and the crash stay up under the popups.
  for (const Ref<Object>& bar : {gm.winbarpanel, gm.losebarpanel})
    if (bar) view->screens.push_back(bar);
  if (Object* fail = ads.Panel_PopupFail.get()) {
    Object* card = ui.panel(fail, "RunReplay", kCardRect, kCard, "rounded");
    watchButton(ui, card, at(0.5f, 0.5f, 400, 84), view);
    view->screens.push_back(fail);
  }
}

}  // namespace content
