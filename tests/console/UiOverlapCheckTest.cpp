// What the overlap check behind `ui check` lists on a small screen of its
// own, and what the touch-target check finds too small, laid out at 1920x1080
// (one canvas unit per pixel).
#include <gtest/gtest.h>

#include "app/ui/UiOverlapCheck.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"
#include "support/TestEngine.h"

using namespace sky;
using testing_support::EngineTest;

namespace {

class UiOverlapCheck : public EngineTest {
 protected:
  // A widget of `size` centred at `at`, from its parent's top-left corner.
  Object* widget(const char* name, Vec2 at, Vec2 size, Object* parent) {
    Object* o = engine->createObject(name, parent);
    auto* r = o->addComponent<UiRect>();
    r->anchorMin = r->anchorMax = {0, 1};
    r->anchoredPosition = {at.x, -at.y};
    r->sizeDelta = size;
    return o;
  }
  Object* image(const char* name, Vec2 at, Vec2 size, Object* parent, const char* picture = "", float alpha = 1) {
    Object* o = widget(name, at, size, parent);
    auto* i = o->addComponent<Image>();
    i->picture = picture;
    i->color.a = alpha;
    return o;
  }
  Object* button(const char* name, Vec2 at, Vec2 size, Object* parent) {
    Object* o = image(name, at, size, parent, "rounded");
    o->addComponent<Button>();
    return o;
  }
  Object* canvas() {
    Object* c = engine->createObject("Canvas");
    auto* r = c->addComponent<UiRect>();
    r->anchorMin = {0, 0};
    r->anchorMax = {1, 1};
    r->sizeDelta = {0, 0};
    return c;
  }
  std::vector<std::string> check(const std::vector<Vec4>& ads = {}, const std::vector<ui::TextInk>& texts = {}) {
    layout.build(*engine, 1920, 1080);
    return ui::checkOverlaps(layout, ads, texts);
  }
  ui::UiLayout layout;
};

using Lines = std::vector<std::string>;

}  // namespace

TEST_F(UiOverlapCheck, ControlsUnderAdsOrAnotherWidgetAreListedButNotBehindAPopupsBackdrop) {
  Object* c = canvas();
  button("Clear", {200, 200}, {200, 100}, c);
  button("UnderAd", {960, 60}, {200, 100}, c);
  button("HalfUnder", {600, 500}, {200, 100}, c);
  image("Badge", {700, 500}, {120, 120}, c);  // drawn later, over the button's right half
  button("UnderCard", {1500, 700}, {200, 100}, c);
  image("Card", {1500, 700}, {600, 400}, c, "", 0.8f);  // a card drawn over it hides it: listed
  const Vec4 banner(640, 0, 640, 100);
  EXPECT_EQ(check({banner}), (Lines{"covered //Canvas/UnderAd by ad", "covered //Canvas/HalfUnder by //Canvas/Badge",
                                    "covered //Canvas/UnderCard by //Canvas/Card"}));
  // A popup's backdrop over the whole screen takes the panel below off it.
  image("PopupBackdrop", {960, 540}, {1920, 1080}, c, "", 0.6f);
  EXPECT_EQ(check({banner}), Lines{});
}

TEST_F(UiOverlapCheck, TextsAndIconsThatMeetAreListedNotABadgeOnItsOwnIcon) {
  Object* c = canvas();
  Object* settings = button("Settings", {400, 400}, {300, 120}, c);
  image("Icon", {150, 60}, {100, 100}, settings, "gear");  // centred on the button
  Object* caption = widget("Caption", {150, 60}, {300, 120}, settings);
  image("Plus", {900, 400}, {80, 80}, c, "plus");
  image("Heart", {1300, 400}, {80, 80}, c, "heart");
  Object* count = widget("Count", {40, 40}, {40, 40}, engine->findObject("Heart"));
  Object* balance = widget("Balance", {860, 400}, {120, 50}, c);
  std::vector<ui::TextInk> texts = {
      {caption, {360, 380, 100, 40}, "caption"},
      {count, {1290, 390, 20, 20}, "count"},
      {balance, {800, 380, 130, 40}, "balance"},
  };
  // The caption runs over its button's icon; the balance over the plus icon;
  // the count sits on its own heart.
  EXPECT_EQ(check({}, texts), (Lines{"overlap caption and //Canvas/Settings/Icon [gear]",
                                     "overlap balance and //Canvas/Plus [plus]"}));
  // A text under a control that is not its own.
  button("PlusButton", {900, 400}, {80, 80}, c);
  const Lines lines = check({}, texts);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "under balance by //Canvas/PlusButton"), lines.end());
}

TEST_F(UiOverlapCheck, WhatTheScreensEdgeCutsIsListedOnceAndABackdropPastItIsNot) {
  Object* c = canvas();
  // A bar wider than the screen (a 4:3 window is narrower than the
  // reference canvas): the bar itself is a backdrop and not listed; its
  // PLAY button, an icon that runs past the edge and a text past the top
  // are. The button's own caption is not listed again.
  Object* bar = image("Bar", {960, 1005}, {2200, 150}, c);
  Object* play = button("Play", {1990, 75}, {240, 110}, bar);  // the bar starts 140 px left of the screen
  Object* caption = widget("Caption", {120, 55}, {240, 110}, play);
  image("Icon", {140, 75}, {100, 100}, bar, "star");
  Object* title = widget("Title", {300, 75}, {300, 80}, bar);
  image("Inside", {1000, 75}, {100, 100}, bar, "coin");
  const std::vector<ui::TextInk> texts = {{caption, {1850, 950, 120, 50}, "caption"},
                                          {title, {500, -40, 200, 50}, "title"}};
  EXPECT_EQ(check({}, texts),
            (Lines{"offscreen //Canvas/Bar/Play by 50 px", "offscreen title by 40 px", "offscreen //Canvas/Bar/Icon [star] by 50 px"}));
  // Within the slack of anti-aliased edges, nothing.
  engine->findObject("Play")->getComponent<UiRect>()->anchoredPosition.x = 1941;
  engine->findObject("Icon")->getComponent<UiRect>()->anchoredPosition.x = 189;
  EXPECT_EQ(check({}, {{title, {500, -1, 200, 50}, "title"}}), Lines{});
}

TEST_F(UiOverlapCheck, TouchTargetsBelowTheMinimumAndTheSmallest) {
  Object* c = canvas();
  button("Big", {400, 400}, {200, 100}, c);
  button("Plus", {900, 400}, {33, 60}, c);
  layout.build(*engine, 1920, 1080);
  EXPECT_EQ(ui::touchTargets(layout, 48, {{"ad close", {0, 0, 64, 64}}}),
            (Lines{"small //Canvas/Plus 33x60 px", "smallest //Canvas/Plus 33x60 px"}));
  EXPECT_EQ(ui::touchTargets(layout, 30, {{"ad close", {0, 0, 25, 25}}}),
            (Lines{"small ad close 25x25 px", "smallest ad close 25x25 px"}));
}
