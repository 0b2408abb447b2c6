/*
 * Supplies the apply functions and the constant table through which the garage treats its eight
 * categories alike. Each row joins an item count, pref keys, member pointers into store_final and
 * one apply function. The garage fetches a row with category(), checks the item number against the
 * row and then calls apply. The functions dress a car in three ways: they show one part of a list,
 * swap a mesh's shared material, or put a new texture into a material the car already has. They
 * change only what is seen; ownership and saving stay with the garage.
 */
#include "garage/CustomizationCategory.h"

#include <array>
#include <cassert>

#include "garage/store_final.h"
#include "shell/PrefKeys.h"

namespace {

using sky::Object;
using sky::Ref;

// Leaves one object of the list active. With three parts and item 1, parts 0 and 2 go off and 1
// comes on; an item past the end switches all of them off.
void showOnly(std::vector<Ref<Object>>& list, int item) {
  for (std::size_t j = 0; j < list.size(); ++j)
    if (Object* o = list[j].get()) o->setActive(static_cast<int>(j) == item);
}

// Spoilers, wheels and exhausts need nothing from the garage, so its parameter stays unnamed; it
// is there to fit the row's function pointer type.
void applySpoiler(store_final&, Vehicle& car, int item) { showOnly(car.spoilers, item); }
void applyWheel(store_final&, Vehicle& car, int item) { showOnly(car.wheels, item); }
void applyExhast(store_final&, Vehicle& car, int item) { showOnly(car.exhasts, item); }

// A plate has two halves, the background texture from the garage's list and the text object from
// the car's own list. Both use the same index, so the two lists must be kept in the same order.
void applyNamePlate(store_final& g, Vehicle& car, int item) {
  if (const std::string* texture = g.entry(g.name_plates, item, "name_plates"))
    if (car.name_plate) car.name_plate->mainTexture = *texture;
  // Runs even when the texture had no entry, so the plate text still follows the item.
  showOnly(car.numplates_text, item);
}

// Gives the body mesh another material instead of editing the one it wears, so the paint material
// keeps its colour and can be put back later. The saved surface value is not touched here.
void applyCamo(store_final& g, Vehicle& car, int item) {
  if (const sky::MaterialPtr* m = g.entry(car.venyles_seamless, item, "venyles_seamless"))
    if (car.bodyMesh) car.bodyMesh->setSharedMaterial(*m);
}

// Works on the same body mesh as applyCamo, so whichever of the two ran last is what the body
// shows.
void applyColorfulVenyle(store_final& g, Vehicle& car, int item) {
  if (const sky::MaterialPtr* m = g.entry(car.full_venyle, item, "full_venyle"))
    if (car.bodyMesh) car.bodyMesh->setSharedMaterial(*m);
}

// Edits the texture inside the car's decal material and swaps no material, so whatever else shares
// that material shows the new decal too.
void applyShadow(store_final& g, Vehicle& car, int item) {
  if (const std::string* texture = g.entry(g.Shadows, item, "Shadows"))
    if (car.shadow) car.shadow->mainTexture = *texture;
}

// The tints come from the garage's own list, so one item number means the same tint for any car,
// unlike camo, whose materials belong to the car.
void applyWindow(store_final& g, Vehicle& car, int item) {
  if (const sky::MaterialPtr* m = g.entry(g.windowColors, item, "windowColors"))
    if (car.window) car.window->setSharedMaterial(*m);
}

using S = store_final;

// clang-format off
constexpr std::array<CustomizationCategory, kCategoryCount> kCategories = {{
    {"spoiler", 9, &S::spoiler_no, keys::tagSpoiler, keys::selectedSpoilerCar, -1, applySpoiler,
     &S::spoiler_panel, &S::upbtn_spoiler, &S::downbtn_spoiler, &S::buy_spoiler_btn, &S::locks_spoilers,
     &S::spoiler_images_car, &S::body_customization_panel,
     "spoiler_panel", "upbtn_spoiler", "downbtn_spoiler", "buy_spoiler_btn", "locks_spoilers", "spoiler_images_car",
     "spoiler_no",
     "select_Spoiler", "spoiler_check", "spoiler_up", "spoiler_down", "spoiler_up_down_check", "purchase_spoiler",
     "Spoiler_customization_btn", "back_spoller_panel", false},
    {"wheel", 10, &S::wheel_no, keys::tagWheel, keys::selectedWheelCar, -1, applyWheel,
     &S::wheel_panel, &S::upbtn_wheel, &S::downbtn_wheel, &S::buy_wheel_btn, &S::locks_wheels,
     &S::wheel_images_car, &S::body_customization_panel,
     "wheel_panel", "upbtn_wheel", "downbtn_wheel", "buy_wheel_btn", "locks_wheels", "wheel_images_car", "wheel_no",
     "select_Wheel", "Wheel_check", "Wheel_up", "Wheel_down", "Wheel_up_down_check", "purchase_Wheel",
     "Wheel_customization_btn", "back_Wheel_panel", false},
    {"exhaust", 5, &S::exhast_no, keys::tagExhast, keys::selectedExhastCar, -1, applyExhast,
     &S::exhast_panel, &S::upbtn_exhast, &S::downbtn_exhast, &S::buy_Exhast_btn, &S::locks_exhasts,
     &S::exhast_images_car, &S::body_customization_panel,
     "exhast_panel", "upbtn_exhast", "downbtn_exhast", "buy_Exhast_btn", "locks_exhasts", "exhast_images_car",
     "exhast_no",
     "select_Exhast", "Exhast_check", "exhast_up", "exhast_down", "Exhast_up_down_check", "purchase_Exhast",
     "Exhast_customization_btn", "back_exhast_panel", false},
    {"name plate", 9, &S::n_plate_no, keys::tagNplate, keys::selectedNPlateCar, -1, applyNamePlate,
     &S::name_plate_panel, &S::upbtn_neme_plate, &S::downbtn_neme_plate, &S::buy_name_plate_btn,
     &S::locks_name_plate, &S::n_plate_images_car, &S::body_customization_panel,
     "name_plate_panel", "upbtn_neme_plate", "downbtn_neme_plate", "buy_name_plate_btn", "locks_name_plate",
     "n_plate_images_car", "n_plate_no",
     "select_Name_plate", "Name_plate_check", "Name_plate_up", "Name_plate_down", "Name_plate_up_down_check",
     "purchase_Name_plate", "Name_plate_customization_btn", "back_Name_plate_panel", false},
    {"camo", 14, &S::camo_no, keys::tagCamo, keys::selectedCamoCar, 1, applyCamo,
     &S::camo_panel, &S::upbtn_camo, &S::downbtn_camo, &S::buy_camo_btn, &S::locks_camo,
     &S::camo_images_car, &S::venyle_selection_panel,
     "camo_panel", "upbtn_camo", "downbtn_camo", "buy_camo_btn", "locks_camo", "camo_images_car", "camo_no",
     "select_camo", "camo_check", "camo_up", "camo_down", "camo_up_down_check", "purchase_camo",
     "camo_customization_btn", "back_camo_panel", true},
    {"colourful vinyl", 11, &S::colorful_venyle_no, keys::tagVenyleColorFul, keys::selectedColorFulVenyleCar, 2,
     applyColorfulVenyle,
     &S::colorful_venyle_panel, &S::upbtn_venyle_colorful, &S::downbtn_venyle_colorful,
     &S::buy_coloful_venyle_btn, &S::locks_colorful_venyle, &S::colorful_venyle_images_car,
     &S::venyle_selection_panel,
     "colorful_venyle_panel", "upbtn_venyle_colorful", "downbtn_venyle_colorful", "buy_coloful_venyle_btn",
     "locks_colorful_venyle", "colorful_venyle_images_car", "colorful_venyle_no",
     "select_colorful_venyle", "colorful_venyle_check", "colorful_venyle_up", "colorful_venyle_down",
     "colorful_venyle_up_down_check", "purchase_colorful_venyle", "colorful_venyle_customization_btn",
     "back_colorful_venyle_panel", true},
    {"decal", 12, &S::shadow_no, keys::tagShadow, keys::selectedshadowCar, -1, applyShadow,
     &S::Shadow_panel, &S::upbtn_shadow, &S::downbtn_shadow, &S::buy_shadow_btn, &S::locks_shadow,
     &S::shadow_images_car, &S::paint_customization_panel,
     "Shadow_panel", "upbtn_shadow", "downbtn_shadow", "buy_shadow_btn", "locks_shadow", "shadow_images_car",
     "shadow_no",
     "select_shadow", "shadow_check", "shadow_up", "shadow_down", "shadow_up_down_check", "purchase_shadow",
     "shadow_customization_btn", "back_shadow_panel", false},
    {"window tint", 10, &S::window_no, keys::tagWindow, keys::selectedWindowCar, -1, applyWindow,
     &S::Window_panel, &S::upbtn_window, &S::downbtn_window, &S::buy_Window_btn, &S::locks_window,
     &S::Window_images_car, &S::paint_customization_panel,
     "Window_panel", "upbtn_window", "downbtn_window", "buy_Window_btn", "locks_window", "Window_images_car",
     "window_no",
     "select_window", "window_check", "window_up", "window_down", "window_up_down_check", "purchase_window",
     "window_customization_btn", "back_window_panel", false},
}};
// clang-format on

}  // namespace

// The enum value is used directly as the row index, so the rows must stay in the order of
// CategoryId: Spoiler is 0 and takes the first row, Window is 7 and takes the last.
const CustomizationCategory& category(CategoryId id) { return kCategories[static_cast<std::size_t>(id)]; }

// This overload serves loops that run over 0 .. kCategoryCount - 1.
const CustomizationCategory& category(int id) {
  // The assert is gone in builds that define NDEBUG, so callers must pass a valid index
  // themselves.
  assert(id >= 0 && id < kCategoryCount);
  return kCategories[static_cast<std::size_t>(id)];
}
