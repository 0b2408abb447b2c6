#pragma once
// The 3D side of "MainMenu": the backdrop (a sea, an island and stunt tracks
// in the sky, with a car in mid-jump), the menu camera `Camera_` and the
// four tour cameras that look around the backdrop, the garage stand with
// its car (`store_assets`), the garage camera rig with its pivots, and the
// customization pivot.
#include <vector>

#include "platform/core/Engine.h"

class Camera_system;

namespace content {

struct MenuWorld {
  sky::Object* menuCamera = nullptr;   // Camera_: Camera, Animator, MyCamera1 (off)
  sky::Object* customPivot = nullptr;  // Center_point
  sky::Object* storeAssets = nullptr;  // store_assets: the stand and its car
  sky::Object* turntable = nullptr;    // turned by the garage drag
  sky::Object* rig = nullptr;          // camerasystem: Camera_system and the garage cameras
  sky::Object* rigCenter = nullptr;    // center_point: the garage pivots
  Camera_system* rigSystem = nullptr;
  std::vector<sky::Object*> tourCameras;
  std::vector<sky::Object*> customCameras;
};

MenuWorld buildMenuWorld(sky::Engine& engine);

}  // namespace content
