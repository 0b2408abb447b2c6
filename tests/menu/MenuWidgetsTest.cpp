// The menu's small widgets: the content scroller, the car-button lock
// icons, the share sheet, the link buttons and the exit dialog's promotion
// pick.
#include <set>

#include "MenuRig.h"
#include "Scripts/MenuSettings.h"
#include "Scripts/ShareAppLink.h"
#include "Scripts/btns_check.h"
#include "Scripts/scroll.h"
#include "ads/popups/Rewdialogmanager.h"
#include "platform/ui/UiRect.h"

using namespace sky;
using namespace menu_test;

// Adds nothing to the rig and only gives these tests a suite of their own. Tests that call
// openMenu work on the real menu, while the scroller and lock-icon tests build loose objects on
// the engine without it.
class MenuWidgets : public MenuRig {};

// One scroller sits on an object with a UiRect, the other on a plain object. The same calls must
// move the anchored position of the first and the transform position of the second, leaving the
// other axes alone.
TEST_F(MenuWidgets, ScrollerMovesAlongXAndGoesHome) {
  scroll* ui = nullptr;
  scroll* world = nullptr;
  engine->build([&] {
    Object* a = engine->createObject("Pane");
    a->addComponent<UiRect>()->anchoredPosition = {786, 40};
    ui = a->addComponent<scroll>();
    Object* b = engine->createObject("Strip");
    b->transform().setPosition({10, 2, 3});
    world = b->addComponent<scroll>();
  });
  // The step is relative: 786 - 2000 = -1214, with y still 40.
  ui->MoveContentPane(-2000);
  EXPECT_EQ(ui->object().getComponent<UiRect>()->anchoredPosition, Vec2(-1214, 40));
  world->MoveContentPane(5.5f);
  EXPECT_EQ(world->transform().position(), Vec3(15.5f, 2, 3));
  // Going home sets x to 786 outright; it does not return to the strip's starting x of 10.
  world->MoveContentPanel();
  EXPECT_EQ(world->transform().position(), Vec3(786, 2, 3));
  ui->MoveContentPanel();
  EXPECT_EQ(ui->x(), 786);
  // Bounds keep the arrows from paging past the ends.
  ui->minX = 786 - 4000;
  ui->maxX = 786;
  ui->MoveContentPane(2000);
  EXPECT_EQ(ui->x(), 786);
  // The lower bound is -3214, so the steps give -1214, then -3214, and the last three change
  // nothing.
  for (int i = 0; i < 5; ++i) ui->MoveContentPane(-2000);
  EXPECT_EQ(ui->x(), 786 - 4000);
}

TEST_F(MenuWidgets, LevelGridPagesStopAtTheFirstAndLastPage) {
  openMenu();
  auto* pane = menu().levels[0]->parent()->getComponent<scroll>();
  ASSERT_NE(pane, nullptr);
  EXPECT_EQ(pane->x(), scroll::homeX);
  // Five pages need only four steps, so the other five of these nine must leave the pane where it
  // is.
  for (int i = 0; i < 9; ++i) pane->MoveContentPane(-2000);
  EXPECT_EQ(pane->x(), scroll::homeX - 4 * 2000) << "five pages of twenty";
  pane->MoveContentPanel();
  EXPECT_EQ(pane->x(), scroll::homeX);
}

TEST_F(MenuWidgets, CarButtonsShowTheLockOfEachCar) {
  btns_check* check = nullptr;
  std::vector<Object*> sel, unsel;
  engine->build([&] {
    check = engine->createObject("Cars")->addComponent<btns_check>();
    for (int i = 0; i < 10; ++i) {
      sel.push_back(engine->createObject("Sel"));
      sel.back()->addComponent<Image>();
      unsel.push_back(engine->createObject("Unsel"));
      unsel.back()->addComponent<Image>();
      // The lists run in parallel: index i is the same car in both button lists and in both
      // picture lists.
      check->selected_btns.emplace_back(sel.back());
      check->not_selected_btns.emplace_back(unsel.back());
      check->locked.push_back("locked" + std::to_string(i));
      check->unlocked.push_back("open" + std::to_string(i));
    }
    // Car 9 loses only its selected button. The object itself lives on in `sel`, so the test can
    // check that its picture was never set.
    check->selected_btns.pop_back();  // a short list is not an overrun
  });
  store.setInt(keys::PurchasedCar(0), 1);
  store.setInt(keys::PurchasedCar(3), 1);
  store.setInt(keys::PurchasedCar(4), 2);  // only 1 means owned
  // The purchases were stored after the objects were built, so a frame has to run before the icons
  // can show them.
  frames(1);
  // Stops at car 8 because car 9 has just one listed button and is checked separately below.
  for (int i = 0; i < 9; ++i) {
    const std::string want = (i == 0 || i == 3) ? "open" + std::to_string(i) : "locked" + std::to_string(i);
    EXPECT_EQ(sel[static_cast<std::size_t>(i)]->getComponent<Image>()->picture, want) << i;
    EXPECT_EQ(unsel[static_cast<std::size_t>(i)]->getComponent<Image>()->picture, want) << i;
  }
  EXPECT_EQ(sel[9]->getComponent<Image>()->picture, "");
  EXPECT_EQ(unsel[9]->getComponent<Image>()->picture, "locked9");
  store.setInt(keys::PurchasedCar(9), 1);
  frames(1);
  EXPECT_EQ(unsel[9]->getComponent<Image>()->picture, "open9") << "read afresh every frame";
}

TEST_F(MenuWidgets, ShareSheetGetsTheTextsAndSaysSo) {
  openMenu();
  auto* share = engine->findComponent<ShareAppLink>();
  ASSERT_NE(share, nullptr);
  share->shareText();
  EXPECT_EQ(device.lastSharedText(), menuSettings::shareBody);
  EXPECT_EQ(share->subject, menuSettings::shareSubject);
  EXPECT_EQ(Rewdialogmanager::instance->dialogText->text, menuSettings::shareDoneToast);
  EXPECT_TRUE(Rewdialogmanager::instance->rewardCanvas->activeSelf());
  // Made directly, without an engine or a scene, so it shows the member defaults alone.
  ShareAppLink plain;
  EXPECT_EQ(plain.subject, "eg. subject");
  EXPECT_EQ(plain.body, "eg. body text");
}

TEST_F(MenuWidgets, LinksOpenOnlyWebAddressesWithoutAShell) {
  openMenu();
  MenuManager& m = menu();
  m.Opencrossad();
  m.all_linksClick(std::string(menuSettings::rateUrl));
  // Capturing starts after the two good links, so the message looked for below can only come from
  // the refused ones.
  testing_support::LogCapture logs;
  // The https entry shows that a permitted scheme is not enough: the rest of the address is
  // checked as well.
  for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "https://x.example/$(reboot)\n", "", "market://x"})
    m.all_linksClick(bad);
  // Comparing the whole list proves both that the two good links opened in order and that none of
  // the five bad ones did.
  EXPECT_EQ(device.openedUrls(),
            (std::vector<std::string>{std::string(menuSettings::moreGamesUrl), std::string(menuSettings::rateUrl)}));
  EXPECT_TRUE(logs.contains("only http and https addresses are opened"));
  for (const auto& g : menuSettings::promotedGames) EXPECT_EQ(g.url.substr(0, 8), "https://") << g.title;
}

TEST_F(MenuWidgets, ExitDialogShowsExactlyOnePromotedGame) {
  openMenu();
  MenuManager& m = menu();
  ASSERT_EQ(m.purmotion_btnsexit.size(), 6u);
  std::set<int> picked;
  // With even, independent picks, 60 rounds miss one of the six games about once in ten thousand
  // runs.
  for (int round = 0; round < 60; ++round) {
    // The same dialog is reused each round, so the earlier pick must be hidden again or the count
    // would rise above one.
    m.Set_btns_repeatedly();
    int shownCount = 0;
    for (std::size_t i = 0; i < m.purmotion_btnsexit.size(); ++i)
      if (shown(m.purmotion_btnsexit[i])) {
        ++shownCount;
        picked.insert(static_cast<int>(i));
      }
    EXPECT_EQ(shownCount, 1);
  }
  EXPECT_EQ(picked.size(), 6u) << "each of the six can come up";
  m.yes();
  EXPECT_TRUE(device.quitRequested());
  EXPECT_TRUE(engine->quitRequested());
}
