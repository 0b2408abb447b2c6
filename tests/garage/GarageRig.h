#pragma once
// The real "MainMenu" scene opened on its garage, with the garage's
// process-wide state (the category and palette statics, the cars' shared
// material assets) put back to a fresh launch's around each test.
#include "content/cars/CarCatalog.h"
#include "content/cars/CarParts.h"
#include "garage/store_final.h"
#include "menu/MenuRig.h"

namespace garage_test {

inline void resetGarageStatics() {
  for (int* s : {&store_final::spoiler_no, &store_final::wheel_no, &store_final::exhast_no, &store_final::n_plate_no,
                 &store_final::camo_no, &store_final::colorful_venyle_no, &store_final::shadow_no,
                 &store_final::window_no, &store_final::color})
    *s = 0;
  const auto decals = content::decalTextures();
  const auto plates = content::namePlateTextures();
  for (int n = 1; n <= content::kPlayerCarCount; ++n) {
    content::CarMaterials& m = content::carMaterials(n);
    m.paint->color = content::playerCar(n).factoryColor;
    m.decal->mainTexture = decals[0];
    m.namePlate->mainTexture = plates[0];
  }
}

class GarageRig : public menu_test::MenuRig {
 protected:
  GarageRig() { resetGarageStatics(); }
  ~GarageRig() override { resetGarageStatics(); }

  // The menu as after a launch, then the garage as the sky choice opens it.
  void openGarage(bool withAds = false) {
    openMenu(withAds);
    menu().select_day_and_night(0);
    frames(1);
  }
  store_final& g() { return *store_final::instance; }
  Vehicle& car() { return g().Cars[static_cast<std::size_t>(g().SeclectedCarIndex)]; }
  bool interactable(const sky::Ref<sky::Object>& o) { return o->getComponent<sky::Button>()->interactable; }
  int cash() { return store.getInt(keys::TotalCash); }
  int shownIndex(const std::vector<sky::Ref<sky::Object>>& list) {
    int found = -1;
    for (std::size_t j = 0; j < list.size(); ++j)
      if (list[j]->activeSelf()) {
        if (found >= 0) return -2;  // more than one shown
        found = static_cast<int>(j);
      }
    return found;
  }
};

}  // namespace garage_test
