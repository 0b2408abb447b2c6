#pragma once
// One car of the garage catalogue: a plain record filled by the scene, no
// behaviour. The garage controller (store_final) shows, prices and
// customizes the car through it; the materials are the car's shared assets,
// so what the garage does to them also shows on the driven car.
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

struct Vehicle {
  sky::Ref<sky::Object> Car;                      // the model on the garage stand
  std::string CarProperties;                      // picture of the car's stats
  int CarPrice = 0;                               // cash
  bool isPurchased = false;                       // set by a cash purchase; nothing reads it
  sky::Ref<sky::MeshRenderer> bodyMesh;           // paint, camo or colourful vinyl
  sky::Ref<sky::MeshRenderer> window;             // window tint
  std::vector<sky::MaterialPtr> paintCar;         // fixed-palette body materials
  std::vector<sky::MaterialPtr> venyles_seamless;  // camo body materials
  std::vector<sky::MaterialPtr> full_venyle;       // colourful vinyl body materials
  sky::MaterialPtr paint_meterial;                 // the body paint; its colour is the paint colour
  sky::MaterialPtr shadow;                         // decal; main texture set by the decal category
  sky::MaterialPtr name_plate;                     // plate; main texture set by the plate category
  std::vector<sky::Ref<sky::Object>> spoilers, wheels, exhasts, numplates_text;
  std::vector<sky::Color> paint_colors;           // the palette, slot 0 first
  std::vector<sky::Ref<sky::Object>> colorsbtns;  // swatches: child 1 lock icon, child 2 selection mark
};
