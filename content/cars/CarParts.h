#pragma once
// What a car template is made of, found by name on an instance, so the
// garage records and the car's own customization component can be wired to
// the same objects and material assets:
//
//   root (Rigidbody, BoxCollider, CarController; player cars tag "Player")
//     "Body"        MeshRenderer, material = the paint material
//     "Windows"     MeshRenderer, material = window tint 0
//     "Decal"       MeshRenderer, material = the decal ("shadow") material
//     "Plate"       MeshRenderer, material = the name-plate material;
//                   children "PlateText 0".."PlateText 8" (Text), one shown
//     "Spoilers"    children "Spoiler 0".."Spoiler 8", one shown (0 is none)
//     "Exhausts"    children "Exhaust 0".."Exhaust 4", one shown
//     "Wheel FL", "Wheel FR", "Wheel RL", "Wheel RR"   CarWheel mounts; each
//                   child "Model" holds "Rim 0".."Rim 9", one shown; each
//                   rim carries its "Tyre"
//     "CameraPoses" children: the slow-motion camera poses
//     "CameraReturn" the pose the camera returns to after them
//     "NitroFlame"  (player cars) ParticleSystem, shown while nitro runs
//     "Trim", "Lights"  dark plastic parts and the emissive lamps, last
//   computer cars add AIDriver (off) and "NamePlate" with "Avatar",
//   "Flag" (Image) and "Name" (Text).
//
// Materials are process-wide assets per car number (carMaterials), so what
// the garage does to them shows on the driven car.
#include <array>
#include <vector>

#include "platform/core/Object.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Text.h"

namespace content {

struct CarMaterials {
  sky::MaterialPtr paint;              // paint_meterial / paint
  sky::MaterialPtr decal;              // shadow
  sky::MaterialPtr namePlate;          // name_plate
  std::vector<sky::MaterialPtr> camo;  // venyles_seamless, 14
  std::vector<sky::MaterialPtr> vinyl; // full_venyle, 11
  std::vector<sky::MaterialPtr> paintSlots;  // paintCar: fixed palette, 10
};

// Car number 1..10 (player) — the same assets for every instance.
CarMaterials& carMaterials(int number);
// The shared window tints (windowColors / windows), 10.
const std::vector<sky::MaterialPtr>& windowTints();
// The shared decal textures (Shadows, 12) and plate textures (name_plates, 9).
std::vector<std::string> decalTextures();
std::vector<std::string> namePlateTextures();

struct CarParts {
  sky::Object* root = nullptr;
  sky::MeshRenderer* body = nullptr;
  sky::MeshRenderer* window = nullptr;
  sky::MeshRenderer* decal = nullptr;
  sky::MeshRenderer* plate = nullptr;
  std::vector<sky::Object*> spoilers;
  std::vector<sky::Object*> exhausts;
  std::array<std::vector<sky::Object*>, 4> wheels;  // FL, FR, RL, RR; entry j = rim j
  std::vector<sky::Text*> plateTexts;
  std::vector<sky::Object*> cameraPoses;
  sky::Object* cameraReturn = nullptr;
  bool complete() const;
};

// Finds the parts on an instance of a car template; missing parts stay null
// or empty (complete() says whether everything is there).
CarParts findCarParts(sky::Object& carRoot);

// Height of the tyres' contact above the car's origin with the wheels at
// rest (the springs' rest drop below the wheel mounts); 0 for a car without
// wheels. A car shown on a stand sits this much lower than the stand's top.
float restGroundY(sky::Object& carRoot);

}  // namespace content
