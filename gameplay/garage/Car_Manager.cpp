/*
 * Dresses a car from saved prefs in two steps. start() copies the saved item numbers of the
 * selected car into the fields, then customize() turns those fields into visible parts and
 * materials. Materials go through entry(), which refuses a number outside the list, while part
 * lists go through showOnly(), where such a number simply hides them all.
 */
#include "garage/Car_Manager.h"

#include "platform/core/Log.h"
#include "shell/PrefKeys.h"
#include "shell/Prefs.h"

namespace {

// Switches on the object at index `item` and switches off the rest. An empty slot is passed over
// but still counts as an index.
void showOnly(std::vector<sky::Ref<sky::Object>>& list, int item) {
  for (std::size_t j = 0; j < list.size(); ++j)
    if (sky::Object* o = list[j].get()) o->setActive(static_cast<int>(j) == item);
}

}  // namespace

void Car_Manager::start() {
  const std::string name = prefs::getString(keys::Name);
  for (auto& t : nameplate_text)
    if (t) t->text = name;
  const int s = prefs::getInt(keys::SelectedCar);
  // Outside 0..9 the item fields keep the values they already hold, and customize() still runs
  // with them.
  if (s >= 0 && s <= 9) {
    // The saved index counts from 0, the per-car keys from 1: a SelectedCar of 3 reads the keys of
    // car 4.
    const int m = s + 1;
    spoiler_number = prefs::getInt(keys::perCar(keys::selectedSpoilerCar, m));
    wheel_number = prefs::getInt(keys::perCar(keys::selectedWheelCar, m));
    exhaust_number = prefs::getInt(keys::perCar(keys::selectedExhastCar, m));
    nameplate_number = prefs::getInt(keys::perCar(keys::selectedNPlateCar, m));
    camo_number = prefs::getInt(keys::perCar(keys::selectedCamoCar, m));
    window_number = prefs::getInt(keys::perCar(keys::selectedWindowCar, m));
    colorfull_V_number = prefs::getInt(keys::perCar(keys::selectedColorFulVenyleCar, m));
  }
  customize();
}

// The returned pointer refers to the element inside the list, so it must not be kept across a
// change to that list.
const sky::MaterialPtr* Car_Manager::entry(const std::vector<sky::MaterialPtr>& list, int item,
                                           std::string_view what) const {
  if (item >= 0 && item < static_cast<int>(list.size())) return &list[static_cast<std::size_t>(item)];
  sky::logWarning(describe() + ": no entry " + std::to_string(item) + " in " + std::string(what));
  return nullptr;
}

// Reads the car and its surface from prefs again, but takes the item numbers from the fields, so
// those must be filled first.
void Car_Manager::customize() {
  const int m = prefs::getInt(keys::SelectedCar) + 1;
  if (bodyMesh) {
    const sky::MaterialPtr* body = nullptr;
    switch (prefs::getInt(keys::perCar(keys::WhatIsUse, m))) {
      case 1: body = entry(venyles_seamless, camo_number, "venyles_seamless"); break;
      case 2: body = entry(full_venyle, colorfull_V_number, "full_venyle"); break;
      default: body = &paint; break;
    }
    // Two separate cases are skipped here: a null pointer from entry(), and a list slot whose
    // material was left empty.
    if (body && *body) bodyMesh->setSharedMaterial(*body);
  }
  if (window)
    if (const sky::MaterialPtr* tint = entry(windows, window_number, "windows")) window->setSharedMaterial(*tint);
  showOnly(spoilers, spoiler_number);
  showOnly(exhaust, exhaust_number);
  // The list holds pointers, so the car's own wheel vectors are changed and not copies of them.
  for (auto* list : {&wheels_1, &wheels_2, &wheels_3, &wheels_4}) showOnly(*list, wheel_number);
  for (std::size_t j = 0; j < nameplate_text.size(); ++j)
    if (sky::Text* t = nameplate_text[j].get()) t->object().setActive(static_cast<int>(j) == nameplate_number);
}

SKY_BIND(Car_Manager) {
  b.op("customize", &Car_Manager::customize);
  b.field("spoilers", &Car_Manager::spoilers);
  b.field("exhaust", &Car_Manager::exhaust);
  b.field("wheels_1", &Car_Manager::wheels_1);
  b.field("wheels_2", &Car_Manager::wheels_2);
  b.field("wheels_3", &Car_Manager::wheels_3);
  b.field("wheels_4", &Car_Manager::wheels_4);
  b.field("bodyMesh", &Car_Manager::bodyMesh);
  b.field("window", &Car_Manager::window);
  b.field("venyles_seamless", &Car_Manager::venyles_seamless);
  b.field("full_venyle", &Car_Manager::full_venyle);
  b.field("windows", &Car_Manager::windows);
  b.field("paint", &Car_Manager::paint);
  b.field("nameplate_text", &Car_Manager::nameplate_text);
  b.field("window_number", &Car_Manager::window_number);
  b.field("colorfull_V_number", &Car_Manager::colorfull_V_number);
  b.field("spoiler_number", &Car_Manager::spoiler_number);
  b.field("exhaust_number", &Car_Manager::exhaust_number);
  b.field("nameplate_number", &Car_Manager::nameplate_number);
  b.field("camo_number", &Car_Manager::camo_number);
  b.field("wheel_number", &Car_Manager::wheel_number);
}
