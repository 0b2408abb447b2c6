#pragma once
// On every player-car template: when the car is created it reads the saved
// customization of the car chosen in the garage ("SelectedCar" + 1 = m) and
// dresses this car the same way: body surface ("WhatIsUse" + m: 1 camo, 2
// colourful vinyl, otherwise the paint), window tint, spoiler, exhaust,
// wheels (the same item at all four positions) and the player's name on the
// plate texts, of which only the chosen plate's is shown. The paint colour,
// decal and plate textures reach the car through its shared materials.
//
// Reads only; later changes to the keys do not reach a car that exists. A
// saved number with no entry in a list is logged and that step skipped.
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Text.h"

class Car_Manager : public sky::Component {
 public:
  std::vector<sky::Ref<sky::Object>> spoilers, exhaust;
  std::vector<sky::Ref<sky::Object>> wheels_1, wheels_2, wheels_3, wheels_4;
  sky::Ref<sky::MeshRenderer> bodyMesh, window;
  std::vector<sky::MaterialPtr> venyles_seamless, full_venyle, windows;
  sky::MaterialPtr paint;
  std::vector<sky::Ref<sky::Text>> nameplate_text;
  int window_number = 0, colorfull_V_number = 0, spoiler_number = 0, exhaust_number = 0, nameplate_number = 0,
      camo_number = 0, wheel_number = 0;

  void customize();

 protected:
  void start() override;

 private:
  const sky::MaterialPtr* entry(const std::vector<sky::MaterialPtr>& list, int item, std::string_view what) const;
};
