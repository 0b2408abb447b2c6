// "Environment/Final Environment": the sea, the home island, the sun and the
// moon, the scenery around the tracks and the four terrain variants.
#include <cmath>

#include "Animations/Scripts/ScrollingTexturesNew.h"
#include "Scripts/EnvironmentLevelSettings.h"
#include "Scripts/new_env_selection.h"
#include "content/Templates.h"
#include "content/Textures.h"
#include "content/environment/CarEffects.h"
#include "content/environment/DayNightLighting.h"
#include "content/environment/BalloonCluster.h"
#include "content/environment/IslandGroup.h"
#include "content/levels/Geometry.h"
#include "content/levels/LevelGenerator.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"

namespace content {

using namespace sky;

namespace {

// The world round the track casts no shadows.
Object* drawn(Engine& e, Object* parent, const char* name, MeshBuilder& mb, MaterialPtr m) {
  return drawMerged(e, parent, name, mb, std::move(m), false);
}

// A little generator of its own so the scenery never depends on a level.
struct Scatter {
  std::uint32_t s;
  float next() {
    s = s * 1664525u + 1013904223u;
    return static_cast<float>(s >> 8) / 16777216.0f;
  }
  float in(float a, float b) { return a + (b - a) * next(); }
};

// Peaks either side of the corridor the tracks fly along (x within about
// 250 m of 0, z from -100 to 2000), so they frame the view without ever
// standing under a track: each rises from an island of its own.
Object* variant(Engine& e, Object* parent, const char* name, std::uint32_t seed, IslandStyle style, float heightScale) {
  Object* v = e.createObject(name, parent);
  auto* group = v->addComponent<IslandGroup>();
  group->groundName = name;
  group->vegetation = 0.3f;
  Scatter r{seed};
  for (int i = 0; i < 28; ++i) {
    const float side = i % 2 == 0 ? -1.0f : 1.0f;
    IslandShape shape;
    shape.centre = {side * r.in(420, 900), kSeaHeight, r.in(-300, 2100)};
    shape.radius = r.in(90, 190);
    shape.height = r.in(90, 260) * heightScale;
    shape.stretch = r.in(0.8f, 1.3f);
    shape.seed = seed * 100 + static_cast<std::uint32_t>(i);
    shape.style = style;
    group->shapes.push_back(shape);
  }
  return v;
}

Object* buildEnvironment(Engine& e) {
  Object* root = e.createObject("Final Environment");

  // Sea: a wide scrolling water plane.
  Object* sea = e.createObject("Sea", root);
  sea->transform().setLocalPosition({0, kSeaHeight, 0});
  {
    auto* r = sea->addComponent<MeshRenderer>();
    r->mesh = Mesh::plane(9000, 9000, 4);
    auto m = makeMaterial("Sea", {0.1f, 0.42f, 0.62f, 0.92f}, ShaderKind::Water);
    m->mainTexture = std::string(textures::Sea);
    // UVs are in metres: one tile of the sea texture every 20 m.
    m->mainTextureScale = {0.05f, 0.05f};
    r->setSharedMaterial(m);
    r->castShadows = false;
    auto* s = sea->addComponent<ScrollingTexturesNew>();
    s->horizontalScrollSpeed = 0.01f;
    s->verticalScrollSpeed = 0.02f;
  }
  // The home island under the start: a green island with a beach, palms
  // and rocks, low enough to stay under the start's deck.
  {
    IslandShape home;
    home.centre = {0, kSeaHeight, 20};
    home.radius = 170;
    home.stretch = 1.25f;
    home.height = 24;
    home.seed = 3;
    Object* ground = e.createObject("Ground", root);
    auto* group = ground->addComponent<IslandGroup>();
    group->groundName = "Home Island";
    group->shapes.push_back(home);
  }
  // Sun and moon; DayNightLighting picks one.
  Object* sun = e.createObject("Sun", root);
  sun->transform().setEulerAngles({50, -35, 0});
  auto* sl = sun->addComponent<Light>();
  sl->intensity = 1.15f;
  Object* moon = e.createObject("Moon", root);
  moon->transform().setEulerAngles({40, 140, 0});
  auto* ml = moon->addComponent<Light>();
  ml->color = {0.6f, 0.7f, 1, 1};
  ml->intensity = 0.45f;
  moon->setActive(false);
  auto* lighting = root->addComponent<DayNightLighting>();
  lighting->sun = sun;
  lighting->moon = moon;
  e.createObject("Car Effects", root)->addComponent<CarEffects>();

  // Scenery of the levels: clouds and distant islets along the corridor.
  Object* others = e.createObject("AllOtherLvls", root);
  {
    MeshBuilder clouds;
    Scatter r{77};
    for (int i = 0; i < 40; ++i) {
      const Vec3 c{r.in(-700, 700), r.in(130, 220), r.in(-200, 2200)};
      for (int k = 0; k < 3; ++k)
        clouds.add(*Mesh::sphere(1, 10),
                   glm::scale(glm::translate(Mat4(1), c + Vec3(static_cast<float>(k) * 14 - 14, 0, 0)), Vec3(22, 9, 16)),
                   {1, 1, 1, 0.9f});
    }
    Object* isletRoot = e.createObject("Islets", others);
    auto* islets = isletRoot->addComponent<IslandGroup>();
    islets->groundName = "Islet Ground";
    for (int i = 0; i < 18; ++i) {
      const float side = i % 2 == 0 ? -1.0f : 1.0f;
      IslandShape islet;
      islet.centre = {side * r.in(270, 370), kSeaHeight, r.in(0, 2000)};
      islet.radius = r.in(28, 55);
      islet.height = r.in(8, 24);
      islet.stretch = r.in(0.8f, 1.3f);
      islet.seed = 500 + static_cast<std::uint32_t>(i);
      islets->shapes.push_back(islet);
    }
    auto cloudMat = makeMaterial("Clouds", {1, 1, 1, 0.85f}, ShaderKind::Transparent);
    drawn(e, others, "Clouds", clouds, cloudMat);
  }
  others->setActive(false);

  // Terrain variants: green hills, desert mesas, snow peaks, volcanic isles.
  Object* terrainRoot = e.createObject("Terrain", root);
  Object* v0 = variant(e, terrainRoot, "Green Hills", 11, IslandStyle::Green, 0.8f);
  Object* v1 = variant(e, terrainRoot, "Desert Mesas", 23, IslandStyle::Mesa, 0.6f);
  Object* v2 = variant(e, terrainRoot, "Snow Peaks", 37, IslandStyle::Snow, 1.4f);
  Object* v3 = variant(e, terrainRoot, "Volcanic Isles", 51, IslandStyle::Volcanic, 1.1f);
  v1->setActive(false);
  v2->setActive(false);
  v3->setActive(false);
  auto* sel = root->addComponent<new_env_selection>();
  sel->Mountain = {v0, v1, v2, v3};
  sel->allOtherLvls = others;

  // One dressing per classic level: a cluster of hot-air balloons near the
  // start whose colours change with the level.
  Object* dressing = e.createObject("Level Dressing", root);
  auto* settings = root->addComponent<EnvironmentLevelSettings>();
  for (int n = 0; n < kLevelCount; ++n) {
    Object* entry = e.createObject("Balloons " + std::to_string(n + 1), dressing);
    entry->setActive(false);
    entry->addComponent<BalloonCluster>()->level = n;
    settings->environmentlvl.push_back(entry);
  }
  return root;
}

}  // namespace

void registerEnvironmentTemplate(Engine& engine) { engine.registerTemplate(kEnvironmentPath, buildEnvironment); }

}  // namespace content
