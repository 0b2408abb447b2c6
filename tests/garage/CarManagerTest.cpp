// The saved customization applied to a freshly created player car.
#include "content/Templates.h"
#include "content/cars/CarCatalog.h"
#include "content/cars/CarParts.h"
#include "garage/Car_Manager.h"
#include "shell/PrefKeys.h"
#include "support/TestEngine.h"

namespace {

// The tests write saved choices into `store`, then create a car with `spawn` and look at the parts
// it wears. The choices have to be stored before `spawn`, because the car dresses itself during
// its first frame.
class CarManager : public testing_support::EngineTest {
 protected:
  CarManager() { content::registerCarTemplates(*engine); }
  // Car number `n` as the level run creates it, after its first frame.
  content::CarParts spawn(int n) {
    sky::Object* car = engine->instantiate(content::playerCarPath(n));
    // Runs the frame in which the saved choices reach the car; without it the parts would still be
    // as the template made them.
    frames(1);
    return content::findCarParts(*car);
  }
  // Reads each object's own switch, so a hidden parent makes no difference. An empty list, or one
  // with nothing on, gives -1.
  static int shownIndex(const std::vector<sky::Object*>& list) {
    int found = -1;
    for (std::size_t j = 0; j < list.size(); ++j)
      if (list[j]->activeSelf()) found = found < 0 ? static_cast<int>(j) : -2;
    return found;
  }
};

TEST_F(CarManager, NewPlayerCarWearsItemZeroAndThePaint) {
  const content::CarParts p = spawn(1);
  EXPECT_EQ(shownIndex(p.spoilers), 0);
  EXPECT_EQ(shownIndex(p.exhausts), 0);
  for (const auto& rims : p.wheels) EXPECT_EQ(shownIndex(rims), 0);
  EXPECT_EQ(p.window->sharedMaterial(), content::windowTints()[0]);
  EXPECT_EQ(p.body->sharedMaterial(), content::carMaterials(1).paint);
  for (sky::Text* t : p.plateTexts) EXPECT_EQ(t->text, "");
}

TEST_F(CarManager, SavedChoicesOfTheSelectedCarAreApplied) {
  // Car index 4 is car number 5.
  store.setInt(keys::SelectedCar, 4);
  store.setInt("selectedSpoilerCar5", 3);
  store.setInt("selectedWheelCar5", 5);
  store.setInt("selectedExhastCar5", 2);
  store.setInt("selectedNPlateCar5", 6);
  store.setInt("selectedWindowCar5", 2);
  store.setString(keys::Name, "Ace");
  struct Case {
    int surface;
    const sky::MaterialPtr& body;
  };
  // A camo and a vinyl are both saved, so the surface number alone decides the body: 1 takes camo
  // 5, 2 takes vinyl 8, 0 takes the paint, and the unknown 7 falls back to the paint.
  store.setInt("selectedCamoCar5", 5);
  store.setInt("selectedColorFulVenyleCar5", 8);
  const content::CarMaterials& m = content::carMaterials(5);
  for (const Case& c : {Case{1, m.camo[5]}, Case{2, m.vinyl[8]}, Case{0, m.paint}, Case{7, m.paint}}) {
    SCOPED_TRACE(c.surface);
    store.setInt("WhatIsUse5", c.surface);
    const content::CarParts p = spawn(5);
    EXPECT_EQ(p.body->sharedMaterial(), c.body);
    EXPECT_EQ(shownIndex(p.spoilers), 3);
    EXPECT_EQ(shownIndex(p.exhausts), 2);
    for (const auto& rims : p.wheels) EXPECT_EQ(shownIndex(rims), 5);
    EXPECT_EQ(p.window->sharedMaterial(), content::windowTints()[2]);
    std::vector<sky::Object*> plates;
    // The name is written on the text of each plate, although just plate 6 is switched on.
    for (sky::Text* t : p.plateTexts) {
      plates.push_back(&t->object());
      EXPECT_EQ(t->text, "Ace");
    }
    EXPECT_EQ(shownIndex(plates), 6);
  }
}

// Both messages are expected, so a bad camo number does not stop the window step, nor the other
// way round.
TEST_F(CarManager, DamagedNumbersSkipTheirStepWithAMessage) {
  testing_support::LogCapture log;
  store.setInt("WhatIsUse1", 1);
  store.setInt("selectedCamoCar1", 50);
  store.setInt("selectedWindowCar1", -1);
  const content::CarParts p = spawn(1);
  EXPECT_EQ(p.body->sharedMaterial(), content::carMaterials(1).paint) << "left as the template made it";
  EXPECT_EQ(p.window->sharedMaterial(), content::windowTints()[0]);
  EXPECT_TRUE(log.contains("no entry 50 in venyles_seamless"));
  EXPECT_TRUE(log.contains("no entry -1 in windows"));
}

}  // namespace
