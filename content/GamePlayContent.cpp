#include "content/GamePlayContent.h"

#include <cmath>

#include "Scripts/CameraShake.h"
#include "Scripts/GameManager.h"
#include "Scripts/NosHolder.h"
#include "Scripts/PlayerCar.h"
#include "Scripts/StartCamAnimTrans.h"
#include "Scripts/endcuntscne.h"
#include "Scripts/endcutscnecars.h"
#include "content/ObjectiveHold.h"
#include "content/cars/CarParts.h"
#include "content/environment/SceneryModels.h"
#include "content/StartTriggerOff.h"
#include "content/Templates.h"
#include "content/UiBuilder.h"
#include "scenery/CameraRotateAround.h"
#include "scenery/lightFlareEffect.h"
#include "content/levels/LevelLayout.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Timeline.h"
#include "platform/input/DriveButton.h"
#include "platform/input/SteeringWheel.h"
#include "platform/input/TiltSteering.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Billboard.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/FollowCamera.h"
#include "platform/vehicle/MobileControls.h"
#include "platform/vehicle/TouchDragCamera.h"
#include "platform/vehicle/WheelSpin.h"
#include "shell/PrefKeys.h"
#include "shell/Prefs.h"

namespace content {

using namespace sky;

namespace {

constexpr int kCars = 10;

Object* cameraObject(Engine& e, Object* parent, const std::string& name, Vec3 pos, Vec3 lookAt, int depth,
                     float fov = 60) {
  Object* o = e.createObject(name, parent);
  o->transform().setPosition(pos);
  o->transform().lookAt(lookAt);
  auto* cam = o->addComponent<Camera>();
  cam->depth = depth;
  cam->fieldOfView = fov;
  return o;
}

// A car that only shows: held in place, not driven, silent. Its controller
// is off, so it makes no engine sound; desktop audio has no distance fade,
// and a model's engine far above the track is heard as a second engine.
void makeModelCar(Object& car) {
  if (auto* cc = car.getComponent<CarController>()) {
    cc->inputEnabled = false;
    cc->setEnabled(false);
  }
  if (auto* rb = car.getComponent<Rigidbody>()) rb->isKinematic = true;
}

Object* boxModel(Engine& e, Object* parent, const std::string& name, Vec3 size, Vec3 at, Color color) {
  Object* o = e.createObject(name, parent);
  o->transform().setLocalPosition(at);
  auto* r = o->addComponent<MeshRenderer>();
  r->mesh = Mesh::box(size);
  r->setSharedMaterial(makeMaterial(name, color));
  return o;
}

// A clip from (time, position, euler) triples.
AnimClip clip(std::initializer_list<AnimKey> keys, bool loop = false) {
  AnimClip c;
  c.keys = keys;
  c.loop = loop;
  return c;
}

Object* helicopterModel(Engine& e, Object* parent, const std::string& name, Object** rope = nullptr) {
  return buildHelicopter(e, parent, name, rope);
}

}  // namespace

void buildFreeModeHelicopter(Engine& e, GameManager& gm) {
  // Circles over the park ahead of the start, where the driver sees it, high
  // enough to clear the ramps, once every 40 s.
  constexpr float kRadius = 35, kHeight = 14, kAhead = 80, kLap = 40;
  constexpr int kKeys = 16;
  const Pose start = commonStartPose();
  const float h = glm::radians(start.heading);
  const Vec3 centre = start.position + Vec3(std::sin(h), 0, std::cos(h)) * kAhead + Vec3(0, kHeight, 0);
  Object* heli = helicopterModel(e, nullptr, "FreeModeHelicopter");
  auto* anim = heli->addComponent<Animator>();
  AnimClip lap;
  lap.loop = true;
  for (int i = 0; i <= kKeys; ++i) {
    const float a = glm::two_pi<float>() * static_cast<float>(i) / kKeys;
    // Counter-clockwise seen from above, nose along the circle, banked in.
    const float yaw = -glm::degrees(a);
    lap.keys.push_back({kLap * static_cast<float>(i) / kKeys,
                        centre + Vec3(kRadius * std::cos(a), 2 * std::sin(3 * a), kRadius * std::sin(a)),
                        {0, yaw, 8}});
  }
  anim->clips["Circle"] = lap;
  anim->defaultState = "Circle";
  heli->setActive(false);  // the run's start shows it in free mode
  gm.freemodeheli = heli;
}

std::vector<float> timerLevelLimits() {
  // Harder (longer) tracks come first in timer mode; the limit gives the
  // track's length at a brisk pace plus a margin that shrinks with the level.
  std::vector<float> limits(100);
  for (int t = 0; t < 100; ++t) {
    const int track = 100 - t;
    limits[static_cast<size_t>(t)] = std::round(70.0f + track * 1.1f - t * 0.2f);
  }
  return limits;
}

void buildSunFlare(Engine& e) {
  // Where the environment's sun shines from (its light points the other way).
  const Vec3 towardSun = -(Transform::fromEuler({50, -35, 0}) * Vec3(0, 0, 1));
  Object* flare = e.createObject("SunFlare");
  flare->transform().setPosition(commonStartPose().position + towardSun * 420.0f);
  flare->addComponent<Billboard>();
  flare->addComponent<lightFlareEffect>();
  // A glowing disc facing the camera (the billboard turns +Z to it).
  Object* disc = e.createObject("Glow", flare);
  disc->transform().setLocalRotation(Transform::fromEuler({90, 0, 0}));
  auto* r = disc->addComponent<MeshRenderer>();
  r->mesh = Mesh::cylinder(16, 0.1f, 32);
  auto glow = makeMaterial("Sun Flare", {1, 0.93f, 0.7f, 0.85f}, ShaderKind::Emissive);
  r->setSharedMaterial(glow);
  r->castShadows = false;
}

bool usesStartCameraIntro(int modeCode, int levelIndex) {
  if (modeCode == 4) return true;
  if (modeCode == 2 || modeCode == 3) return levelIndex % 5 == 4;
  return false;
}

void buildObjectiveCutscene(Engine& e, GameManager& gm) {
  const Vec3 land = commonStartPose().position;
  const Vec3 car = land + Vec3(0, 1, 0);
  Object* root = e.createObject("ObjectiveCutscene");
  root->setTag("cutscene");
  root->addComponent<StartTriggerOff>();
  gm.cutscene = root;
  // Below the driving camera: it shows only until that camera is switched on.
  Object* camObj = cameraObject(e, root, "FlightCam", land + Vec3(45, 28, 70), car, -1, 55);
  auto* anim = camObj->addComponent<Animator>();
  auto key = [&](float t, Vec3 at) {
    return AnimKey{t, at, Transform::toEuler(Transform::lookRotation(car - at))};
  };
  anim->clips["Flight"] = clip({key(0, land + Vec3(45, 28, 70)), key(3, land + Vec3(-35, 18, 40)),
                                key(6, land + Vec3(-12, 6, -16)), key(7.5f, land + Vec3(0, 3, -8))});
  anim->defaultState = "Flight";
  anim->setEnabled(false);
  auto* tl = root->addComponent<Timeline>();
  tl->duration = 7.5f;
  Ref<Animator> flight = anim;
  tl->addCue(0, [flight] {
    if (flight) flight->setEnabled(true);
  });
}

void buildGamePlayCameraRig(Engine& e, GameManager& gm, bool startCameraIntro) {
  const Pose start = commonStartPose();
  Object* rig = e.createObject("GamePlayCamera");
  rig->transform().setPosition(start.position + Vec3(0, 3, -8));
  auto* follow = rig->addComponent<FollowCamera>();
  Object* camObj = cameraObject(e, rig, "Camera", start.position + Vec3(0, 3, -8), start.position, 0, 65);
  // The rig aims itself; the camera rides it without an angle of its own.
  camObj->transform().setLocalPosition({0, 0, 0});
  camObj->transform().setLocalRotation(identityQuat());
  follow->camera = camObj->getComponent<Camera>();
  follow->maxFieldOfView = 65;
  follow->distance = 7.5f;
  follow->height = 2.9f;
  follow->minHeight = kSeaHeight + kSeaCameraClearance;
  if (startCameraIntro) {
    // Until the car is placed the intro's cameras show the run.
    rig->setActive(false);
  } else {
    follow->camera->setEnabled(false);
  }
  gm.mainCamera = rig;
}

Object* buildIntroRig(Engine& e, GameManager& gm) {
  const Pose start = commonStartPose();
  const Vec3 land = start.position;
  Object* intro = e.createObject("IntroCutscene");
  gm.cutSceneObj = intro;
  Object* code = e.createObject("IntroCode");
  gm.cutSceneCodeObj = code;
  code->addComponent<ObjectiveHold>();

  // The rig's opening shot: a slow pan, whose end hands over to the rig.
  Object* rigObj = e.createObject("StartCamRig", intro);
  auto* rig = rigObj->addComponent<StartCamAnimTrans>();
  auto* rigCam = rigObj->addComponent<Camera>();
  rigCam->depth = 10;
  rigCam->fieldOfView = 55;
  auto* rigAnim = rigObj->addComponent<Animator>();
  // 1.6 s: with the higher drop below, the car lands when it always did
  // (the run's car is placed at the same moment) but inside the landing shot.
  AnimClip opening = clip({{0, land + Vec3(60, 30, -80), {10, -35, 0}}, {1.6f, land + Vec3(45, 22, -60), {8, -35, 0}}});
  opening.cues.push_back({1.6f, Ref<Component>(rig), "camAnimChange"});
  rigAnim->clips["Opening"] = opening;
  rigAnim->defaultState = "Opening";

  // Helicopter carrying the car on a rope, flying in over 10 s.
  const Vec3 far = land + Vec3(-30, 45, -160);
  // High enough that the dropped car (32 m above the start, about 2.5 s of
  // fall) lands half a second into the landing shot, which the rig cuts to
  // 2 s after the drop.
  const Vec3 over = land + Vec3(0, 40, 0);
  Object* rope = nullptr;
  Object* heli = helicopterModel(e, intro, "Helicopter", &rope);
  auto* heliAnim = heli->addComponent<Animator>();
  heliAnim->clips["Fly"] = clip({{0, far, {12, 10, 0}}, {9.3f, over, {0, 0, 0}}, {14, over + Vec3(20, 25, 60), {-10, 20, 0}}});
  heliAnim->defaultState = "Fly";
  heliAnim->setEnabled(false);

  // The carried car: one per car, the selected one shown (by the rig).
  Object* carried = e.createObject("CarriedCar", intro);
  auto* carAnim = carried->addComponent<Animator>();
  carAnim->clips["Carried"] = clip({{0, far + Vec3(0, -8, 0), {0, 10, 0}}, {9.3f, over + Vec3(0, -8, 0), {0, 0, 0}}});
  carAnim->defaultState = "Carried";
  carAnim->setEnabled(false);
  carried->transform().setPosition(far + Vec3(0, -8, 0));
  Object* chosen = nullptr;
  const int selected = prefs::getInt(keys::SelectedCar);
  for (int i = 0; i < kCars; ++i) {
    Object* car = e.instantiate("All Player Cars/Car" + std::to_string(i + 1) + "final", {}, identityQuat(), carried);
    if (!car) {
      rig->allcarscutscene.push_back({});
      continue;
    }
    car->setName("IntroCar" + std::to_string(i + 1));
    // Instantiating places in world space; the car hangs at the rope's end.
    car->transform().setLocalPosition({0, 0, 0});
    car->transform().setLocalRotation(identityQuat());
    makeModelCar(*car);  // held by the rope
    car->setActive(false);
    rig->allcarscutscene.push_back(car);
    if (i == selected) chosen = car;
  }
  if (!chosen && !rig->allcarscutscene.empty()) chosen = rig->allcarscutscene.front().get();

  // A balloon that pops out when the car is dropped.
  Object* balloon = buildBalloon(e, carried, "Balloon", 1.4f, {0.95f, 0.82f, 0.1f, 1}, {0.9f, 0.2f, 0.15f, 1});
  balloon->transform().setLocalPosition({0, 4, 0});
  auto* balloonAnim = balloon->addComponent<Animator>();
  AnimClip rise = clip({{0, {0, 4, 0}, {0, 0, 0}}, {2, {0, 30, 0}, {0, 90, 0}}});
  balloonAnim->clips["Rise"] = rise;
  balloonAnim->defaultState = "Rise";
  balloonAnim->setEnabled(false);
  balloon->setActive(false);

  // The four shots.
  rig->firstCamTrans = cameraObject(e, intro, "IntroCam1", land + Vec3(-50, 30, -60), far + Vec3(0, -2, 60), 11);
  rig->secondCamTrans = cameraObject(e, intro, "IntroCam2", land + Vec3(12, 26, -40), over + Vec3(0, -6, -30), 11);
  Object* shake2 = rig->secondCamTrans.get();
  auto* s2 = shake2->addComponent<CameraShake>();
  s2->debugMode = true;
  s2->shakeAmount = 1.5f;
  s2->shakeDuration = 2.5f;
  s2->setEnabled(false);
  rig->thirdCamTrans = cameraObject(e, intro, "IntroCam3", land + Vec3(-14, 3, -18), over + Vec3(0, -8, 0), 11);
  rig->fourthCamTrans = cameraObject(e, intro, "IntroCam4", land + Vec3(9, 4, -14), land + Vec3(0, 1, 0), 11);
  auto* s4 = rig->fourthCamTrans->addComponent<CameraShake>();
  s4->debugMode = true;
  s4->shakeAmount = 4;
  s4->shakeDuration = 1.5f;
  s4->setEnabled(false);
  for (auto* c : {&rig->firstCamTrans, &rig->secondCamTrans, &rig->thirdCamTrans, &rig->fourthCamTrans})
    (*c)->setActive(false);

  rig->heliAnim = heli;
  rig->carAnim = carried;
  rig->lineRendererObj = rope;
  rig->balloonObj = balloon;
  Object* cracks = boxModel(e, intro, "GroundCracks", {5, 0.05f, 6}, land + Vec3(0, 0.05f, 0), {0.15f, 0.12f, 0.1f, 1});
  cracks->setActive(false);
  rig->groundCracks = cracks;
  return chosen;
}

void buildEndCutscene(Engine& e, GameManager& gm) {
  // Staged away from the track: the selected car on a turntable under
  // fireworks, filmed by its own camera for 4 s.
  const Vec3 stage{0, 400, 0};
  Object* root = e.createObject("EndCutscene");
  root->transform().setPosition(stage);
  auto* end = root->addComponent<endcuntscne>();
  auto* tl = root->addComponent<Timeline>();
  tl->duration = 4;
  end->director = tl;
  // Inside the ring of flag posts, so none passes between it and the car.
  Object* camObj = cameraObject(e, root, "EndCam", stage + Vec3(4.6f, 2.4f, -4.8f), stage + Vec3(0, 0.8f, 0), 20, 55);
  auto* cam = camObj->getComponent<Camera>();
  cam->setEnabled(false);
  end->CAM = cam;
  // The shot circles the car on the podium while the timeline plays (the
  // podium car is the first active "Player": it is older than the driven one).
  auto* circle = camObj->addComponent<CameraRotateAround>();
  circle->speedMod = 25;
  circle->setEnabled(false);
  // A winner's podium in the sky: a turning disc on a wide base, a ring of
  // flag posts in the track's colours.
  Object* base = e.createObject("Stage", root);
  base->transform().setLocalPosition({0, -0.6f, 0});
  auto* baseMesh = base->addComponent<MeshRenderer>();
  baseMesh->mesh = Mesh::cylinder(9, 0.8f, 40);
  baseMesh->setSharedMaterial(makeMaterial("Stage Base", {0.16f, 0.18f, 0.26f, 1}));
  Object* disc = e.createObject("Podium", root);
  constexpr float kDiscY = -0.1f, kDiscHeight = 0.25f;
  disc->transform().setLocalPosition({0, kDiscY, 0});
  auto* discMesh = disc->addComponent<MeshRenderer>();
  discMesh->mesh = Mesh::cylinder(4.2f, kDiscHeight, 40);
  {
    auto gold = makeMaterial("Podium Gold", {0.95f, 0.72f, 0.18f, 1});
    gold->metallic = 0.8f;
    gold->smoothness = 0.75f;
    gold->floats["_ClearCoat"] = 0.6f;
    discMesh->setSharedMaterial(gold);
  }
  auto* turn = disc->addComponent<WheelSpin>();
  turn->axis = {0, 1, 0};
  turn->speed = 20;
  // A chequered finish arch behind the podium, and pennants round it.
  Object* arch = buildFinishArch(e, root, 9, 5.2f);
  arch->transform().setLocalPosition({0, -0.2f, 6.2f});
  for (int i = 0; i < 5; ++i) {
    const float a = glm::radians(-100.0f + 50.0f * static_cast<float>(i));
    const Vec3 at(7.6f * std::sin(a), 0, 7.6f * std::cos(a));
    Object* post = buildBalloon(e, root, "Balloon " + std::to_string(i), 0.9f,
                                i % 2 ? Color{0.95f, 0.8f, 0.1f, 1} : Color{0.2f, 0.5f, 0.95f, 1}, {0.95f, 0.95f, 0.97f, 1});
    post->transform().setLocalPosition(at + Vec3(0, 3.2f + 0.4f * static_cast<float>(i % 2), 0));
  }
  Object* cars = e.createObject("Cars", root);
  auto* showCars = cars->addComponent<endcutscnecars>();
  for (int i = 0; i < kCars; ++i) {
    Object* car = e.instantiate("All Player Cars/Car" + std::to_string(i + 1) + "final", stage, identityQuat(), cars);
    if (!car) {
      end->allcarscutscene.push_back({});
      showCars->allcar.push_back({});
      continue;
    }
    car->setName("EndCar" + std::to_string(i + 1));
    // The tyres on the podium's top (the disc is centred on its point).
    car->transform().setPosition(stage + Vec3(0, kDiscY + kDiscHeight * 0.5f - restGroundY(*car), 0));
    // A model only: it must not take over as the run's player car.
    if (auto* pc = car->getComponent<PlayerCar>()) e.destroy(pc);
    if (auto* nos = car->getComponent<NosHolder>()) e.destroy(nos);
    makeModelCar(*car);
    car->setActive(false);
    end->allcarscutscene.push_back(car);
    showCars->allcar.push_back(car);
  }
  Ref<CameraRotateAround> circling = circle;
  tl->addCue(0, [circling] {
    if (circling) circling->setEnabled(true);
  });
  tl->addCue(3.0f, showCars, "stopeheelsignls");
  (void)gm;
}

void buildDrivingControls(Engine& e, GameManager& gm, Object* canvas) {
  UiBuilder ui(e);
  Object* panel = ui.node(canvas, "ControlButtons", stretch());
  panel->setActive(false);
  gm.controlbuttonspanel = panel;
  auto* mobile = panel->addComponent<MobileControls>();

  auto driveButton = [&](Object* parent, const std::string& name, const Rect& r, const std::string& role,
                         const std::string& picture) {
    Object* o = ui.panel(parent, name, r, {1, 1, 1, 0.85f}, picture);
    o->addComponent<DriveButton>()->role = role;
    return o;
  };
  Object* buttons = ui.node(panel, "TouchButtons", stretch());
  driveButton(buttons, "Left", at(0, 0, 200, 200, 160, 150), "left", "arrow_left");
  driveButton(buttons, "Right", at(0, 0, 200, 200, 390, 150), "right", "arrow_right");
  mobile->touchButtons = buttons;

  Object* wheel = ui.node(panel, "SteeringWheel", stretch());
  Object* w = ui.panel(wheel, "Wheel", at(0, 0, 340, 340, 250, 230), {1, 1, 1, 0.9f}, "steering_wheel");
  w->addComponent<SteeringWheel>();
  mobile->steeringWheel = wheel;

  Object* tilt = ui.node(panel, "Tilt", stretch());
  auto* steering = tilt->addComponent<TiltSteering>();
  // One tap on the tilt picture: the way the phone is held now is straight ahead.
  Button* recentre = ui.button(tilt, "Recentre", at(0, 0, 300, 190, 210, 150), "", steering, "recentre",
                               {}, {0, 0, 0, 0.35f});
  ui.image(&recentre->object(), "Hint", at(0.5f, 1, 220, 120, 0, -70), {1, 1, 1, 0.6f}, "tilt_phone");
  ui.label(&recentre->object(), "Caption", at(0.5f, 0, 280, 50, 0, 36), "TAP TO CENTRE", 30);
  mobile->tilt = tilt;

  // Gas, brake and handbrake work with every scheme.
  driveButton(panel, "Gas", at(1, 0, 210, 260, -160, 170), "gas", "pedal_gas");
  driveButton(panel, "Brake", at(1, 0, 190, 200, -400, 140), "brake", "pedal_brake");
  driveButton(panel, "Handbrake", at(1, 0, 150, 120, -400, 330), "handbrake", "handbrake");

  // The drag surface orbiting the follow camera.
  Object* drag = ui.node(canvas, "DragPanel", at(0.5f, 0.55f, 1000, 600));
  auto* tdc = drag->addComponent<TouchDragCamera>();
  if (gm.mainCamera) tdc->followCamera = gm.mainCamera->getComponent<FollowCamera>();
  drag->setActive(false);
  gm.dragPanel = drag;
}

}  // namespace content
