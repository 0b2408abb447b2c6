#include "content/menu/MenuWorld.h"

#include <cmath>

#include "Scripts/Camera_system.h"
#include "Scripts/MyCamera.h"
#include "Scripts/MyCamera1.h"
#include "content/Textures.h"
#include "content/environment/Sky.h"
#include "content/menu/MenuCar.h"
#include "platform/anim/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "shell/PrefKeys.h"
#include "shell/Prefs.h"

namespace content {

using namespace sky;

namespace {

// Where the garage stand is, away from the backdrop's tracks.
const Vec3 kStand{0, 0, 0};

MaterialPtr textured(const char* name, Color c, std::string_view texture, Vec2 scale = {1, 1},
                     ShaderKind kind = ShaderKind::Lit) {
  auto m = makeMaterial(name, c, kind);
  m->mainTexture = std::string(texture);
  m->mainTextureScale = scale;
  return m;
}

Object* place(Engine& e, Object* parent, const char* name, Vec3 pos, Vec3 euler = {}) {
  Object* o = e.createObject(name, parent);
  o->transform().setLocalPosition(pos);
  o->transform().setLocalEulerAngles(euler);
  return o;
}

Object* drawn(Engine& e, Object* parent, const char* name, MeshPtr mesh, MaterialPtr m, Vec3 pos, Vec3 euler = {}) {
  Object* o = place(e, parent, name, pos, euler);
  auto* r = o->addComponent<MeshRenderer>();
  r->mesh = std::move(mesh);
  r->setSharedMaterial(std::move(m));
  return o;
}

// A camera object looking from `from` at `at`.
Object* cameraAt(Engine& e, Object* parent, const char* name, Vec3 from, Vec3 at, int depth, float fov = 60) {
  Object* o = e.createObject(name, parent);
  o->transform().setPosition(from);
  o->transform().lookAt(at);
  auto* c = o->addComponent<Camera>();
  c->depth = depth;
  c->fieldOfView = fov;
  return o;
}

void buildBackdrop(Engine& e) {
  Object* world = e.createObject("MenuBackdrop");
  auto sea = textured("Menu Sea", {0.1f, 0.42f, 0.62f, 0.92f}, textures::Sea, {0.05f, 0.05f}, ShaderKind::Water);  // a tile every 20 m
  drawn(e, world, "Sea", Mesh::plane(6000, 6000, 4), sea, {0, -40, 0});
  auto grass = textured("Menu Grass", {1, 1, 1, 1}, textures::Grass, {12, 12});
  auto rock = textured("Menu Rock", {1, 1, 1, 1}, textures::Rock, {6, 6});
  auto asphalt = textured("Menu Asphalt", {1, 1, 1, 1}, textures::Asphalt, {1, 8});
  auto beam = textured("Menu Beam", {1, 1, 1, 1}, textures::Beam, {1, 4});
  auto hazard = textured("Menu Hazard", {1, 1, 1, 1}, textures::Hazard, {2, 1});
  auto cloud = makeMaterial("Menu Cloud", {1, 1, 1, 0.9f}, ShaderKind::Transparent);

  // The showroom's plinth floating under the garage stand: dark polished
  // stone in two steps over a rock base.
  auto stone = makeMaterial("Showroom Stone", {0.2f, 0.22f, 0.27f, 1});
  stone->smoothness = 0.8f;
  stone->floats["_ClearCoat"] = 0.5f;
  drawn(e, world, "Island", Mesh::cylinder(26, 3, 64), stone, {0, -1.5f, 0});
  drawn(e, world, "IslandStep", Mesh::cylinder(28, 1.2f, 64), grass, {0, -3.6f, 0});
  drawn(e, world, "IslandRock", Mesh::cylinder(22, 14, 20), rock, {0, -10, 0});

  // A stunt line across the sky: a run-up, a kicker ramp, a gap and a
  // landing deck on pillars, then a banked turn back.
  Object* track = place(e, world, "StuntTrack", {0, 0, 0});
  for (int i = 0; i < 6; ++i) {
    const float z = 40 + i * 18.0f;
    drawn(e, track, "Road", Mesh::box({12, 0.8f, 18}), asphalt, {-30, 14, z});
    drawn(e, track, "Pillar", Mesh::cylinder(1.2f, 54, 10), beam, {-30, -13, z});
  }
  drawn(e, track, "Kicker", Mesh::wedge({12, 6, 14}), hazard, {-30, 17.4f, 150});
  for (int i = 0; i < 5; ++i) {
    const float z = 200 + i * 18.0f;
    drawn(e, track, "Landing", Mesh::box({12, 0.8f, 18}), asphalt, {-30, 20, z});
    drawn(e, track, "Pillar", Mesh::cylinder(1.2f, 60, 10), beam, {-30, -10, z});
  }
  for (int i = 0; i < 8; ++i) {
    const float a = glm::radians(i * 22.5f);
    drawn(e, track, "Bank", Mesh::box({12, 0.8f, 14}), asphalt,
          {-30 + 40 - 40 * std::cos(a), 20, 290 + 40 * std::sin(a)}, {0, -i * 22.5f, 18});
  }
  // The hero car in mid-jump over the gap.
  Object* hero = place(e, world, "HeroCar", {-30, 27, 176}, {-12, 0, 4});
  buildMenuCar(e, hero, prefs::getInt(keys::SelectedCar));

  // Clouds.
  const Vec3 clouds[] = {{60, 50, 120}, {-120, 60, 220}, {40, 70, 320}, {-80, 45, 20}, {140, 55, -60}};
  for (const Vec3& c : clouds)
    for (int k = 0; k < 3; ++k)
      drawn(e, world, "Cloud", Mesh::sphere(1, 12), cloud, c + Vec3(k * 12.0f - 12, 0, 0))
          ->transform()
          .setLocalScale({14, 6, 10});

  // Sun and sky.
  Object* sun = place(e, world, "Sun", {}, {50, -35, 0});
  sun->addComponent<Light>()->intensity = 1.15f;
  auto& rs = RenderSettings::of(e);
  rs.skybox = daySky();
  rs.ambient = {0.5f, 0.56f, 0.66f, 1};
}

void buildStand(Engine& e, MenuWorld& w) {
  w.storeAssets = e.createObject("store_assets");
  // A showroom: a dark floor polished to a mirror of the sky and of the car
  // and stands on it, a brushed metal turntable in a glowing ring that
  // mirrors the car more faintly, and key lights on stands.
  // "_Reflectivity": how much of what stands on a floor shows in it (0..1).
  auto floor = makeMaterial("Garage Floor", {0.1f, 0.11f, 0.14f, 1});
  floor->smoothness = 0.92f;
  floor->floats["_ClearCoat"] = 1;
  floor->floats["_Reflectivity"] = 0.5f;
  auto deck = makeMaterial("Turntable Metal", {0.55f, 0.57f, 0.6f, 1});
  deck->metallic = 0.85f;
  deck->smoothness = 0.7f;
  deck->floats["_ClearCoat"] = 0.6f;
  deck->floats["_Reflectivity"] = 0.3f;
  auto ring = makeMaterial("Garage Ring", {0.2f, 0.7f, 1, 1}, ShaderKind::Emissive);
  // Stacked with clear gaps: coplanar tops flicker (the island's top is at 0).
  drawn(e, w.storeAssets, "Floor", Mesh::cylinder(9, 0.2f, 72), floor, kStand + Vec3(0, 0.0f, 0));
  drawn(e, w.storeAssets, "GlowRing", Mesh::cylinder(4.1f, 0.06f, 72), ring, kStand + Vec3(0, 0.11f, 0));
  w.turntable = drawn(e, w.storeAssets, "Turntable", Mesh::cylinder(3.8f, 0.3f, 72), deck, kStand + Vec3(0, 0.25f, 0));
  // Key lights: a softbox on a stand either side behind the car, and one
  // above the back; they glow whatever the hour.
  auto softbox = makeMaterial("Softbox", {1, 0.97f, 0.9f, 1}, ShaderKind::Emissive);
  softbox->setColor("_EmissionColor", {0.6f, 0.58f, 0.55f, 1});
  auto standMetal = makeMaterial("Light Stand", {0.08f, 0.08f, 0.09f, 1});
  for (float side : {-1.0f, 1.0f}) {
    const Vec3 foot = kStand + Vec3(side * 6.5f, 0, 4.5f);
    drawn(e, w.storeAssets, "KeyLightPole", Mesh::cylinder(0.06f, 3.4f, 8), standMetal, foot + Vec3(0, 1.8f, 0));
    drawn(e, w.storeAssets, "KeyLight", Mesh::box({1.4f, 1.0f, 0.12f}), softbox, foot + Vec3(0, 3.5f, 0),
          {20, side * 35.0f, 0});
  }
  Object* carSpot = place(e, w.turntable, "CarSpot", {0, 0.15f, 0});
  // Front three-quarters to the garage's main camera, which looks along +Z.
  carSpot->transform().setLocalRotation(Transform::fromEuler({0, 210, 0}));
  buildMenuCar(e, carSpot, prefs::getInt(keys::SelectedCar));
  Object* lamp = place(e, w.storeAssets, "StandLight", kStand + Vec3(0, 6, -3));
  Light::addPoint(*lamp, {1, 0.96f, 0.88f, 1}, 1.2f, 16);
}

void buildGarageRig(Engine& e, MenuWorld& w) {
  // Pivots: 0 the car's middle (orbit), 1 its side, 2 its front.
  w.rigCenter = e.createObject("GarageCenterPoint");
  Object* pivots[3] = {place(e, w.rigCenter, "Pivot0", kStand + Vec3(0, 1, 0)),
                       place(e, w.rigCenter, "Pivot1", kStand + Vec3(0, 0.8f, 1)),
                       place(e, w.rigCenter, "Pivot2", kStand + Vec3(0, 0.7f, 0))};

  w.rig = e.createObject("GarageCameraRig");
  Object* cam0 = cameraAt(e, w.rig, "GarageCamera0", kStand + Vec3(0, 2.8f, -7), kStand + Vec3(0, 1, 0), 1, 55);
  auto* orbit = cam0->addComponent<MyCamera>();
  orbit->target = pivots[0];
  orbit->distance = 7;
  orbit->height = 1.8f;
  orbit->rotationDamping = 0;  // the orbit turns the view; the drag turns the car
  orbit->heightDamping = 2;
  Object* cam1 = cameraAt(e, w.rig, "GarageCamera1", kStand + Vec3(5, 1.5f, 2.5f), kStand + Vec3(0, 0.8f, 1), 1, 50);
  Object* cam2 = cameraAt(e, w.rig, "GarageCamera2", kStand + Vec3(0, 1.1f, 6), kStand + Vec3(0, 0.7f, 0), 1, 50);
  Object* home0 = place(e, w.rig, "HomePose0", {});
  home0->transform().setPositionAndRotation(cam0->transform().position(), cam0->transform().rotation());
  Object* home1 = place(e, w.rig, "HomePose1", {});
  home1->transform().setPositionAndRotation(cam1->transform().position(), cam1->transform().rotation());

  w.rigSystem = w.rig->addComponent<Camera_system>();
  w.rigSystem->cameras = {cam0, cam1, cam2};
  w.rigSystem->centers_points = {pivots[0], pivots[1], pivots[2]};
  w.rigSystem->camera_rotations = {home0, home1};
  // Shown when the garage opens.
  w.rig->setActive(false);
  w.rigCenter->setActive(false);
}

}  // namespace

MenuWorld buildMenuWorld(Engine& e) {
  MenuWorld w;
  buildBackdrop(e);
  buildStand(e, w);
  buildGarageRig(e, w);

  // The customization pivot: the car's middle; the customization camera
  // trails it at 6 m, turning and rising with it.
  w.customPivot = place(e, nullptr, "Center_point", kStand + Vec3(0, 0.9f, 0));
  w.customPivot->setActive(false);

  // The menu camera: a wide view of the stunt line with the hero car.
  w.menuCamera = cameraAt(e, nullptr, "Camera_", {-8, 30, 150}, {-30, 24, 182}, 0, 60);
  w.menuCamera->addComponent<Animator>()->defaultState = "menu";
  auto* custom = w.menuCamera->addComponent<MyCamera1>();
  custom->target = w.customPivot;
  custom->distance = 6;
  custom->height = 1.2f;
  custom->rotationDamping = 4;
  custom->heightDamping = 3;
  custom->setEnabled(false);

  // The tour: four views of the backdrop.
  const Vec3 tour[4][2] = {{{-6, 22, 120}, {-30, 18, 150}},
                           {{-60, 30, 210}, {-30, 22, 230}},
                           {{20, 45, 260}, {-10, 20, 300}},
                           {{-30, 12, 60}, {-30, 26, 176}}};
  for (int i = 0; i < 4; ++i) {
    const std::string name = "TourCamera" + std::to_string(i);
    w.tourCameras.push_back(cameraAt(e, nullptr, name.c_str(), tour[i][0], tour[i][1], 0, 58));
  }
  // The customization tour: close views of the car on its stand.
  const Vec3 close[3] = {{3.5f, 1.2f, 3.5f}, {-3.5f, 1.4f, -3.5f}, {0, 4.5f, 0.5f}};
  for (int i = 0; i < 3; ++i) {
    const std::string name = "CustomCamera" + std::to_string(i);
    w.customCameras.push_back(cameraAt(e, nullptr, name.c_str(), kStand + close[i], kStand + Vec3(0, 0.6f, 0), 2, 50));
  }
  return w;
}

}  // namespace content
