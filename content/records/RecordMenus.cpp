/*
 * Adds the record displays to menu screens that already exist, so it must run after the code that
 * fills the MenuManager's panels and button lists. Each display is a component put on its screen
 * and handed the texts or objects it works on. A screen that is null is passed over.
 */
#include "content/records/RecordMenus.h"

#include "Scripts/MenuManager.h"
#include "content/menu/MenuPictures.h"
#include "content/menu/MenuScene.h"
#include "content/menu/MenuStyle.h"
#include "records/GhostSetting.h"
#include "records/LevelGridRecords.h"
#include "records/MedalTotals.h"

namespace content {

using namespace sky;
namespace pic = menuPictures;

namespace {

void gridRecords(MenuScene& s, Object* screen, const std::vector<Ref<Object>>& buttons, int mode) {
  if (!screen) return;
  auto* grid = screen->addComponent<LevelGridRecords>();
  grid->mode = mode;
  for (const Ref<Object>& b : buttons) {
    Object* button = b.get();
    // A null button adds to neither list, so badges and marks stay paired; an entry's index equals
    // its button's only while no earlier button is null.
    if (!button) continue;
    // After the highlight, face and spare marker, which keep their places.
    Text* badge = s.ui.label(button, "Medal", Rect{{0, 1}, {0, 1}, {34, -30}, {52, 48}}, "", 36, palette::gold);
    badge->object().setActive(false);
    grid->medalBadges.push_back(badge);
    Text* next = s.ui.label(button, "Next", Rect{{0.5f, 1}, {0.5f, 1}, {0, -22}, {110, 34}}, "NEXT", 28,
                            palette::green);
    next->object().setActive(false);
    grid->nextMarks.push_back(&next->object());
  }
}

}  // namespace

void buildRecordMenus(MenuScene& s) {
  MenuManager* m = s.menu;
  // Each screen needs its own button list: the component sits on the screen, but the badges are
  // children of the buttons.
  gridRecords(s, m->level_selection.get(), m->levels, 2);
  gridRecords(s, m->level_selection_timer.get(), m->levelsTimer, 3);
  gridRecords(s, m->multiplayer_level_selection.get(), m->levelsMultiPlayer, 4);

  if (Object* awards = m->Achievements_panel.get()) {
    // The window is taken to be the screen's first child, or the screen itself when it has none,
    // so an object inserted ahead of the window would receive the row instead.
    Object* window = awards->transform().childCount() > 0 ? &awards->transform().child(0)->object() : awards;
    auto* totals = awards->addComponent<MedalTotals>();
    Object* row = s.ui.panel(window, "MedalTotals", Rect{{0.5f, 0}, {0.5f, 0}, {0, 70}, {1240, 90}}, pic::rounded,
                             palette::tile);
    totals->totalsText = s.ui.label(row, "Text", stretch(), "", 34, palette::gold);
  }

  if (Object* settings = m->settings.get()) {
    Object* window = settings->transform().childCount() > 0 ? &settings->transform().child(0)->object() : settings;
    auto* ghost = settings->addComponent<GhostSetting>();
    s.ui.label(window, "GhostLabel", Rect{{0, 1}, {0, 1}, {230, -440}, {360, 80}}, "GHOST CAR", 50, palette::soft,
               TextAlign::Left);
    // The component is added first because the button needs it as the target of nextGhostChoice.
    Button* b = s.ui.button(window, "GhostChoice", Rect{{0, 1}, {0, 1}, {710, -440}, {420, 124}}, "GHOST: OFF", ghost,
                            "nextGhostChoice", {}, palette::blue);
    // The menu's button draws its caption in its last text (the first is
    // the plain button's own, left empty).
    if (auto texts = b->object().getComponentsInChildren<Text>(true); !texts.empty()) ghost->caption = texts.back();
  }
}

}  // namespace content
