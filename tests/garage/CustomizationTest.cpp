// The eight stepped customization categories: stepping, the lock and buy
// control, the saved choice, the back restore, purchases, the panel tree.
// Operations are called by their bound names, as the controls call them.
#include "content/Templates.h"
#include "garage/GarageRig.h"

namespace {

using garage_test::GarageRig;

// The tests drive the garage through `call`, which looks an operation up by name, and then compare
// three things that can differ: the static index of the browsed item, what the car wears, and what
// is saved. Browsing changes the first two at once; the saved choice follows only for an owned
// item. A garage must be open before `call` is used, since it works on the current `store_final`
// instance.
class Customization : public GarageRig {
 protected:
  // An unknown name fails the assertion, but in a helper that leaves just the helper: the failure
  // is recorded and the calling test runs on.
  void call(std::string_view op, sky::OpArg arg = {}) { ASSERT_TRUE(sky::callOperation(g(), op, arg)) << op; }
};

TEST_F(Customization, SpoilerBrowsingBuyingAndBackingOut) {
  openGarage();
  store_final& s = g();
  call("customization_btn");
  EXPECT_TRUE(shown(s.customization_panel));
  EXPECT_FALSE(shown(s.store_btns));
  call("body_customization_btn");
  call("Spoiler_customization_btn");
  EXPECT_TRUE(shown(s.spoiler_panel));
  EXPECT_FALSE(shown(s.body_customization_panel));
  EXPECT_EQ(store_final::spoiler_no, 0);
  EXPECT_FALSE(shown(s.locks_spoilers));
  EXPECT_FALSE(interactable(s.upbtn_spoiler));
  EXPECT_TRUE(interactable(s.downbtn_spoiler));

  // Three steps from item 0 reach item 3, which is not owned, so the car shows it while the saved
  // choice stays 0.
  for (int i = 0; i < 3; ++i) call("spoiler_down");
  EXPECT_EQ(store_final::spoiler_no, 3);
  EXPECT_EQ(shownIndex(car().spoilers), 3) << "shown on the car at once";
  EXPECT_EQ(shownIndex(s.spoiler_images_car), 3);
  EXPECT_TRUE(shown(s.locks_spoilers));
  EXPECT_TRUE(shown(s.buy_spoiler_btn));
  EXPECT_EQ(store.getInt("selectedSpoilerCar1"), 0) << "an unowned item is never saved";

  // Backing out dresses the car from the saved choice (0), not from the index, which is why the
  // two disagree afterwards.
  call("back_spoller_panel");
  EXPECT_EQ(shownIndex(car().spoilers), 0);
  EXPECT_TRUE(shown(s.body_customization_panel));
  EXPECT_EQ(store_final::spoiler_no, 3) << "the browsed item stays in the index";

  // Reopened on item 3, bought with exactly 100.
  store.setInt(keys::TotalCash, 100);
  call("Spoiler_customization_btn");
  call("select_Spoiler", 3);
  call("purchase_spoiler");
  EXPECT_EQ(cash(), 0);
  EXPECT_EQ(store.getInt("Purchasedcar1Spoiler3"), 1);
  EXPECT_EQ(store.getInt("selectedSpoilerCar1"), 3);
  EXPECT_FALSE(shown(s.locks_spoilers));
  EXPECT_FALSE(shown(s.buy_spoiler_btn));
  EXPECT_EQ(s.TotalCash->text, "0");
  call("purchase_spoiler");  // owned: never charged twice
  // The same back control now leaves spoiler 3 on, because the purchase made it the saved choice.
  call("back_spoller_panel");
  EXPECT_EQ(shownIndex(car().spoilers), 3);
}

TEST_F(Customization, TooLittleCashShowsTheNoticeForOneSecond) {
  store.setInt(keys::TotalCash, 99);
  openGarage();
  // Select and purchase work without their panel being open; the purchase takes the item that the
  // select call left in the index.
  call("select_Wheel", 4);
  call("purchase_Wheel");
  EXPECT_EQ(cash(), 99);
  EXPECT_EQ(store.getInt("Purchasedcar1Wheel4"), 0);
  EXPECT_TRUE(shown(g().notenughcashcolor));
  EXPECT_TRUE(shown(g().locks_wheels));
  runFor(0.5);
  call("purchase_Wheel");  // a second failure within the second
  // This is 0.5 + 0.55 = 1.05 s after the first failure but just 0.55 s after the second. A
  // purchase that restarted the timer would still show the notice here.
  runFor(0.55);
  EXPECT_FALSE(shown(g().notenughcashcolor)) << "hides 1 s after the first failure";
  EXPECT_FALSE(g().isInvoking("HideNoEnoughCash")) << "and cancels the later pending hide";
}

// Walks the category table, so a category added to it is covered too. The table holds pointers to
// members for the arrows, hence `g().*c.up`, and a pointer to the static index.
TEST_F(Customization, UpAndDownStopAtBothEndsOfEveryCategory) {
  openGarage();
  for (int id = 0; id < kCategoryCount; ++id) {
    const CustomizationCategory& c = category(id);
    SCOPED_TRACE(std::string(c.word));
    call(c.selectOp, 0);
    call(c.upDownOp);
    EXPECT_FALSE(interactable(g().*c.up));
    EXPECT_TRUE(interactable(g().*c.down));
    for (int i = 0; i < c.last(); ++i) call(c.downOp);
    EXPECT_EQ(*c.index, c.last());
    EXPECT_TRUE(interactable(g().*c.up));
    EXPECT_FALSE(interactable(g().*c.down));
    // One step back from the last item must leave both arrows on, which holds only if the category
    // has at least three items.
    call(c.upOp);
    EXPECT_TRUE(interactable(g().*c.up));
    EXPECT_TRUE(interactable(g().*c.down));
  }
  // The loop leaves each index one short of its end: the last camo is 13, so 12 remains, and the
  // last shadow is 11, so 10 remains.
  EXPECT_EQ(store_final::camo_no, 12);
  EXPECT_EQ(store_final::shadow_no, 10);
}

TEST_F(Customization, ItemsChangeTheirPartOfTheCar) {
  openGarage();
  store_final& s = g();
  call("select_Wheel", 5);
  EXPECT_EQ(shownIndex(car().wheels), 5);
  call("select_Exhast", 2);
  EXPECT_EQ(shownIndex(car().exhasts), 2);
  call("select_Name_plate", 4);
  // Plate and shadow keep their material and get a new texture in it, while window and body are
  // given another material. The checks differ accordingly.
  EXPECT_EQ(car().name_plate->mainTexture, s.name_plates[4]);
  EXPECT_EQ(shownIndex(car().numplates_text), 4);
  call("select_shadow", 7);
  EXPECT_EQ(car().shadow->mainTexture, s.Shadows[7]);
  call("select_window", 2);
  EXPECT_EQ(car().window->sharedMaterial(), s.windowColors[2]);
  call("select_camo", 6);
  EXPECT_EQ(car().bodyMesh->sharedMaterial(), car().venyles_seamless[6]);
  // Camo and vinyl dress the same body mesh, so the later call wins. The vinyl's back control
  // alone is enough to bring the paint back below.
  call("select_colorful_venyle", 9);
  EXPECT_EQ(car().bodyMesh->sharedMaterial(), car().full_venyle[9]);
  // Item 0 is owned in the first six categories, so these were saved...
  for (const char* key : {"selectedWheelCar1", "selectedExhastCar1", "selectedNPlateCar1", "selectedshadowCar1",
                          "selectedWindowCar1"})
    EXPECT_EQ(store.getInt(key), 0) << key;
  // ...and every back control restores the saved look.
  for (const char* back : {"back_Wheel_panel", "back_exhast_panel", "back_Name_plate_panel", "back_shadow_panel",
                           "back_window_panel", "back_colorful_venyle_panel"})
    call(back);
  EXPECT_EQ(shownIndex(car().wheels), 0);
  EXPECT_EQ(shownIndex(car().exhasts), 0);
  EXPECT_EQ(car().name_plate->mainTexture, s.name_plates[0]);
  EXPECT_EQ(car().shadow->mainTexture, s.Shadows[0]);
  EXPECT_EQ(car().window->sharedMaterial(), s.windowColors[0]);
  EXPECT_EQ(car().bodyMesh->sharedMaterial(), car().paint_meterial);
}

TEST_F(Customization, CamoOwnedDressesTheBodyUntilAnOwnedColourIsShown) {
  store.setInt(keys::TotalCash, 300);
  openGarage();
  store_final& s = g();
  call("paint_customization_btn");
  call("venyles_selection_btn");
  call("camo_customization_btn");
  EXPECT_TRUE(shown(s.camo_panel));
  EXPECT_TRUE(shown(s.locks_camo)) << "no free camo";
  call("back_camo_panel");
  EXPECT_EQ(car().bodyMesh->sharedMaterial(), car().paint_meterial) << "backing out keeps the paint";

  call("camo_customization_btn");
  // The index is still 0 after the first visit, so two steps lead to camo 2.
  call("camo_down");
  call("camo_down");
  call("purchase_camo");
  EXPECT_EQ(cash(), 200);
  // A purchase saves two things: which camo was chosen and, with surface 1, that the body wears
  // camo at all.
  EXPECT_EQ(store.getInt("WhatIsUse1"), 1);
  EXPECT_EQ(store.getInt("selectedCamoCar1"), 2);
  call("back_camo_panel");
  EXPECT_EQ(car().bodyMesh->sharedMaterial(), car().venyles_seamless[2]);
  call("back_venyles_selection_btn");

  // The colour panel shows the owned factory colour: back to paint.
  call("color_customization_btn_new");
  // The palette opens a moment after its panel, so the surface goes back to 0 only once this time
  // has passed. No swatch has to be pressed for it.
  runFor(0.1);
  EXPECT_FALSE(shown(s.locks_colors));
  EXPECT_EQ(store.getInt("WhatIsUse1"), 0);
}

TEST_F(Customization, DamagedSavedChoicesShowItemZeroAndBuyNothingThatDoesNotExist) {
  testing_support::LogCapture log;
  store.setInt("selectedSpoilerCar1", 40);
  store.setInt("selectedWindowCar1", -2);
  store.setInt("WhatIsUse1", 1);
  store.setInt("selectedCamoCar1", 99);
  store.setInt(keys::TotalCash, 500);
  openGarage();
  EXPECT_EQ(store_final::spoiler_no, 0);
  EXPECT_EQ(shownIndex(car().spoilers), 0);
  EXPECT_EQ(store.getInt("selectedSpoilerCar1"), 0) << "repaired to the owned default";
  EXPECT_EQ(car().window->sharedMaterial(), g().windowColors[0]);
  EXPECT_TRUE(log.contains("spoiler 40 is not one of the 9 items"));
  EXPECT_TRUE(log.contains("no entry 99 in venyles_seamless"));
  // The repaired index is 0, an item the player already owns, so the purchase charges nothing
  // although 500 would pay for it.
  call("purchase_spoiler");
  EXPECT_EQ(cash(), 500);
}

TEST_F(Customization, CustomizedCarLeavesTheGarageAsItWasShown) {
  // Exactly six items at 100 each, so a single wrong charge or refusal shows in the final balance
  // of 0.
  store.setInt(keys::TotalCash, 600);
  store.setString(keys::Name, "Ace");
  openGarage();
  struct Buy {
    const char* select;
    int item;
    const char* purchase;
  };
  for (const Buy& b : {Buy{"select_camo", 2, "purchase_camo"}, Buy{"select_Spoiler", 3, "purchase_spoiler"},
                       Buy{"select_Wheel", 5, "purchase_Wheel"}, Buy{"select_window", 2, "purchase_window"},
                       Buy{"select_shadow", 4, "purchase_shadow"}, Buy{"select_Name_plate", 1, "purchase_Name_plate"}}) {
    call(b.select, b.item);
    call(b.purchase);
  }
  EXPECT_EQ(cash(), 0);
  // The level run's car: a fresh copy of the template, dressed on its first frame.
  sky::Object* driven = engine->instantiate(content::playerCarPath(1));
  // The new car reads the saved choices in this frame; before it, the parts are the template's.
  frames(1);
  const content::CarParts p = content::findCarParts(*driven);
  const content::CarMaterials& m = content::carMaterials(1);
  EXPECT_EQ(p.body->sharedMaterial(), m.camo[2]);
  EXPECT_EQ(p.window->sharedMaterial(), content::windowTints()[2]);
  // The parts come as plain pointers, while the rig's `shownIndex` takes a list of `Ref`, so the
  // list is copied into that form.
  std::vector<sky::Ref<sky::Object>> spoilers(p.spoilers.begin(), p.spoilers.end());
  EXPECT_EQ(shownIndex(spoilers), 3);
  for (const auto& rims : p.wheels) {
    std::vector<sky::Ref<sky::Object>> list(rims.begin(), rims.end());
    EXPECT_EQ(shownIndex(list), 5);
  }
  EXPECT_EQ(p.decal->sharedMaterial()->mainTexture, g().Shadows[4]) << "through the shared decal material";
  EXPECT_EQ(p.plate->sharedMaterial()->mainTexture, g().name_plates[1]);
  EXPECT_TRUE(p.plateTexts[1]->object().activeSelf());
  EXPECT_FALSE(p.plateTexts[0]->object().activeSelf());
  EXPECT_EQ(p.plateTexts[1]->text, "Ace");
}

}  // namespace
