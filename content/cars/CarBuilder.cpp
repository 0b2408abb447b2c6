// The car templates: ten player cars and nine computer cars, one builder.
#include <cmath>
#include <functional>
#include <string>
#include <unordered_map>

#include "content/Templates.h"
#include "content/Textures.h"
#include "content/cars/CarCatalog.h"
#include "content/cars/CarCustomizationParts.h"
#include "content/cars/CarParts.h"
#include "content/levels/Geometry.h"
#include "content/levels/TrackLevel.h"
#include "content/menu/ProfileCatalog.h"
#include "Scripts/MultiPlayerAICarsCode.h"
#include "Scripts/NosHolder.h"
#include "Scripts/PlayerCar.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/ParticleSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Image.h"
#include "platform/vehicle/AIDriver.h"
#include "platform/vehicle/CarController.h"

namespace content {

using namespace sky;

namespace {

MaterialPtr textured(std::string name, Color c, std::string_view tex, float metallic = 0.2f, float smooth = 0.5f,
                     ShaderKind k = ShaderKind::Lit) {
  auto m = makeMaterial(std::move(name), c, k);
  m->mainTexture = std::string(tex);
  m->metallic = metallic;
  m->smoothness = smooth;
  return m;
}

Object* node(Engine& e, Object* parent, const std::string& name, Vec3 pos = {}) {
  Object* o = e.createObject(name, parent);
  o->transform().setLocalPosition(pos);
  return o;
}

MeshRenderer* draw(Object* o, std::shared_ptr<Mesh> mesh, MaterialPtr m) {
  auto* r = o->addComponent<MeshRenderer>();
  r->mesh = std::move(mesh);
  r->setSharedMaterial(std::move(m));
  return r;
}

Mat4 at(Vec3 p) { return glm::translate(Mat4(1), p); }

// A car's geometry is the same in every instance of it: built once and
// shared, so the intro, the end cutscene and the garage, which hold ten cars
// each, hold one copy of each mesh rather than ten. The cache does not own
// them: a car's meshes go with the last scene that shows it, so memory does
// not climb as the player meets car after car.
std::shared_ptr<Mesh> sharedMesh(const std::string& key, const std::function<std::shared_ptr<Mesh>()>& build) {
  static std::unordered_map<std::string, std::weak_ptr<Mesh>> cache;
  std::weak_ptr<Mesh>& entry = cache[key];
  std::shared_ptr<Mesh> m = entry.lock();
  if (!m) {
    m = build();
    entry = m;
  }
  return m;
}

// Body shapes differ per car: proportions from the catalogue, plus a nose
// and a tail whose slope and height come from the car number.
std::shared_ptr<Mesh> bodyMesh(const CarModel& s, int variantSeed) {
  MeshBuilder b;
  const float lowH = s.height * 0.45f, cabH = s.height * 0.42f;
  const float noseDrop = 0.05f * static_cast<float>(variantSeed % 4);
  b.add(*Mesh::box({s.width, lowH, s.length}), at({0, 0.35f + lowH * 0.5f, 0}));
  b.add(*Mesh::wedge({s.width * 0.98f, 0.18f + noseDrop, s.length * 0.22f}),
        at({0, 0.35f + lowH, s.length * 0.39f}) * glm::rotate(Mat4(1), glm::radians(180.0f), Vec3(0, 1, 0)));
  b.add(*Mesh::box({s.width * 0.86f, cabH, s.length * s.cabinLength}),
        at({0, 0.35f + lowH + cabH * 0.5f, -s.length * (0.05f + 0.02f * static_cast<float>(variantSeed % 3))}));
  return b.finish();
}

std::shared_ptr<Mesh> windowMesh(const CarModel& s) {
  MeshBuilder b;
  const float lowH = s.height * 0.45f, cabH = s.height * 0.42f;
  b.add(*Mesh::box({s.width * 0.88f, cabH * 0.7f, s.length * s.cabinLength * 1.02f}),
        at({0, 0.35f + lowH + cabH * 0.5f, -s.length * 0.05f}));
  return b.finish();
}

// Spoiler j: 0 none, then wings of growing size and height.
void addSpoilers(Engine& e, Object* car, const CarModel& s, const std::string& key, MaterialPtr paint) {
  static const MaterialPtr carbon = textured("Carbon", {0.1f, 0.1f, 0.11f, 1}, {}, 0.3f, 0.7f);
  Object* group = node(e, car, "Spoilers");
  for (int j = 0; j < kSpoilers; ++j) {
    Object* sp = node(e, group, "Spoiler " + std::to_string(j));
    if (j > 0) {
      auto mesh = sharedMesh(key + "/spoiler" + std::to_string(j), [&] {
        MeshBuilder b;
        const float h = 0.15f + 0.05f * static_cast<float>(j), w = s.width * (0.7f + 0.035f * static_cast<float>(j));
        const float top = 0.35f + s.height * 0.45f + h;
        b.add(*Mesh::box({w, 0.06f, 0.35f + 0.03f * static_cast<float>(j)}), at({0, top, -s.length * 0.46f}));
        for (float x : {-0.35f, 0.35f})
          b.add(*Mesh::box({0.06f, h, 0.1f}), at({x * w, top - h * 0.5f, -s.length * 0.46f}));
        return b.finish();
      });
      draw(sp, mesh, j % 3 == 0 ? carbon : paint);
    }
    sp->setActive(j == 0);
  }
}

void addExhausts(Engine& e, Object* car, const CarModel& s, const std::string& key) {
  Object* group = node(e, car, "Exhausts");
  static const MaterialPtr chrome = textured("Chrome", {0.85f, 0.85f, 0.9f, 1}, {}, 1, 0.9f);
  for (int j = 0; j < kExhausts; ++j) {
    Object* ex = node(e, group, "Exhaust " + std::to_string(j));
    auto mesh = sharedMesh(key + "/exhaust" + std::to_string(j), [&] {
      MeshBuilder b;
      const int pipes = 1 + j % 3;
      const float r = 0.05f + 0.015f * static_cast<float>(j);
      for (int p = 0; p < pipes; ++p) {
        const float x = (static_cast<float>(p) - static_cast<float>(pipes - 1) * 0.5f) * 0.22f + (j >= 3 ? 0.5f : 0.3f);
        b.add(*Mesh::cylinder(r, 0.3f, 10),
              at({x, 0.42f, -s.length * 0.5f}) * glm::rotate(Mat4(1), glm::radians(90.0f), Vec3(1, 0, 0)));
      }
      return b.finish();
    });
    draw(ex, mesh, chrome);
    ex->setActive(j == 0);
  }
}

// Four wheel mounts, each with a model holding the ten rims.
void addWheels(Engine& e, Object* car, const CarModel& s, const std::string& key, std::vector<Ref<CarWheel>>& list) {
  static const char* kNames[4] = {"Wheel FL", "Wheel FR", "Wheel RL", "Wheel RR"};
  static const MaterialPtr rubber = textured("Tyre", {0.1f, 0.1f, 0.1f, 1}, textures::Tyre, 0, 0.2f);
  for (int w = 0; w < 4; ++w) {
    const float x = (w % 2 == 0 ? -1.0f : 1.0f) * (s.width * 0.5f - 0.12f);
    const float z = (w < 2 ? 1.0f : -1.0f) * s.length * 0.33f;
    Object* mount = node(e, car, kNames[w], {x, s.wheelRadius + 0.3f, z});
    auto* wheel = mount->addComponent<CarWheel>();
    wheel->radius = s.wheelRadius;
    wheel->front = w < 2;
    wheel->suspensionDistance = 0.3f;
    Object* model = node(e, mount, "Model");
    wheel->model = model;
    list.push_back(wheel);
    for (int j = 0; j < kWheels; ++j) {
      Object* rim = node(e, model, "Rim " + std::to_string(j));
      // The four wheels of a car share each rim's mesh.
      auto mesh = sharedMesh(key + "/rim" + std::to_string(j), [&] {
        MeshBuilder b;
        const Mat4 side = glm::rotate(Mat4(1), glm::radians(90.0f), Vec3(0, 0, 1));
        b.add(*Mesh::cylinder(s.wheelRadius, 0.26f, 18), side, {1, 1, 1, 1});
        const float hub = s.wheelRadius * (0.55f + 0.03f * static_cast<float>(j));
        const Color rimTint{0.5f + 0.05f * static_cast<float>(j), 0.5f + 0.03f * static_cast<float>(j % 4),
                            0.55f + 0.04f * static_cast<float>(j % 3), 1};
        b.add(*Mesh::cylinder(hub, 0.28f, 6 + j), side, rimTint);
        return b.finish();
      });
      draw(rim, mesh, rubber);
      rim->setActive(j == 0);
    }
  }
}

Object* buildCar(Engine& e, const CarModel& s, int number, bool player) {
  Object* car = e.createObject(std::string(player ? "Car" : "AICar") + std::to_string(number) + "final");
  if (player) car->setTag("Player");
  auto* rb = car->addComponent<Rigidbody>();
  rb->mass = s.mass;
  rb->centerOfMass = {0, 0.45f, 0.05f};
  rb->continuousCollision = true;
  rb->angularDrag = 0.3f;
  auto* col = car->addComponent<BoxCollider>();
  // The body's box starts above the sill: with the suspension fully
  // compressed on a hard landing the wheels, not the floor, meet the deck
  // (a box edge catching the deck throws the car sideways). Slippery, so a
  // scrape along a wall or an obstacle slides past instead of grabbing.
  col->size = {s.width, s.height * 0.7f - 0.15f, s.length};
  col->center = {0, 0.5f + col->size.y * 0.5f, 0};
  col->friction = 0.1f;

  // Looks: paint body, windows, decal on the bonnet, number plate at the back.
  MaterialPtr paint;
  MaterialPtr decal, plate;
  if (player) {
    CarMaterials& m = carMaterials(number);
    paint = m.paint;
    decal = m.decal;
    plate = m.namePlate;
  } else {
    paint = textured("AI Paint " + std::to_string(number), s.factoryColor, textures::CarPaint, 0.5f, 0.8f);
    decal = textured("AI Decal", {1, 1, 1, 1}, textures::Decal[static_cast<std::size_t>(number)], 0, 0.4f,
                     ShaderKind::Transparent);
    plate = textured("AI Plate", {1, 1, 1, 1}, textures::NamePlate, 0, 0.3f);
  }
  const std::string key = std::string(player ? "player" : "opponent") + std::to_string(number);
  draw(node(e, car, "Body"), sharedMesh(key + "/body", [&] { return bodyMesh(s, number); }), paint);
  draw(node(e, car, "Windows"), sharedMesh(key + "/windows", [&] { return windowMesh(s); }), windowTints()[0]);
  draw(node(e, car, "Decal", {0, 0.36f + s.height * 0.45f, s.length * 0.25f}),
       Mesh::plane(s.width * 0.6f, s.length * 0.3f), decal);
  Object* plateObj = node(e, car, "Plate", {0, 0.55f, -s.length * 0.5f - 0.02f});
  {
    Mesh p;
    p.append(*Mesh::plane(0.52f, 0.12f), glm::rotate(Mat4(1), glm::radians(-90.0f), Vec3(1, 0, 0)));
    draw(plateObj, std::make_shared<Mesh>(p), plate);
  }
  for (int j = 0; j < kNamePlates; ++j) {
    Object* t = node(e, plateObj, "PlateText " + std::to_string(j), {0, 0, -0.01f});
    auto* text = t->addComponent<Text>();
    text->fontSize = 0.08f + 0.005f * static_cast<float>(j);
    text->color = j % 2 == 0 ? Color{0.05f, 0.05f, 0.05f, 1} : Color{0.1f, 0.2f, 0.6f, 1};
    t->setActive(j == 0);
  }
  addSpoilers(e, car, s, key, paint);
  addExhausts(e, car, s, key);

  auto* controller = car->addComponent<CarController>();
  controller->maxSpeed = s.maxSpeed;
  controller->engineTorque = s.engineTorque;
  addWheels(e, car, s, key, controller->wheels);

  // Camera poses for the slow-motion moves: beside, ahead, above, low behind.
  Object* poses = node(e, car, "CameraPoses");
  const Vec3 spots[4] = {{-6, 2, 2}, {3, 1.5f, 9}, {0, 9, -3}, {4, 0.8f, -7}};
  for (int i = 0; i < 4; ++i) {
    Object* p = node(e, poses, "Pose " + std::to_string(i), spots[i]);
    p->transform().lookAt(car->transform().position() + Vec3(0, 0.8f, 0));
  }
  Object* back = node(e, car, "CameraReturn", {0, 2.4f, -6.5f});
  back->transform().lookAt(car->transform().position() + Vec3(0, 1, 0));

  if (player) {
    // The run's events, the slow-motion camera moves and nitro.
    auto* events = car->addComponent<PlayerCar>();
    for (int i = 0; i < poses->childCount(); ++i) events->allposchange.push_back(poses->child(i));
    events->startposafterchange = back;
    car->addComponent<NosHolder>();
    // The nitro flame behind the car, shown while nitro runs.
    Object* flame = node(e, car, "NitroFlame", {0, 0.45f, -s.length * 0.5f - 0.25f});
    flame->transform().setLocalRotation(Transform::fromEuler({0, 180, 0}));
    flame->addComponent<ParticleSystem>()->applyPreset("flame");
    flame->setActive(false);
  }

  if (!player) {
    controller->externalInput = true;
    auto* ai = car->addComponent<AIDriver>();
    // The race level is in the scene before its opponent is placed: drive
    // its opponent lane (or its one path).
    if (auto* level = e.findComponent<TrackLevel>())
      ai->path = level->opponentWaypoints ? level->opponentWaypoints : level->waypoints;
    ai->loop = false;
    // The race pace: a clean run on the player's side beats it, a fall or a
    // timid drive does not (the race test checks both).
    ai->targetSpeed = 95;
    ai->cornerSpeed = 60;
    ai->sharpTurnAngle = 8;  // per waypoint, about 5 m apart
    ai->setEnabled(false);
    Object* plateUi = node(e, car, "NamePlate", {0, s.height + 1.1f, 0});
    node(e, plateUi, "Avatar", {-0.7f, 0, 0})->addComponent<Image>();
    node(e, plateUi, "Flag", {0.7f, 0, 0})->addComponent<Image>();
    auto* name = node(e, plateUi, "Name", {0, 0.35f, 0})->addComponent<Text>();
    name->text = s.name;
    // The rival lists are the menu's own, so the index picked there is valid here.
    auto* rival = car->addComponent<MultiPlayerAICarsCode>();
    rival->Avatars = profileCatalog::avatars();
    rival->Flags = profileCatalog::flags();
    rival->namefromProfile = profileCatalog::rivalNames();
    rival->ProfileAvatar = plateUi->find("Avatar")->getComponent<Image>();
    rival->ProfileFlag = plateUi->find("Flag")->getComponent<Image>();
    rival->nameSetText = name;
  }
  if (player) addCarManager(*car, number);
  return car;
}

}  // namespace

CarMaterials& carMaterials(int number) {
  static std::array<CarMaterials, kPlayerCarCount> all = [] {
    std::array<CarMaterials, kPlayerCarCount> out;
    for (int n = 1; n <= kPlayerCarCount; ++n) {
      CarMaterials& m = out[static_cast<std::size_t>(n - 1)];
      const std::string tag = " Car" + std::to_string(n);
      m.paint = textured("Paint" + tag, playerCar(n).factoryColor, textures::CarPaint, 0.5f, 0.85f);
      m.decal = textured("Decal" + tag, {1, 1, 1, 1}, textures::Decal[0], 0, 0.4f, ShaderKind::Transparent);
      m.namePlate = textured("NamePlate" + tag, {1, 1, 1, 1}, textures::NamePlates[0], 0, 0.3f);
      for (std::string_view c : textures::Camo) m.camo.push_back(textured(std::string(c) + tag, {1, 1, 1, 1}, c, 0.2f, 0.4f));
      for (std::string_view v : textures::Vinyl) m.vinyl.push_back(textured(std::string(v) + tag, {1, 1, 1, 1}, v, 0.4f, 0.7f));
      for (int k = 0; k < 10; ++k) {
        const float h = static_cast<float>(k) / 10.0f;
        const Color c{0.5f + 0.5f * std::cos(6.283f * h), 0.5f + 0.5f * std::cos(6.283f * (h - 0.33f)),
                      0.5f + 0.5f * std::cos(6.283f * (h - 0.66f)), 1};
        m.paintSlots.push_back(textured("Paint " + std::to_string(k) + tag, c, textures::CarPaint, 0.5f, 0.85f));
      }
    }
    return out;
  }();
  return all[static_cast<std::size_t>(std::clamp(number, 1, kPlayerCarCount) - 1)];
}

const std::vector<MaterialPtr>& windowTints() {
  static const std::vector<MaterialPtr> tints = [] {
    const Color c[10] = {{0.15f, 0.2f, 0.25f, 0.55f}, {0.05f, 0.05f, 0.05f, 0.85f}, {0.1f, 0.3f, 0.6f, 0.6f},
                         {0.5f, 0.1f, 0.1f, 0.6f},    {0.1f, 0.45f, 0.2f, 0.6f},    {0.55f, 0.4f, 0.05f, 0.6f},
                         {0.4f, 0.1f, 0.5f, 0.6f},    {0.7f, 0.7f, 0.75f, 0.5f},    {0.05f, 0.45f, 0.5f, 0.6f},
                         {0.6f, 0.25f, 0.05f, 0.6f}};
    std::vector<MaterialPtr> out;
    for (int k = 0; k < 10; ++k)
      out.push_back(textured("Window Tint " + std::to_string(k), c[k], textures::Window, 0.1f, 0.95f, ShaderKind::Transparent));
    return out;
  }();
  return tints;
}

std::vector<std::string> decalTextures() { return {textures::Decal.begin(), textures::Decal.end()}; }
std::vector<std::string> namePlateTextures() { return {textures::NamePlates.begin(), textures::NamePlates.end()}; }

bool CarParts::complete() const {
  bool wheelsOk = true;
  for (auto& w : wheels) wheelsOk = wheelsOk && static_cast<int>(w.size()) == kWheels;
  return root && body && window && decal && plate && static_cast<int>(spoilers.size()) == kSpoilers &&
         static_cast<int>(exhausts.size()) == kExhausts && static_cast<int>(plateTexts.size()) == kNamePlates &&
         wheelsOk && cameraPoses.size() == 4 && cameraReturn;
}

CarParts findCarParts(Object& car) {
  CarParts p;
  p.root = &car;
  auto renderer = [&](const char* name) -> MeshRenderer* {
    Object* o = car.find(name);
    return o ? o->getComponent<MeshRenderer>() : nullptr;
  };
  p.body = renderer("Body");
  p.window = renderer("Windows");
  p.decal = renderer("Decal");
  p.plate = renderer("Plate");
  auto children = [](Object* o, std::vector<Object*>& out) {
    if (!o) return;
    for (int i = 0; i < o->childCount(); ++i) out.push_back(o->child(i));
  };
  children(car.find("Spoilers"), p.spoilers);
  children(car.find("Exhausts"), p.exhausts);
  children(car.find("CameraPoses"), p.cameraPoses);
  static const char* kNames[4] = {"Wheel FL/Model", "Wheel FR/Model", "Wheel RL/Model", "Wheel RR/Model"};
  for (int w = 0; w < 4; ++w) children(car.find(kNames[w]), p.wheels[static_cast<std::size_t>(w)]);
  if (Object* plate = car.find("Plate"))
    for (int i = 0; i < plate->childCount(); ++i)
      if (auto* t = plate->child(i)->getComponent<Text>()) p.plateTexts.push_back(t);
  p.cameraReturn = car.find("CameraReturn");
  return p;
}

void registerCarTemplates(Engine& engine) {
  for (int n = 1; n <= kPlayerCarCount; ++n)
    engine.registerTemplate(playerCarPath(n), [n](Engine& e) { return buildCar(e, playerCar(n), n, true); });
  for (int n = 1; n <= kOpponentCarCount; ++n)
    engine.registerTemplate(opponentCarPath(n), [n](Engine& e) { return buildCar(e, opponentCar(n), n, false); });
}

}  // namespace content
