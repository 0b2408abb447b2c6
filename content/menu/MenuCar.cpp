/*
 * Builds the menu's car by one of two paths: the template's instance, or a group of boxes when the
 * template is missing or fails to instantiate. Both hang under the given parent with the tyre
 * bottoms at its origin. Only the template's car needs its physics and controller stilled, since
 * the boxes carry just meshes.
 */
#include "content/menu/MenuCar.h"

#include <algorithm>
#include <string>

#include "content/Templates.h"
#include "content/cars/CarParts.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/vehicle/CarController.h"

namespace content {

using namespace sky;

namespace {

void box(Engine& e, Object* parent, const char* name, Vec3 pos, Vec3 size, const MaterialPtr& m) {
  Object* o = e.createObject(name, parent);
  o->transform().setLocalPosition(pos);
  auto* r = o->addComponent<MeshRenderer>();
  r->mesh = Mesh::box(size);
  r->setSharedMaterial(m);
}

Object* placeholderCar(Engine& e, Object* parent, int carIndex) {
  Object* car = e.createObject("MenuCar", parent);
  // Index 0 paints the car red (0.9, 0.2, 0.15); index 9 gives hue 0.9 and a blue-green (0.45,
  // 0.65, 0.69).
  const float hue = static_cast<float>(carIndex) / 10.0f;
  auto paint = makeMaterial("Menu Car Paint", {0.9f - 0.5f * hue, 0.2f + 0.5f * hue, 0.15f + 0.6f * hue, 1});
  paint->metallic = 0.5f;
  paint->smoothness = 0.8f;
  auto glass = makeMaterial("Menu Car Glass", {0.08f, 0.1f, 0.14f, 0.85f}, ShaderKind::Transparent);
  auto rubber = makeMaterial("Menu Car Tyre", {0.06f, 0.06f, 0.07f, 1});
  box(e, car, "Body", {0, 0.55f, 0}, {1.9f, 0.5f, 4.2f}, paint);
  box(e, car, "Cabin", {0, 1.0f, -0.25f}, {1.6f, 0.45f, 2.0f}, glass);
  box(e, car, "Spoiler", {0, 1.05f, -1.95f}, {1.8f, 0.08f, 0.35f}, paint);
  // Centres at 0.35, less half the 0.7 height, put the wheel bottoms at y = 0, so this car needs
  // no ground offset.
  const Vec3 wheels[4] = {{-0.95f, 0.35f, 1.35f}, {0.95f, 0.35f, 1.35f}, {-0.95f, 0.35f, -1.35f}, {0.95f, 0.35f, -1.35f}};
  for (const Vec3& w : wheels) box(e, car, "Wheel", w, {0.3f, 0.7f, 0.7f}, rubber);
  return car;
}

}  // namespace

Object* buildMenuCar(Engine& engine, Object* parent, int carIndex) {
  // Clamped before either path uses it: 12 becomes 9, which asks for path number 10 and keeps the
  // placeholder's hue below 1.
  carIndex = std::clamp(carIndex, 0, 9);
  const std::string path = playerCarPath(carIndex + 1);
  if (!engine.hasTemplate(path)) return placeholderCar(engine, parent, carIndex);
  Object* car = engine.instantiate(path, {}, identityQuat(), parent);
  if (!car) return placeholderCar(engine, parent, carIndex);
  // The parent's point is where the tyres touch: the stand's top.
  car->transform().setLocalPosition({0, -restGroundY(*car), 0});
  car->transform().setLocalRotation(identityQuat());
  // A car on a stand: it neither falls nor drives.
  if (auto* rb = car->getComponent<Rigidbody>()) {
    rb->isKinematic = true;
    rb->useGravity = false;
  }
  if (auto* controller = car->getComponent<CarController>()) controller->setEnabled(false);
  return car;
}

}  // namespace content
