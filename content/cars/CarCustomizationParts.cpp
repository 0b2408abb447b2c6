/*
 * Copies the parts found on a car instance into a new Car_Manager, next to the materials of that
 * car number.
 */
#include "content/cars/CarCustomizationParts.h"

#include "content/cars/CarParts.h"
#include "garage/Car_Manager.h"

namespace content {

using namespace sky;

// Each call adds another Car_Manager, so call it once per car, after its parts exist.
void addCarManager(Object& car, int number) {
  const CarParts p = findCarParts(car);
  auto* m = car.addComponent<Car_Manager>();
  for (Object* o : p.spoilers) m->spoilers.emplace_back(o);
  for (Object* o : p.exhausts) m->exhaust.emplace_back(o);
  // Index w follows CarParts::wheels, so wheels_1 is front left and wheels_4 rear right.
  std::vector<Ref<Object>>* positions[4] = {&m->wheels_1, &m->wheels_2, &m->wheels_3, &m->wheels_4};
  for (std::size_t w = 0; w < 4; ++w)
    for (Object* o : p.wheels[w]) positions[w]->emplace_back(o);
  m->bodyMesh = p.body;
  m->window = p.window;
  const CarMaterials& mats = carMaterials(number);
  m->venyles_seamless = mats.camo;
  m->full_venyle = mats.vinyl;
  m->windows = windowTints();
  m->paint = mats.paint;
  for (Text* t : p.plateTexts) m->nameplate_text.emplace_back(t);
}

}  // namespace content
