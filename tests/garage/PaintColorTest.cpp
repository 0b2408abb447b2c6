// The paint colour: the colour code, the palette with its picker and
// swatches, buying colours, leaving the colour panel, the full palette.
#include <climits>
#include <cmath>
#include <limits>

#include "garage/ColorCode.h"
#include "garage/GarageRig.h"

namespace {

using garage_test::GarageRig;
using garageColor::colorCode;

// The code is part of the key under which a bought colour is stored, so a changed result would
// make owned colours look unowned. That is why fixed numbers are compared here. Negative zero must
// give the code of zero, since the two compare equal as colours.
TEST(ColorCode, MatchesTheSavedCodes) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    sky::Color c;
    int code;
  };
  for (const Case& k : {Case{{0, 0, 0, 1}, 532676608}, Case{{1, 1, 1, 1}, -778043392},
                        Case{{-0.0f, -0.0f, -0.0f, 1}, 532676608}, Case{{0, -0.0f, 0, 1}, 532676608}}) {
    EXPECT_EQ(colorCode(k.c), k.code) << k.c.r << ' ' << k.c.g << ' ' << k.c.b << ' ' << k.c.a;
  }
  // A channel that is not a number is coded like infinity, whatever its sign; the second line
  // checks this in another channel with a negative one.
  EXPECT_EQ(colorCode({nan, 0.5f, 0.25f, 1}), colorCode({inf, 0.5f, 0.25f, 1}));
  EXPECT_EQ(colorCode({0.5f, -nan, 0.25f, 1}), colorCode({0.5f, inf, 0.25f, 1}));
  // Every car's factory paint carries the code of its factory key.
  for (int n = 1; n <= 10; ++n)
    EXPECT_EQ(colorCode(content::playerCar(n).factoryColor),
              garageColor::factoryColorCodes[static_cast<std::size_t>(n - 1)])
        << "car " << n;
}

// The tests open the garage, then the colour panel, and act as the player through `drag`,
// `select_color_new` and `purchase_color_new`. Results are read in three places that have to
// agree: the car's shared paint material, the swatches, and the stored slots. Slot 0 is the
// factory paint and bought colours follow from slot 1.
class PaintColor : public GarageRig {
 protected:
  // Needs an open garage, and goes through the panels in the order a player does.
  void openColorPanel() {
    g().customization_btn();
    g().paint_customization_btn();
    g().color_customization_btn_new();
    runFor(0.1);  // the palette opens 0.05 s later
  }
  // Swatches belong to the shown car, so the same number means another object after `SelectCar`.
  // On a swatch, child 2 is the mark of the chosen slot, and child 1 is off once the colour is
  // bought.
  sky::Object& swatch(int q) { return *car().colorsbtns[static_cast<std::size_t>(q)]; }
  sky::Color slot(int n, int q) {
    return {store.getFloat(keys::paletteChannel('r', n, q)), store.getFloat(keys::paletteChannel('g', n, q)),
            store.getFloat(keys::paletteChannel('b', n, q)), store.getFloat(keys::paletteChannel('a', n, q))};
  }
  // A player's drag on the picker.
  void drag(float h, float s, float v) { g().m_colorPicker->setHsv(h, s, v); }
};

TEST_F(PaintColor, FactoryColourIsOwnedAndADragShowsTheLock) {
  openGarage();
  openColorPanel();
  store_final& s = g();
  EXPECT_TRUE(shown(s.color_panel));
  EXPECT_TRUE(shown(s.customscolor_panels[0]));
  EXPECT_FALSE(shown(s.customscolor_panels[1]));
  EXPECT_EQ(s.colorCode, "-740574275");
  EXPECT_FALSE(shown(s.locks_colors));
  EXPECT_TRUE(swatch(0).getComponent<sky::Button>()->interactable);
  EXPECT_TRUE(swatch(0).child(2)->activeSelf());
  EXPECT_FALSE(swatch(1).getComponent<sky::Button>()->interactable);

  // The dragged colour is put on the paint at once but has no purchase key under its code, so the
  // lock and the buy button appear.
  drag(0.6f, 0.8f, 0.9f);
  EXPECT_TRUE(shown(s.locks_colors));
  EXPECT_TRUE(shown(s.buy_colorbtn));
  EXPECT_EQ(car().paint_meterial->color, s.m_colorPicker->color()) << "the paint follows the picker";
  EXPECT_EQ(s.colorCode, std::to_string(colorCode(s.m_colorPicker->color())));
}

TEST_F(PaintColor, BuyingAPickedColourAppendsItToThePalette) {
  store.setInt(keys::TotalCash, 250);
  store.setInt("WhatIsUse1", 1);  // wearing camo before
  openGarage();
  openColorPanel();
  store_final& s = g();
  drag(0.6f, 0.8f, 0.9f);
  const sky::Color picked = car().paint_meterial->color;
  s.purchase_color_new();
  EXPECT_EQ(cash(), 150);
  // The count leaves out the factory slot, so it is also the number of the newest slot: one
  // purchase gives count 1 and slot 1.
  EXPECT_EQ(store.getInt("totalcolors1"), 1);
  EXPECT_EQ(slot(1, 1), picked);
  EXPECT_EQ(store.getInt(keys::purchasedColor(1, colorCode(picked))), 1);
  EXPECT_EQ(store.getInt("selectedColorCar1"), 1);
  EXPECT_EQ(store.getInt("WhatIsUse1"), 0);
  EXPECT_FALSE(shown(s.locks_colors));
  EXPECT_TRUE(swatch(1).getComponent<sky::Button>()->interactable);
  EXPECT_FALSE(swatch(1).child(1)->activeSelf());
  EXPECT_TRUE(swatch(1).child(2)->activeSelf());
  EXPECT_FALSE(swatch(0).child(2)->activeSelf());
  EXPECT_EQ(swatch(1).getComponent<sky::Image>()->color, picked);

  // Swatch 0 again: the factory paint, and slot 0 is the saved choice.
  s.select_color_new(0);
  const sky::Color factory = content::playerCar(1).factoryColor;
  EXPECT_EQ(car().paint_meterial->color, factory);
  // The paint has to equal the slot exactly, but the picker works in hue, saturation and value, so
  // its colour may differ by rounding.
  EXPECT_NEAR(s.m_colorPicker->color().r, factory.r, 1e-4) << "the picker jumps to the slot";
  EXPECT_NEAR(s.m_colorPicker->color().g, factory.g, 1e-4);
  EXPECT_EQ(store.getInt("selectedColorCar1"), 0);
  EXPECT_EQ(s.colorCode, "-740574275");
}

TEST_F(PaintColor, LeavingAfterATriedColourRepaintsTheSavedSlot) {
  store.setInt(keys::TotalCash, 100);
  openGarage();
  openColorPanel();
  drag(0.3f, 1, 1);
  g().purchase_color_new();
  const sky::Color bought = car().paint_meterial->color;
  // This second colour is tried and not bought, so the saved slot is still 1 and leaving must
  // repaint from there.
  drag(0.9f, 0.5f, 0.5f);
  EXPECT_NE(car().paint_meterial->color, bought);
  g().back_color_panel();
  EXPECT_EQ(car().paint_meterial->color, bought);
  EXPECT_TRUE(shown(g().paint_customization_panel));
  EXPECT_FALSE(shown(g().color_panel));

  // The next garage start paints the bought slot, not the swatch's preset.
  car().paint_meterial->color = content::playerCar(1).factoryColor;
  // The paint material outlives the garage. It was set to the factory colour just before, so the
  // bought colour can be there only if the start read it from the slot.
  openGarage();
  EXPECT_EQ(car().paint_meterial->color, bought);
}

TEST_F(PaintColor, TooLittleCashOrAFullPaletteBuysNothing) {
  testing_support::LogCapture log;
  store.setInt(keys::TotalCash, 99);
  openGarage();
  openColorPanel();
  drag(0.1f, 1, 1);
  g().purchase_color_new();
  EXPECT_EQ(cash(), 99);
  EXPECT_TRUE(shown(g().notenughcashcolor));
  runFor(1.05);
  EXPECT_FALSE(shown(g().notenughcashcolor));

  store.setInt(keys::TotalCash, 1000);
  // The number of swatches includes the factory one. With 8 swatches, 7 purchases fill the palette
  // and cost 700 of the 1000.
  const int slots = static_cast<int>(car().colorsbtns.size());
  for (int q = 1; q < slots; ++q) {
    // A different hue on each pass, because a colour already owned would not be bought again and
    // the palette would not fill.
    drag(0.1f * static_cast<float>(q), 1, 1);
    g().purchase_color_new();
  }
  EXPECT_EQ(store.getInt("totalcolors1"), slots - 1);
  EXPECT_EQ(cash(), 1000 - 100 * (slots - 1));
  // A new colour with 300 cash left, so the refusal can come only from the full palette and not
  // from the price.
  drag(0.95f, 0.3f, 0.3f);
  g().purchase_color_new();
  EXPECT_EQ(store.getInt("totalcolors1"), slots - 1) << "no slot past the last swatch";
  EXPECT_EQ(cash(), 1000 - 100 * (slots - 1));
  EXPECT_TRUE(shown(g().palette_full));
  EXPECT_TRUE(log.contains("the palette of car 1 is full"));
  runFor(1.6);
  EXPECT_FALSE(shown(g().palette_full));
}

// `store_final::color` is one static shared by the cars. It is still 1 from car 1 when the panel
// opens for car 2, whose palette has just slot 0.
TEST_F(PaintColor, PaletteSlotFollowsTheShownCar) {
  store.setInt(keys::TotalCash, 100);
  // Index 1 is car number 2: ownership and selection count from 0, the colour keys from 1.
  store.setInt(keys::PurchasedCar(1), 1);
  openGarage();
  openColorPanel();
  drag(0.5f, 1, 1);
  g().purchase_color_new();
  EXPECT_EQ(store_final::color, 1);
  g().back_color_panel();
  g().SelectCar(1);  // car 2 has only its factory slot
  g().color_customization_btn_new();
  runFor(0.1);
  EXPECT_EQ(store.getInt("selectedColorCar2"), 0) << "not the slot chosen on car 1";
}

TEST_F(PaintColor, DamagedPaletteCountStaysInsideTheSwatches) {
  testing_support::LogCapture log;
  store.setInt("totalcolors1", 500);
  store.setInt("selectedColorCar1", 300);
  openGarage();
  openColorPanel();
  EXPECT_TRUE(log.contains("saved totalcolors1 500 is outside 0..7; using 7"));
  // With the count cut to 7, the last swatch is enabled and nothing beyond the list is touched,
  // although 500 slots and a choice of 300 were saved.
  EXPECT_TRUE(swatch(static_cast<int>(car().colorsbtns.size()) - 1).getComponent<sky::Button>()->interactable);
}

TEST_F(PaintColor, DraggingBackToABoughtColourSelectsItsSlot) {
  store.setInt(keys::TotalCash, 200);
  openGarage();
  openColorPanel();
  // The same hue gives the same colour and so the same code, which is how a later drag can find
  // the slot again.
  drag(1.0f / 3, 1, 1);  // green, into slot 1
  g().purchase_color_new();
  const sky::Color green = car().paint_meterial->color;
  drag(5.0f / 6, 1, 1);  // magenta, into slot 2
  g().purchase_color_new();
  ASSERT_EQ(store.getInt("selectedColorCar1"), 2);
  struct Case {
    const char* what;
    float hue;
    int slot;
  };
  // The order matters: the unowned hue comes while slot 1 is chosen and must leave it chosen, and
  // the last case returns to a slot left earlier.
  for (const Case& c : {Case{"back to green", 1.0f / 3, 1}, Case{"an unowned colour keeps it", 0.6f, 1},
                        Case{"on to magenta", 5.0f / 6, 2}, Case{"green again", 1.0f / 3, 1}}) {
    SCOPED_TRACE(c.what);
    drag(c.hue, 1, 1);
    EXPECT_EQ(store.getInt("selectedColorCar1"), c.slot);
    EXPECT_EQ(store_final::color, c.slot);
    // Exactly one of the three swatches in use carries the mark, so the old one has to be cleared
    // when the slot changes.
    for (int q = 0; q < 3; ++q) EXPECT_EQ(swatch(q).child(2)->activeSelf(), q == c.slot) << "mark on swatch " << q;
  }
  // Leaving the panel and the next garage start wear green.
  g().back_color_panel();
  EXPECT_EQ(car().paint_meterial->color, green);
  car().paint_meterial->color = content::playerCar(1).factoryColor;
  openGarage();
  EXPECT_EQ(car().paint_meterial->color, green);
}

TEST_F(PaintColor, DamagedColourCountIsRepairedBeforeAPurchaseUsesIt) {
  // A count below 0 would put the bought colour into the factory slot (which
  // the next start reseeds) or into a slot no swatch has; one past the
  // palette has no slot left for it.
  struct Case {
    int saved, repaired;
    bool bought;
  };
  // The first two counts are raised to 0, which leaves room for a purchase into slot 1. The last
  // two are lowered to 7, a full palette, so the purchase is refused. Adding one to `INT_MAX`
  // unrepaired would overflow.
  const Case cases[] = {{-1, 0, true}, {-3, 0, true}, {INT_MAX, 7, false}, {8, 7, false}};
  float hue = 0.1f;  // a new colour each time, never owned yet
  for (const Case& c : cases) {
    SCOPED_TRACE(c.saved);
    // The store is kept between the passes, so colours bought in earlier ones stay owned; the hue
    // moves on to 0.3, 0.5, 0.7 and 0.9.
    hue += 0.2f;
    // The fixture resets the statics once per test, not once per pass, so each damaged count needs
    // its own fresh launch.
    testing_support::resetGameStatics();
    garage_test::resetGarageStatics();
    store.setInt(keys::TotalCash, 100);
    store.setInt("totalcolors1", c.saved);
    // A new capture for each pass, made before the garage opens, so a message from an earlier pass
    // cannot satisfy the check.
    testing_support::LogCapture log;
    openGarage();
    EXPECT_TRUE(log.contains("saved totalcolors1 " + std::to_string(c.saved) + " is outside 0..7; using " +
                             std::to_string(c.repaired)));
    EXPECT_EQ(store.getInt("totalcolors1"), c.repaired) << "repaired at garage start";
    openColorPanel();
    drag(hue, 1, 1);
    const sky::Color picked = car().paint_meterial->color;
    // Built before the purchase, while the code shown is that of the picked colour.
    const std::string owned = "Purchasedcar1Color" + g().colorCode;
    g().purchase_color_new();
    EXPECT_EQ(cash(), c.bought ? 0 : 100) << "charged exactly when the colour is kept";
    EXPECT_EQ(store.getInt(owned), c.bought ? 1 : 0);
    // An unrepaired count of -3 would put the new colour into slot -3 + 1 = -2, and a count of -1
    // into slot 0, which the next check covers.
    EXPECT_EQ(store.find("r1newcolor-2"), nullptr);
    EXPECT_NE(slot(1, 0), picked) << "the factory slot is never overwritten";
    if (!c.bought) continue;
    EXPECT_EQ(store.getInt("totalcolors1"), 1);
    EXPECT_EQ(slot(1, 1), picked);
    EXPECT_EQ(store.getInt("selectedColorCar1"), 1);
    // The next garage start keeps what was paid for.
    car().paint_meterial->color = content::playerCar(1).factoryColor;
    openGarage();
    // The start reseeds the factory slot but must leave slot 1 alone, and the paint then comes
    // from that slot.
    EXPECT_EQ(slot(1, 1), picked);
    EXPECT_EQ(car().paint_meterial->color, picked);
  }
}

}  // namespace
