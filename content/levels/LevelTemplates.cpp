#include "content/Templates.h"
#include "content/levels/LevelGenerator.h"
#include "content/levels/TrackBuilder.h"
#include "content/levels/TrackLevel.h"
#include "platform/render/Camera.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/FollowCamera.h"

namespace content {

namespace {

struct LevelPlayChoice {
  std::string level = levelTemplatePath(1);
  int carNumber = 1;
};
LevelPlayChoice& levelPlayChoice() {
  static LevelPlayChoice c;
  return c;
}

// The QA scene: the environment, one level, the chosen car at the start
// and a follow camera on it; nothing of the level run's flow.
void buildLevelPlayScene(sky::Engine& e) {
  const LevelPlayChoice& c = levelPlayChoice();
  e.instantiate(kEnvironmentPath);
  sky::Object* level = e.instantiate(c.level);
  auto* info = level ? level->getComponent<TrackLevel>() : nullptr;
  if (!info || !info->startPoint) return;
  const sky::Transform& s = info->startPoint->transform();
  sky::Object* car = e.instantiate(playerCarPath(c.carNumber), s.position() + sky::Vec3(0, 0.6f, 0), s.rotation());
  e.build([&] {
    sky::Object* rig = e.createObject("Camera Rig");
    sky::Object* camObj = e.createObject("Camera", rig);
    auto* cam = camObj->addComponent<sky::Camera>();
    auto* follow = rig->addComponent<sky::FollowCamera>();
    follow->camera = cam;
    follow->minHeight = kSeaHeight + kSeaCameraClearance;
    if (car) follow->targetCar = car->getComponent<sky::CarController>();
  });
}

}  // namespace

void requestLevelPlay(sky::Engine& engine, const std::string& levelPath, int carNumber) {
  levelPlayChoice() = {levelPath, carNumber};
  engine.loadScene(kLevelPlayScene);
}

// Layouts are generated when a level is instantiated: a few milliseconds,
// and nothing is kept between runs.
void registerLevelTemplates(sky::Engine& engine) {
  for (int n = 1; n <= kLevelCount; ++n)
    engine.registerTemplate(levelTemplatePath(n), [n](sky::Engine& e) { return buildTrack(e, generateLevel(n)); });
  engine.registerTemplate(kFreeParkPath, [](sky::Engine& e) { return buildTrack(e, generateFreePark()); });
  engine.registerTemplate(kRaceTrackPath, [](sky::Engine& e) { return buildTrack(e, generateRaceTrack()); });
  engine.registerScene(kLevelPlayScene, buildLevelPlayScene);
}

}  // namespace content
