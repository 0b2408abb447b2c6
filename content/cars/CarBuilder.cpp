// The car templates: ten player cars and nine computer cars, one builder.
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>

#include "content/Templates.h"
#include "content/Textures.h"
#include "content/cars/BodyLoft.h"
#include "content/cars/CarBodies.h"
#include "content/cars/CarCatalog.h"
#include "content/cars/CarCustomizationParts.h"
#include "content/cars/CarParts.h"
#include "content/cars/WheelMeshes.h"
#include "content/levels/Geometry.h"
#include "content/levels/TrackLevel.h"
#include "content/menu/ProfileCatalog.h"
#include "Scripts/MultiPlayerAICarsCode.h"
#include "Scripts/NosHolder.h"
#include "Scripts/PlayerCar.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Billboard.h"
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

// A glossy coat that mirrors the sky (see the renderer): 1 for paint and
// glass, less for satin finishes.
MaterialPtr coated(MaterialPtr m, float coat) {
  m->floats["_ClearCoat"] = coat;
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

// Soft halos over the head and tail lamps, turned to the camera, so the
// lamps read as lit by day and glow at night. A halo is light of its own:
// unlit, so the night's dim sun and ambient do not darken it (lit, it
// turned into a dull red smudge over the tail lamps after dark). Where the
// lamps are comes from the lamp mesh: head lamps are its warm white
// vertices, tail lamps its red ones, split left and right.
void addLampGlows(Engine& e, Object* lights, const Mesh& lamps) {
  auto glowMaterial = [](const char* name, Color c) {
    auto m = makeMaterial(name, c, ShaderKind::Unlit);
    m->mainTexture = std::string(textures::LampGlow);
    return m;
  };
  static const MaterialPtr headGlow = glowMaterial("Head Lamp Glow", {1, 0.95f, 0.82f, 0.6f});
  static const MaterialPtr tailGlow = glowMaterial("Tail Lamp Glow", {1, 0.12f, 0.08f, 0.7f});
  static const std::shared_ptr<Mesh> quad = [] {
    auto m = std::make_shared<Mesh>();
    m->append(*Mesh::plane(1, 1), glm::rotate(Mat4(1), glm::radians(90.0f), Vec3(1, 0, 0)));
    return m;
  }();
  if (lamps.colors.size() != lamps.vertices.size()) return;
  struct Cluster {
    Vec3 sum{0};
    int n = 0;
  };
  Cluster clusters[4];  // head left, head right, tail left, tail right
  for (std::size_t i = 0; i < lamps.vertices.size(); ++i) {
    const Color c = lamps.colors[i];
    const bool head = c.g > 0.8f, tail = c.g < 0.2f && c.r > 0.8f;
    if (!head && !tail) continue;
    Cluster& k = clusters[(tail ? 2 : 0) + (lamps.vertices[i].x > 0 ? 1 : 0)];
    k.sum += lamps.vertices[i];
    ++k.n;
  }
  for (int j = 0; j < 4; ++j) {
    if (clusters[j].n == 0) continue;
    const bool tail = j >= 2;
    const Vec3 at = clusters[j].sum / static_cast<float>(clusters[j].n) + Vec3(0, 0, tail ? -0.12f : 0.12f);
    Object* o = node(e, lights, tail ? "TailGlow" : "HeadGlow", at);
    o->addComponent<Billboard>();
    const float size = tail ? 0.7f : 0.9f;
    o->transform().setLocalScale(Vec3(size));
    draw(o, quad, tail ? tailGlow : headGlow)->castShadows = false;
  }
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

// The physics' wheel mounts (the controller hangs each wheel below its
// mount by the suspension travel; at rest the springs hold it 0.21 m down),
// which the body's arches are cut around.
constexpr float kTravel = 0.3f, kRestDrop = 0.21f, kTyreWidth = 0.26f;
Vec3 wheelMount(const CarModel& s, int w) {
  const float x = (w % 2 == 0 ? -1.0f : 1.0f) * (s.width * 0.5f - 0.12f);
  const float z = (w < 2 ? 1.0f : -1.0f) * s.length * 0.33f;
  return {x, s.wheelRadius + kTravel, z};
}
WheelLayout wheelLayout(const CarModel& s) {
  WheelLayout w;
  const Vec3 fr = wheelMount(s, 1), rr = wheelMount(s, 3);
  w.x = fr.x;
  w.zFront = fr.z;
  w.zRear = rr.z;
  w.radius = s.wheelRadius;
  w.groundY = fr.y - kRestDrop - s.wheelRadius;
  w.width = kTyreWidth;
  return w;
}

// Spoiler j: 0 none, then wings of growing size and height, standing on
// the deck (or the roof, on the tall-tailed bodies) near the tail.
void addSpoilers(Engine& e, Object* car, const BodyLoft& body, const std::string& key, MaterialPtr paint) {
  static const MaterialPtr carbon = coated(textured("Carbon", {0.1f, 0.1f, 0.11f, 1}, {}, 0.3f, 0.7f), 0.5f);
  Object* group = node(e, car, "Spoilers");
  for (int j = 0; j < kSpoilers; ++j) {
    Object* sp = node(e, group, "Spoiler " + std::to_string(j));
    if (j > 0) {
      auto mesh = sharedMesh(key + "/spoiler" + std::to_string(j), [&] {
        MeshBuilder b;
        const float fj = static_cast<float>(j);
        const float h = 0.1f + 0.04f * fj, w = body.halfWidth() * 2 * (0.72f + 0.03f * fj);
        const float chord = 0.26f + 0.025f * fj;
        const float z = body.tailZ() + 0.16f + chord * 0.5f;
        float deck = 0;
        for (float x : {-0.35f, 0.0f, 0.35f}) deck = std::max(deck, body.topY(x * w, z));
        const float top = deck + h;
        b.add(*Mesh::box({w, 0.05f, chord}), at({0, top, z}) * glm::rotate(Mat4(1), glm::radians(-6.0f), Vec3(1, 0, 0)));
        for (float sx : {-0.5f, 0.5f}) b.add(*Mesh::box({0.03f, 0.14f, chord + 0.04f}), at({sx * w, top + 0.02f, z}));
        for (float sx : {-0.33f, 0.33f}) {
          const float foot = body.topY(sx * w, z);
          const float leg = top - foot + 0.02f;
          b.add(*Mesh::box({0.05f, leg, 0.1f}), at({sx * w, foot + leg * 0.5f - 0.01f, z}));
        }
        return b.finish();
      });
      draw(sp, mesh, j % 3 == 0 ? carbon : paint);
    }
    sp->setActive(j == 0);
  }
}

// Exhaust j: one to three pipes, out of the rear valance.
void addExhausts(Engine& e, Object* car, const BodyLoft& body, const std::string& key) {
  Object* group = node(e, car, "Exhausts");
  static const MaterialPtr chrome = coated(textured("Chrome", {0.85f, 0.85f, 0.9f, 1}, {}, 1, 0.9f), 1);
  for (int j = 0; j < kExhausts; ++j) {
    Object* ex = node(e, group, "Exhaust " + std::to_string(j));
    auto mesh = sharedMesh(key + "/exhaust" + std::to_string(j), [&] {
      MeshBuilder b;
      const int pipes = 1 + j % 3;
      const float r = 0.04f + 0.012f * static_cast<float>(j);
      const float y = body.bottomAt(body.tailZ() + 0.3f) + 0.02f + r;
      for (int p = 0; p < pipes; ++p) {
        const float x = (static_cast<float>(p) - static_cast<float>(pipes - 1) * 0.5f) * (2.4f * r + 0.03f) +
                        (j >= 3 ? 0.5f : 0.32f) * body.halfWidth();
        float z = body.rearZ(x, y + r);
        if (std::isnan(z)) z = body.tailZ() + 0.1f;
        const Mat4 along = glm::rotate(Mat4(1), glm::radians(90.0f), Vec3(1, 0, 0));
        b.add(*Mesh::cylinder(r, 0.3f, 12), at({x, y, z + 0.06f}) * along);
        b.add(*Mesh::cylinder(r * 0.7f, 0.31f, 12), at({x, y, z + 0.06f}) * along, {0.05f, 0.05f, 0.05f, 1});
      }
      return b.finish();
    });
    draw(ex, mesh, chrome);
    ex->setActive(j == 0);
  }
}

// Four wheel mounts where the physics wants them, each with a model holding
// the ten rims; each rim carries the tyre made for its size. The rims of the
// left wheels are turned round so every face looks outwards.
void addWheels(Engine& e, Object* car, const CarModel& s, const std::string& key, std::vector<Ref<CarWheel>>& list) {
  static const char* kNames[4] = {"Wheel FL", "Wheel FR", "Wheel RL", "Wheel RR"};
  static const MaterialPtr rubber = textured("Tyre", {0.16f, 0.16f, 0.17f, 1}, textures::Tyre, 0, 0.15f);
  static const MaterialPtr alloy = coated(textured("Rim Alloy", {0.86f, 0.87f, 0.9f, 1}, {}, 0.9f, 0.8f), 0.85f);
  for (int w = 0; w < 4; ++w) {
    Object* mount = node(e, car, kNames[w], wheelMount(s, w));
    auto* wheel = mount->addComponent<CarWheel>();
    wheel->radius = s.wheelRadius;
    wheel->front = w < 2;
    wheel->suspensionDistance = kTravel;
    Object* model = node(e, mount, "Model", {0, -kRestDrop, 0});
    wheel->model = model;
    list.push_back(wheel);
    for (int j = 0; j < kWheels; ++j) {
      Object* rim = node(e, model, "Rim " + std::to_string(j));
      if (w % 2 == 0) rim->transform().setLocalRotation(Transform::fromEuler({0, 180, 0}));
      // The four wheels of a car share each rim's and each tyre's mesh.
      const std::string k = key + "/wheel" + std::to_string(j);
      draw(rim, sharedMesh(k + "/rim", [&] { return rimMesh(s.wheelRadius, kTyreWidth, j); }), alloy);
      draw(node(e, rim, "Tyre"), sharedMesh(k + "/tyre", [&] { return tyreMesh(s.wheelRadius, kTyreWidth, rimShare(j)); }), rubber);
      rim->setActive(j == 0);
    }
  }
}

// The number plate's place: on the tail, between the bumper and the lights,
// standing clear of the curve of the tail at all its corners.
Vec3 platePlace(const BodyLoft& body) {
  const CarBody& row = body.row();
  const float y = std::lerp(body.bottomAt(body.tailZ() + 0.3f), body.heightAt(row.tailY), 0.45f);
  float z = body.rearZ(0, y);
  for (float x : {-0.27f, 0.27f})
    for (float dy : {-0.07f, 0.07f}) z = std::min(z, body.rearZ(x, y + dy));
  if (std::isnan(z)) z = body.tailZ();
  return {0, y, z - 0.012f};
}

// The decal: a sheet laid over the hood (the bonnet) ahead of the windscreen.
std::shared_ptr<Mesh> decalMesh(const BodyLoft& body) {
  const CarBody& row = body.row();
  const float z1 = body.zAt(row.cowl) - 0.08f;
  const float len = std::clamp(z1 - (body.noseZ() - row.noseRound * 0.6f), 0.2f, body.noseZ() * 0.6f);
  const float zStart = z1 - len, hw = body.halfWidth() * 0.6f;
  auto m = std::make_shared<Mesh>();
  constexpr int n = 6;
  for (int j = 0; j <= n; ++j)
    for (int i = 0; i <= n; ++i) {
      const float u = static_cast<float>(i) / n, v = static_cast<float>(j) / n;
      const float x = std::lerp(-hw, hw, u), z = std::lerp(zStart, z1, v);
      const float y = body.topY(x, z);
      m->vertices.push_back({x, (std::isnan(y) ? body.beltAt(z) : y) + 0.008f, z});
      m->uvs.push_back({u, v});
    }
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i) {
      const auto a = static_cast<std::uint32_t>(j * (n + 1) + i), b = a + 1, c = a + n + 1, d = c + 1;
      m->indices.insert(m->indices.end(), {a, c, d, a, d, b});
    }
  m->recalculateNormals();
  m->recalculateBounds();
  return m;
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
    paint = coated(textured("AI Paint " + std::to_string(number), s.factoryColor, textures::CarPaint, 0.5f, 0.8f), 1);
    decal = textured("AI Decal", {1, 1, 1, 1}, textures::Decal[static_cast<std::size_t>(number)], 0, 0.4f,
                     ShaderKind::Transparent);
    plate = textured("AI Plate", {1, 1, 1, 1}, textures::NamePlate, 0, 0.3f);
  }
  const std::string key = std::string(player ? "player" : "opponent") + std::to_string(number);
  const BodyLoft body(s, player ? playerBody(number) : opponentBody(number), wheelLayout(s));
  // The shell, glass, trim and lights come from one loft: build it once for
  // whichever of them the cache is missing.
  std::optional<BodyLoft::Meshes> built;
  auto part = [&](const char* name, std::shared_ptr<Mesh> BodyLoft::Meshes::*which) {
    return sharedMesh(key + name, [&] {
      if (!built) built = body.build();
      return (*built).*which;
    });
  };
  static const MaterialPtr trim = textured("Car Trim", {1, 1, 1, 1}, {}, 0.1f, 0.35f);
  static const MaterialPtr lamps = [] {
    auto m = textured("Car Lights", {1, 1, 1, 1}, {}, 0, 0.9f, ShaderKind::Emissive);
    m->setColor("_EmissionColor", {0.3f, 0.26f, 0.24f, 1});
    return m;
  }();
  draw(node(e, car, "Body"), part("/body", &BodyLoft::Meshes::body), paint);
  draw(node(e, car, "Windows"), part("/glass", &BodyLoft::Meshes::glass), windowTints()[0]);
  draw(node(e, car, "Decal"), sharedMesh(key + "/decal", [&] { return decalMesh(body); }), decal);
  Object* plateObj = node(e, car, "Plate", platePlace(body));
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
  addSpoilers(e, car, body, key, paint);
  addExhausts(e, car, body, key);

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
  // Last among the children, so the parts above keep their places.
  draw(node(e, car, "Trim"), part("/trim", &BodyLoft::Meshes::trim), trim);
  Object* lightsObj = node(e, car, "Lights");
  const auto lightsMesh = part("/lights", &BodyLoft::Meshes::lights);
  draw(lightsObj, lightsMesh, lamps);
  addLampGlows(e, lightsObj, *lightsMesh);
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
      m.paint = coated(textured("Paint" + tag, playerCar(n).factoryColor, textures::CarPaint, 0.5f, 0.85f), 1);
      m.decal = textured("Decal" + tag, {1, 1, 1, 1}, textures::Decal[0], 0, 0.4f, ShaderKind::Transparent);
      m.namePlate = textured("NamePlate" + tag, {1, 1, 1, 1}, textures::NamePlates[0], 0, 0.3f);
      for (std::string_view c : textures::Camo) m.camo.push_back(coated(textured(std::string(c) + tag, {1, 1, 1, 1}, c, 0.2f, 0.4f), 0.35f));
      for (std::string_view v : textures::Vinyl) m.vinyl.push_back(coated(textured(std::string(v) + tag, {1, 1, 1, 1}, v, 0.4f, 0.7f), 0.85f));
      for (int k = 0; k < 10; ++k) {
        const float h = static_cast<float>(k) / 10.0f;
        const Color c{0.5f + 0.5f * std::cos(6.283f * h), 0.5f + 0.5f * std::cos(6.283f * (h - 0.33f)),
                      0.5f + 0.5f * std::cos(6.283f * (h - 0.66f)), 1};
        m.paintSlots.push_back(coated(textured("Paint " + std::to_string(k) + tag, c, textures::CarPaint, 0.5f, 0.85f), 1));
      }
    }
    return out;
  }();
  return all[static_cast<std::size_t>(std::clamp(number, 1, kPlayerCarCount) - 1)];
}

const std::vector<MaterialPtr>& windowTints() {
  static const std::vector<MaterialPtr> tints = [] {
    // Dark enough that the glass reads as glass over any paint: a car's
    // windows show its dark cabin, and the tint colours that.
    const Color c[10] = {{0.12f, 0.16f, 0.22f, 0.86f}, {0.03f, 0.03f, 0.04f, 0.94f}, {0.08f, 0.22f, 0.5f, 0.86f},
                         {0.45f, 0.08f, 0.08f, 0.86f}, {0.08f, 0.38f, 0.16f, 0.86f}, {0.5f, 0.36f, 0.04f, 0.86f},
                         {0.34f, 0.08f, 0.44f, 0.86f}, {0.62f, 0.64f, 0.7f, 0.8f},   {0.04f, 0.4f, 0.45f, 0.86f},
                         {0.55f, 0.22f, 0.04f, 0.86f}};
    std::vector<MaterialPtr> out;
    for (int k = 0; k < 10; ++k)
      out.push_back(coated(textured("Window Tint " + std::to_string(k), c[k], textures::Window, 0.1f, 0.95f, ShaderKind::Transparent), 1));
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

float restGroundY(Object& car) {
  float ground = 0;
  bool any = false;
  for (CarWheel* w : car.getComponentsInChildren<CarWheel>(true)) {
    if (!w->model || w->object().parent() != &car) continue;
    const float y = w->transform().localPosition().y + w->model->transform().localPosition().y - w->radius;
    ground = any ? std::min(ground, y) : y;
    any = true;
  }
  return ground;
}

void registerCarTemplates(Engine& engine) {
  for (int n = 1; n <= kPlayerCarCount; ++n)
    engine.registerTemplate(playerCarPath(n), [n](Engine& e) { return buildCar(e, playerCar(n), n, true); });
  for (int n = 1; n <= kOpponentCarCount; ++n)
    engine.registerTemplate(opponentCarPath(n), [n](Engine& e) { return buildCar(e, opponentCar(n), n, false); });
}

}  // namespace content
