// QA scenes. "TestDeck": a long flat deck with a ramp that launches over a
// gap onto a second deck, loose cubes and a tagged trigger volume beside the
// driving lane, the player's car at the origin facing +Z with the follow
// camera behind it, and the on-screen driving controls of all three mobile
// schemes (MobileControls shows the chosen one).
//
//   z  -30 .. 104   first deck (top at y = 0, 30 m wide)
//   z   92 .. 104   ramp in the middle lane, rising 2.2 m to the gap
//   z  104 .. 116   gap
//   z  116 .. 320   landing deck
//   x = 10          cubes (tag "cube") at z = 20, 30, 40; trigger volume
//                   (tag "TestTrigger") at z = 60
#include "content/Scenes.h"
#include "content/TestTrack.h"
#include "content/UiBuilder.h"
#include "platform/input/DriveButton.h"
#include "platform/input/SteeringWheel.h"
#include "platform/input/TiltSteering.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/vehicle/CarBuilder.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/FollowCamera.h"
#include "platform/vehicle/MobileControls.h"
#include "platform/vehicle/TouchDragCamera.h"

namespace content {

using namespace sky;

namespace {

void buildDrivingControls(Engine& engine, Object* canvas) {
  UiBuilder ui(engine);
  Object* drag = ui.node(canvas, "DragPanel", stretch());
  drag->addComponent<TouchDragCamera>();

  Object* controls = ui.node(canvas, "Controls", stretch());
  auto button = [&](Object* parent, const char* name, const char* role, Rect r) {
    Object* o = ui.panel(parent, name, r, {1, 1, 1, 0.35f}, "rounded");
    o->addComponent<DriveButton>()->role = role;
  };
  button(controls, "Gas", "gas", at(0.92f, 0.18f, 225, 285));
  button(controls, "Brake", "brake", at(0.79f, 0.15f, 210, 210));
  button(controls, "Handbrake", "handbrake", at(0.79f, 0.37f, 165, 135));

  Object* steerButtons = ui.node(controls, "SteerButtons", stretch());
  button(steerButtons, "Left", "left", at(0.08f, 0.16f, 225, 225));
  button(steerButtons, "Right", "right", at(0.22f, 0.16f, 225, 225));

  Object* wheel = ui.panel(controls, "SteeringWheel", at(0.15f, 0.25f, 450, 450), {1, 1, 1, 0.35f}, "wheel");
  wheel->addComponent<SteeringWheel>();

  Object* tilt = engine.createObject("Tilt", controls);
  tilt->addComponent<TiltSteering>();

  auto* scheme = controls->addComponent<MobileControls>();
  scheme->touchButtons = steerButtons;
  scheme->steeringWheel = wheel;
  scheme->tilt = tilt;
}

void buildTestDeck(Engine& engine) {
  addBlock(engine, "Deck", {0, -0.5f, 37}, {30, 1, 134});
  addRamp(engine, "Ramp", {0, 0, 92}, 8, 12, 2.2f);
  addBlock(engine, "LandingDeck", {0, -0.5f, 218}, {30, 1, 204});

  for (int i = 0; i < 3; ++i) {
    Object* cube = engine.createObject("Cube" + std::to_string(i + 1));
    cube->setTag("cube");
    cube->transform().setPosition({10, 0.5f, 20.0f + 10.0f * static_cast<float>(i)});
    cube->addComponent<BoxCollider>();
    cube->addComponent<Rigidbody>()->mass = 20;
  }
  addTriggerVolume(engine, "TestTrigger", {10, 1.5f, 60}, {6, 3, 4}, "TestTrigger");

  CarParams params;
  params.name = "PlayerCar";
  Object* car = buildCar(engine, params, {0, 0.05f, 0});

  Object* rig = engine.createObject("MainCamera");
  auto* follow = rig->addComponent<FollowCamera>();
  Object* eye = engine.createObject("Camera", rig);
  eye->addComponent<Camera>();
  follow->setTarget(car->getComponent<CarController>());

  UiBuilder ui(engine);
  buildDrivingControls(engine, ui.canvas("Canvas"));
}

}  // namespace

void registerTestScenes(Engine& engine) { engine.registerScene("TestDeck", buildTestDeck); }

}  // namespace content
