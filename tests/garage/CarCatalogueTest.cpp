// The car half of the garage: seeding, the shown car, buying, browsing with
// the arrow lock, the rewarded play of an unowned car.
#include "garage/ColorCode.h"
#include "garage/GarageRig.h"
#include "platform/sdk/HeadlessAdViewer.h"

namespace {

using garage_test::GarageRig;
using sky::ShowOutcome;

class CarCatalogue : public GarageRig {};

TEST_F(CarCatalogue, NewPlayerGetsCarZeroAndTheSeededDefaults) {
  openGarage();
  store_final& s = g();
  EXPECT_EQ(s.SeclectedCarIndex, 0);
  EXPECT_TRUE(shown(s.select));
  EXPECT_FALSE(shown(s.buy));
  EXPECT_FALSE(shown(s.tala));
  EXPECT_FALSE(interactable(s.leftbtn));
  EXPECT_FALSE(s.leftbtn->child(0)->getComponent<sky::Button>()->interactable);
  EXPECT_TRUE(interactable(s.rightbtn));
  EXPECT_EQ(s.CarsPrice->text, "Owned");
  EXPECT_EQ(shownIndex({s.Cars[0].Car}), 0);
  for (int i = 1; i < 10; ++i) EXPECT_FALSE(shown(s.Cars[static_cast<std::size_t>(i)].Car)) << i;

  EXPECT_EQ(store.getInt(keys::PurchasedCar(0)), 1);
  EXPECT_EQ(store.getInt("Purchasedcar1Spoiler0"), 1);
  EXPECT_EQ(store.find("Purchasedcar1Camo0"), nullptr);
  EXPECT_EQ(store.find("Purchasedcar1VenyleColorFul0"), nullptr);
  for (int n = 1; n <= 10; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(store.getInt(keys::purchasedColor(n, garageColor::factoryColorCodes[static_cast<std::size_t>(n - 1)])), 1);
    for (const char* tag : {"Spoiler", "Wheel", "Exhast", "Nplate", "Shadow", "Window"})
      EXPECT_EQ(store.getInt(keys::purchasedItem(n, tag, 0)), 1) << tag;
    // Slot 0 is the factory paint the material had at start-up.
    const sky::Color f = content::playerCar(n).factoryColor;
    EXPECT_EQ(store.getFloat(keys::paletteChannel('r', n, 0)), f.r);
    EXPECT_EQ(store.getFloat(keys::paletteChannel('g', n, 0)), f.g);
  }
}

TEST_F(CarCatalogue, BuyingNeedsTheFullPriceAndChangesNothingOtherwise) {
  const int price = content::playerCar(2).price;
  for (int start : {price, price - 1}) {
    SCOPED_TRACE(start);
    store = sky::MemoryPreferenceStore{};
    store.setInt(keys::TotalCash, start);
    store.setInt(keys::SelectedCar, 1);
    openGarage();
    store_final& s = g();
    EXPECT_TRUE(shown(s.tala));
    EXPECT_EQ(s.CarsPrice->text, std::to_string(price));
    EXPECT_FALSE(s.customize->interactable);
    s.PurchaseCar();
    const bool bought = start >= price;
    EXPECT_EQ(cash(), bought ? 0 : start);
    EXPECT_EQ(store.getInt(keys::PurchasedCar(1)), bought ? 1 : 0);
    EXPECT_EQ(shown(s.notEnoughCash), !bought);
    EXPECT_EQ(shown(s.select), bought);
    EXPECT_EQ(shown(s.tala), !bought);
    EXPECT_EQ(s.customize->interactable, bought);
    if (bought) {
      EXPECT_EQ(s.TotalCash->text, "0");
      s.PurchaseCar();  // the car is owned: no second charge
      EXPECT_EQ(cash(), 0);
    } else {
      s.hide_notenough();
      EXPECT_FALSE(shown(s.notEnoughCash));
    }
  }
}

TEST_F(CarCatalogue, ArrowsStayOffForALockTimeAfterEveryPress) {
  openGarage();
  store_final& s = g();
  for (int step = 1; step <= 9; ++step) {
    SCOPED_TRACE(step);
    s.RightButton();
    EXPECT_EQ(store.getInt(keys::SelectedCar), step) << "stored at once, owned or not";
    runFor(0.3);
    EXPECT_FALSE(interactable(s.leftbtn));
    EXPECT_FALSE(interactable(s.rightbtn));
    EXPECT_FALSE(s.rightbtn->child(0)->getComponent<sky::Button>()->interactable);
    runFor(0.1);
    EXPECT_TRUE(interactable(s.leftbtn));
    EXPECT_EQ(interactable(s.rightbtn), step < 9);
  }
  // The next start-up opens on the stored car, locked.
  openGarage();
  EXPECT_EQ(g().SeclectedCarIndex, 9);
  EXPECT_TRUE(shown(g().Cars[9].Car));
  EXPECT_TRUE(shown(g().tala));
}

TEST_F(CarCatalogue, CarOutsideTheCatalogueIsPulledBack) {
  testing_support::LogCapture log;
  for (int saved : {57, -3}) {
    SCOPED_TRACE(saved);
    store.setInt(keys::SelectedCar, saved);
    openGarage();
    const int expected = saved < 0 ? 0 : 9;
    EXPECT_EQ(g().SeclectedCarIndex, expected);
    EXPECT_EQ(store.getInt(keys::SelectedCar), expected);
    EXPECT_TRUE(shown(g().Cars[static_cast<std::size_t>(expected)].Car));
  }
  EXPECT_TRUE(log.contains("is not in the catalogue"));
  // A script pressing left at car 0 neither crashes nor leaves the catalogue.
  g().SelectCar(0);
  g().leftButton();
  EXPECT_EQ(g().SeclectedCarIndex, 0);
}

TEST_F(CarCatalogue, RewardedVideoPlaysAnUnownedCarOnceWithoutOwningIt) {
  for (ShowOutcome outcome : {ShowOutcome::Earn, ShowOutcome::Close}) {
    const bool earned = outcome == ShowOutcome::Earn;
    SCOPED_TRACE(earned ? "earned" : "closed early");
    store = sky::MemoryPreferenceStore{};
    store.setInt(keys::SelectedCar, 4);
    store.setInt(keys::videoforCar(4), 2);
    openGarage(true);
    EXPECT_EQ(g().watch_videos_For_this_car->text, "2");
    sdk().headlessViewer().queueOutcome(outcome);
    g().watch_video_for_unlock_car();
    runFor(2);
    EXPECT_EQ(store.getInt(keys::videoforCar(4)), earned ? 3 : 2);
    EXPECT_EQ(store.getInt(keys::PurchasedCar(4)), 0);
    EXPECT_EQ(store.getInt(keys::SelectedCar), 4);
    EXPECT_EQ(shown(menu().loading), earned) << "the level run is on its way";
    EXPECT_EQ(MenuManager::forlense, earned);
  }
}

}  // namespace

// Every car of the catalogue stands on the turntable: its lowest tyre
// touches the turntable's top, neither floating above it nor sunk in. The
// menu's hero car (tilted, in mid-jump) is seated on its point the same way.
TEST_F(CarCatalogue, EveryCarStandsOnTheTurntable) {
  openGarage();
  // The lowest and highest height of a renderer's mesh in a frame's space.
  auto extent = [](sky::MeshRenderer* r, const sky::Mat4& toFrame) {
    const sky::Mat4 m = toFrame * r->transform().localToWorld();
    float lo = 1e9f, hi = -1e9f;
    for (int i = 0; i < 8; ++i) {
      const sky::Vec3 c{i & 1 ? r->mesh->boundsMax.x : r->mesh->boundsMin.x,
                        i & 2 ? r->mesh->boundsMax.y : r->mesh->boundsMin.y,
                        i & 4 ? r->mesh->boundsMax.z : r->mesh->boundsMin.z};
      const float y = (m * sky::Vec4(c, 1)).y;
      lo = std::min(lo, y);
      hi = std::max(hi, y);
    }
    return std::pair{lo, hi};
  };
  auto lowestTyre = [&](sky::Object& car, const sky::Mat4& toFrame) {
    float lo = 1e9f;
    int tyres = 0;
    // The tyres of the shown rims: every object from the tyre up to the car
    // is on (the car itself may be hidden, as the catalogue shows one).
    for (sky::MeshRenderer* r : car.getComponentsInChildren<sky::MeshRenderer>(true)) {
      bool shown = r->object().name() == "Tyre";
      for (sky::Object* o = &r->object(); shown && o != &car; o = o->parent()) shown = o->activeSelf();
      if (!shown) continue;
      lo = std::min(lo, extent(r, toFrame).first);
      ++tyres;
    }
    EXPECT_EQ(tyres, 4);
    return lo;
  };
  sky::Object* turntable = engine->findObject("Turntable");
  ASSERT_NE(turntable, nullptr);
  const float top = extent(turntable->getComponent<sky::MeshRenderer>(), sky::Mat4(1)).second;
  ASSERT_EQ(g().Cars.size(), 10u);
  for (std::size_t i = 0; i < g().Cars.size(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(g().Cars[i].Car);
    EXPECT_NEAR(lowestTyre(*g().Cars[i].Car, sky::Mat4(1)), top, 0.005f);
  }
  sky::Object* hero = engine->findObject("HeroCar");
  ASSERT_NE(hero, nullptr);
  ASSERT_EQ(hero->childCount(), 1);
  EXPECT_NEAR(lowestTyre(*hero->child(0), glm::inverse(hero->transform().localToWorld())), 0, 0.005f);
}
