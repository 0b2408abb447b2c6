/*
 * Runs the garage: it shows one catalogue car at a time, sells cars, items and paint colours for
 * cash, and keeps the choices in prefs. Items pass through selectItem(), which dresses the car,
 * and checkItem(), which saves only what is owned, so an unowned item is a mere preview that the
 * back controls undo. Picker colours follow a similar path through followPicker() and
 * color_check_new(). awake() must fill the default keys and palettes before it selects a car.
 * Ownership of cars is keyed by an index from 0, customization by a car number from 1.
 */
#include "garage/store_final.h"

#include <algorithm>

#include "Scripts/MenuAdCalls.h"
#include "Scripts/MenuManager.h"
#include "ads/AnalyticsEvents.h"
#include "garage/ColorCode.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "shell/PrefKeys.h"
#include "shell/Prefs.h"

namespace {

using sky::Object;
using sky::Ref;

// Does nothing for a reference that is not set, so a scene may leave out optional controls.
void show(const Ref<Object>& o, bool on) {
  if (Object* p = o.get()) p->setActive(on);
}

// An object without a Button component is left as it is.
void setInteractable(Object* o, bool on) {
  if (!o) return;
  if (auto* b = o->getComponent<sky::Button>()) b->interactable = on;
}

// An arrow and the button in its first child.
void setArrow(const Ref<Object>& arrow, bool on) {
  setInteractable(arrow.get(), on);
  if (arrow) setInteractable(arrow->child(0), on);
}

// A negative delta spends. The balance is not checked here; each purchase below compares it with
// the price first.
int addCash(int delta) { return prefs::addInt(keys::TotalCash, delta); }

}  // namespace

// Start-up and frames ------------------------------------------------------------

void store_final::awake() {
  instance = this;
  // One entry per catalogue car. followPicker(), color_pallete() and purchase_color_new() index
  // this array by the shown car without a check of their own, so its size must match Cars.
  colors_to_array.resize(Cars.size());
  for (std::size_t i = 0; i < Cars.size(); ++i)
    if (Cars[i].paint_meterial) colors_to_array[i] = Cars[i].paint_meterial->color;
  // Uses the material colours gathered above as slot 0 of cars with no bought colour, and
  // loadPalette() then reads those slots back, so the order of the three steps matters.
  set_player_prefs_values();
  // The palettes come from the saved slots before any car is shown, so the
  // paint the shown car gets (and, through the shared material, the car of
  // the next level run) is the bought colour, not an unfilled preset.
  for (std::size_t i = 0; i < Cars.size(); ++i) loadPalette(Cars[i], static_cast<int>(i) + 1);
  SelectCar(prefs::getInt(keys::SelectedCar));
}

void store_final::onEnable() {
  // Sets the arrows at once, without the lock time that SelectCar() puts before the same check.
  leftrightcheck();
  refreshCash();
}

void store_final::start() {
  // SelectCar() sets the index of six categories only; camo and colourful vinyl show the arrows
  // for whatever index they hold until one of their own items is selected.
  for (int c = 0; c < kCategoryCount; ++c) upDownCheck(category(c));
  const std::string name = prefs::getString(keys::Name);
  for (auto& t : Names)
    if (t) t->text = name;
}

// The balance label follows the saved cash on every frame: it is right the
// moment the garage opens and after anything that pays or spends (a coins
// video, a purchase here or in another panel).
void store_final::update() {
  // The index is also a bound field, so it is pulled back into range on each frame. shownCar()
  // still tests it against Cars, which may hold fewer than carCount cars.
  SeclectedCarIndex = std::clamp(SeclectedCarIndex, 0, carCount - 1);
  // The comparison keeps the label text from being rebuilt on frames where the balance did not
  // change.
  if (prefs::getInt(keys::TotalCash) != shownCash_) refreshCash();
}

// Runs on each awake of the garage, so it must be harmless to repeat: ownership flags are only
// ever set to 1, and palette slot 0 is rewritten only while the car has no bought colour.
void store_final::set_player_prefs_values() {
  prefs::setInt(keys::PurchasedCar(0), 1);
  for (int k = 1; k <= carCount; ++k) {
    // The count is also the highest bought slot. 0 means that only the factory colour in slot 0
    // exists.
    if (colorCount(k) == 0) {
      const std::size_t i = static_cast<std::size_t>(k - 1);
      const sky::Color c = i < colors_to_array.size() ? colors_to_array[i] : sky::Color{};
      prefs::setFloat(keys::paletteChannel('r', k, 0), c.r);
      prefs::setFloat(keys::paletteChannel('g', k, 0), c.g);
      prefs::setFloat(keys::paletteChannel('b', k, 0), c.b);
      prefs::setFloat(keys::paletteChannel('a', k, 0), c.a);
      prefs::setInt(keys::perCar(keys::selectedColorCar, k), 0);
    }
    // The code array has ten entries and k - 1 indexes it, so carCount must not grow past ten
    // without new codes.
    prefs::setInt(keys::purchasedColor(k, garageColor::factoryColorCodes[static_cast<std::size_t>(k - 1)]), 1);
    // Item 0 of these six categories is free. Camo and colourful vinyl are left out, so their item
    // 0 has to be bought like the others.
    for (std::string_view tag :
         {keys::tagSpoiler, keys::tagWheel, keys::tagExhast, keys::tagNplate, keys::tagShadow, keys::tagWindow})
      prefs::setInt(keys::purchasedItem(k, tag, 0), 1);
  }
}

// Cars ---------------------------------------------------------------------------

Vehicle* store_final::shownCar() {
  // The pointer leads into Cars and becomes invalid if that vector is resized. Null means the
  // index names no record, which callers have to handle.
  if (SeclectedCarIndex < 0 || SeclectedCarIndex >= static_cast<int>(Cars.size())) return nullptr;
  return &Cars[static_cast<std::size_t>(SeclectedCarIndex)];
}

// Makes one car the shown and saved one, hides the others, puts its saved items and surface on it,
// and refreshes the arrows and the price display.
void store_final::SelectCar(int CarNumber) {
  // The smaller of the two limits counts: with ten allowed cars but eight records, the last index
  // is 7.
  const int last = std::min(carCount, static_cast<int>(Cars.size())) - 1;
  if (last < 0) {
    sky::logWarning(describe() + ": the catalogue is empty");
    return;
  }
  if (CarNumber < 0 || CarNumber > last) {
    // An arrow pressed at an end (through a script) or a damaged save: the
    // nearest car, so "SelectedCar" always names a car that exists.
    sky::logWarning(describe() + ": car " + std::to_string(CarNumber) + " is not in the catalogue");
    CarNumber = std::clamp(CarNumber, 0, last);
  }
  SeclectedCarIndex = CarNumber;
  SelectedCar();
  const int n = CarNumber + 1;
  for (int i = 0; i < static_cast<int>(Cars.size()); ++i) {
    Vehicle& car = Cars[static_cast<std::size_t>(i)];
    if (i != CarNumber) {
      show(car.Car, false);
      continue;
    }
    show(car.Car, true);
    showCarEffect();
    // Camo and colourful vinyl are missing on purpose: selecting an owned item of theirs makes
    // checkItem() write WhatIsUse, which would replace the saved surface before WhatIsUsing()
    // reads it.
    for (CategoryId id : {CategoryId::Shadow, CategoryId::Window, CategoryId::Spoiler, CategoryId::Wheel,
                          CategoryId::Exhast, CategoryId::NamePlate}) {
      const CustomizationCategory& c = category(id);
      // A saved number outside the category's range ends up as item 0 in selectItem().
      selectItem(c, prefs::getInt(keys::perCar(c.savedKey, n)));
    }
    WhatIsUsing();
  }
  // The palette slot follows the shown car, so opening its colour panel
  // never saves a slot chosen on another car.
  color = std::clamp(prefs::getInt(keys::perCar(keys::selectedColorCar, n)), 0, boughtColors());
  // A check still pending from an earlier change (the start-up's) would
  // bring the arrows back before the lock time of this one is up.
  cancelInvoke("leftrightcheck");
  // Until this fires, the arrows stay as leftButton() or RightButton() left them, which is
  // disabled.
  invoke("leftrightcheck", arrowLockSeconds);
  CarPurChaseCheck();
  analyticsEvents::logGarageCarSelected();
}

void store_final::SelectedCar() { prefs::setInt(keys::SelectedCar, SeclectedCarIndex); }

// The effect is optional: without a template name or a position nothing happens, and a name the
// engine does not know is logged. The spawned object is removed after carEffectSeconds.
void store_final::showCarEffect() {
  if (careffect.empty() || !effectpos) return;
  if (!engine().hasTemplate(careffect)) {
    sky::logWarning(describe() + ": no template \"" + careffect + "\" for the car effect");
    return;
  }
  const sky::Transform& at = effectpos->transform();
  if (Object* fx = engine().instantiate(careffect, at.position(), at.rotation())) engine().destroy(fx, carEffectSeconds);
}

// Disables the arrow that would lead past an end and enables the other. At index 0 only the right
// arrow works, at carCount - 1 only the left one, in between both.
void store_final::leftrightcheck() {
  if (SeclectedCarIndex <= 0) {
    setArrow(leftbtn, false);
    setArrow(rightbtn, true);
    show(rightbtn, true);
  } else if (SeclectedCarIndex >= carCount - 1) {
    setArrow(rightbtn, false);
    setArrow(leftbtn, true);
    show(leftbtn, true);
  } else {
    setArrow(leftbtn, true);
    setArrow(rightbtn, true);
  }
}

// At index 0 this asks for car -1, which SelectCar() logs and turns back into 0.
void store_final::leftButton() {
  SelectCar(SeclectedCarIndex - 1);
  SelectedCar();
  // Both arrows come back with the leftrightcheck SelectCar scheduled.
  setArrow(leftbtn, false);
  setArrow(rightbtn, false);
}

void store_final::RightButton() {
  SelectCar(SeclectedCarIndex + 1);
  SelectedCar();
  setArrow(leftbtn, false);
  setArrow(rightbtn, false);
}

// Switches the controls between the owned and the for-sale state of the shown car. It has to run
// again after anything that changes ownership.
void store_final::CarPurChaseCheck() {
  Vehicle* car = shownCar();
  if (!car) return;
  if (CarProperty) CarProperty->picture = car->CarProperties;
  // This key takes the index from 0 as it is, while the customization keys use the index plus 1.
  if (prefs::getInt(keys::PurchasedCar(SeclectedCarIndex)) == 1) {
    show(select, true);
    show(buy, false);
    if (customize) customize->interactable = true;
    show(price, false);
    show(tala, false);
    if (CarsPrice) CarsPrice->text = "Owned";
  } else {
    show(tala, true);
    show(select, false);
    show(buy, true);
    // A car must be owned before its customization can be opened from here.
    if (customize) customize->interactable = false;
    show(price, true);
    if (watch_videos_For_this_car)
      watch_videos_For_this_car->text = std::to_string(prefs::getInt(keys::videoforCar(SeclectedCarIndex)));
    if (CarsPrice) CarsPrice->text = std::to_string(car->CarPrice);
  }
}

void store_final::PurchaseCar() {
  Vehicle* car = shownCar();
  if (!car) return;
  // The buy control is hidden for an owned car; a second purchase would
  // only take the cash again.
  if (prefs::getInt(keys::PurchasedCar(SeclectedCarIndex)) == 1) return;
  // A price equal to the balance is accepted: 500 cash buys a car for 500 and leaves 0.
  if (car->CarPrice > prefs::getInt(keys::TotalCash)) {
    show(notEnoughCash, true);
    // The small banner gives way to the rectangle ad while the notice is up; hide_notenough()
    // reverses both calls.
    menuAds::hideBanner();
    menuAds::showRect();
    return;
  }
  addCash(-car->CarPrice);
  prefs::setInt(keys::PurchasedCar(SeclectedCarIndex), 1);
  car->isPurchased = true;
  refreshCash();
  // Reads the ownership flag just written, so it must follow it; the buy control then gives way to
  // the select control.
  CarPurChaseCheck();
}

void store_final::hide_notenough() {
  menuAds::hideRect();
  menuAds::showBanner();
  show(notEnoughCash, false);
}

// The reward may arrive after the garage is gone. The lambda therefore holds a Ref that it tests
// first, and a copy of the name so that the warning needs no live object.
void store_final::watch_video_for_unlock_car() {
  Ref<store_final> self(this);
  const std::string name = describe();
  menuAds::showRewarded([self, name] {
    if (store_final* g = self.get()) g->after_watch_video_to_unlock_car();
    // The reward is a play of the car from this garage; with the garage
    // gone there is nothing to launch.
    else sky::logWarning(name + ": the car play earned by the video is dropped: the garage closed before the reward came");
  });
}

// Raises the video count that CarPurChaseCheck() displays and launches the car. PurchasedCar is
// not set, so the car remains for sale.
void store_final::after_watch_video_to_unlock_car() {
  const std::string key = keys::videoforCar(SeclectedCarIndex);
  prefs::addInt(key, 1);
  customMethod();
}

// Saves the shown car before the menu takes over, then switches off at most the first two cameras;
// the size test covers shorter lists.
void store_final::customMethod() {
  SelectedCar();
  if (MenuManager* menu = MenuManager::instance.get()) menu->after_car_selection();
  for (std::size_t i = 0; i < 2 && i < cam.size(); ++i) show(cam[i], false);
}

void store_final::refreshCash() {
  // Remembered even when there is no label, so update() does not call this again on each frame.
  shownCash_ = prefs::getInt(keys::TotalCash);
  if (TotalCash) TotalCash->text = std::to_string(shownCash_);
}

// Logs the car number counted from 1, as the pref keys do.
void store_final::warnMissing(std::string_view what, int item) const {
  sky::logWarning(describe() + ": no entry " + std::to_string(item) + " in " + std::string(what) + " of car " +
                  std::to_string(SeclectedCarIndex + 1));
}

// Panel tree -----------------------------------------------------------------------

void store_final::customization_btn() {
  show(customization_panel, true);
  show(store_btns, false);
}
void store_final::customization_back_btn() {
  show(customization_panel, false);
  show(store_btns, true);
}
void store_final::body_customization_btn() {
  show(customization_panel, false);
  show(body_customization_panel, true);
}
void store_final::body_customization_back() {
  show(body_customization_panel, false);
  show(customization_panel, true);
}
void store_final::paint_customization_btn() {
  show(customization_panel, false);
  show(paint_customization_panel, true);
}
void store_final::paint_customization_back() {
  show(paint_customization_panel, false);
  show(customization_panel, true);
}
// The vinyl selection lies below the paint panel, so its back control returns there. It is in turn
// the parent panel of the camo and colourful vinyl categories.
void store_final::venyles_selection_btn() {
  show(paint_customization_panel, false);
  show(venyle_selection_panel, true);
}
void store_final::back_venyles_selection_btn() {
  show(venyle_selection_panel, false);
  show(paint_customization_panel, true);
}

// Dresses the body from the saved keys alone and leaves the category indexes and markers
// untouched. That is why the back controls can use it to drop a preview.
void store_final::WhatIsUsing() {
  Vehicle* car = shownCar();
  if (!car) return;
  const int n = carNumber();
  switch (prefs::getInt(keys::perCar(keys::WhatIsUse, n))) {
    case 1:
      if (auto* m = entry(car->venyles_seamless, prefs::getInt(keys::perCar(keys::selectedCamoCar, n)),
                          "venyles_seamless"))
        if (car->bodyMesh) car->bodyMesh->setSharedMaterial(*m);
      break;
    case 2:
      if (auto* m = entry(car->full_venyle, prefs::getInt(keys::perCar(keys::selectedColorFulVenyleCar, n)),
                          "full_venyle"))
        if (car->bodyMesh) car->bodyMesh->setSharedMaterial(*m);
      break;
    default:  // 0; a damaged value wears the paint too
      // The mesh gets the paint material first, then that material gets the colour of the saved
      // slot. paint_colors must already hold the saved palette, which awake() loads.
      if (car->bodyMesh && car->paint_meterial) car->bodyMesh->setSharedMaterial(car->paint_meterial);
      if (auto* c = entry(car->paint_colors, prefs::getInt(keys::perCar(keys::selectedColorCar, n)), "paint_colors"))
        paintWith(*c);
      break;
  }
}

// Cancelling drops hides still pending from repeated refusals, which could otherwise cut short a
// notice shown later.
void store_final::HideNoEnoughCash() {
  show(notenughcashcolor, false);
  cancelInvoke("HideNoEnoughCash");
}

// The category mechanism ---------------------------------------------------------

void store_final::selectItem(const CustomizationCategory& c, int item) {
  if (item < 0 || item > c.last()) {
    // Only a damaged save or a script gets here (the controls stop at the
    // ends); the default item rather than nothing, and no item to buy
    // that does not exist.
    sky::logWarning(describe() + ": " + std::string(c.word) + " " + std::to_string(item) + " is not one of the " +
                    std::to_string(c.items) + " items; showing item 0");
    item = 0;
  }
  *c.index = item;
  // The index has been brought into range above, as the apply functions expect. With no shown car
  // only the markers and the buy controls are updated.
  if (Vehicle* car = shownCar()) c.apply(*this, *car, item);
  auto& markers = this->*c.markers;
  for (std::size_t j = 0; j < markers.size(); ++j) show(markers[j], static_cast<int>(j) == item);
  // Tests the item stored in *c.index, so it has to come after that assignment.
  checkItem(c);
}

// Decides between choice and preview: an owned item becomes the car's saved choice, an unowned one
// only brings up the buy button and the lock. Ownership belongs to one car, because the key
// contains its number.
void store_final::checkItem(const CustomizationCategory& c) {
  const int n = carNumber();
  if (prefs::getInt(keys::purchasedItem(n, c.tag, *c.index)) == 1) {
    prefs::setInt(keys::perCar(c.savedKey, n), *c.index);
    show(this->*c.buy, false);
    show(this->*c.lock, false);
    // Camo writes 1 and colourful vinyl 2, so reaching an owned item of either also changes what
    // the body wears from now on.
    if (c.surface >= 0) prefs::setInt(keys::perCar(keys::WhatIsUse, n), c.surface);
  } else {
    show(this->*c.buy, true);
    show(this->*c.lock, true);
  }
}

// Clamping makes a step past an end select the same item again: with nine spoilers, item 8 plus 1
// stays at 8.
void store_final::stepItem(const CustomizationCategory& c, int delta) {
  selectItem(c, std::clamp(*c.index + delta, 0, c.last()));
  upDownCheck(c);
}

// Up leads towards item 0 and down towards the last item, so each is disabled at its own end.
void store_final::upDownCheck(const CustomizationCategory& c) {
  const int i = *c.index;
  setInteractable((this->*c.up).get(), i > 0);
  setInteractable((this->*c.down).get(), i < c.last());
}

void store_final::purchaseItem(const CustomizationCategory& c) {
  const int n = carNumber();
  const std::string key = keys::purchasedItem(n, c.tag, *c.index);
  if (prefs::getInt(key) == 1) return;  // owned: its buy control is hidden
  // Exactly 100 cash is enough; 99 brings up the notice and leaves the item locked.
  if (prefs::getInt(keys::TotalCash) < kItemPrice) {
    show(notenughcashcolor, true);
    invoke("HideNoEnoughCash", cashNoticeSeconds);
    return;
  }
  addCash(-kItemPrice);
  prefs::setInt(key, 1);
  refreshCash();
  // Finds the item owned now, so it saves it as the car's choice and hides the buy button and the
  // lock.
  checkItem(c);
}

void store_final::openCategory(const CustomizationCategory& c) {
  // Camo and colourful vinyl are not selected by SelectCar(), so their index may still come from
  // another car. If the saved item is owned, checkItem() also makes it the worn surface, so
  // opening the panel alone can change WhatIsUse.
  if (c.selectSavedOnOpen) selectItem(c, prefs::getInt(keys::perCar(c.savedKey, carNumber())));
  show(this->*c.parent, false);
  show(this->*c.panel, true);
  upDownCheck(c);
}

void store_final::backCategory(const CustomizationCategory& c) {
  // Puts the car back to its saved choice; the index static and the markers
  // keep the browsed item.
  if (c.surface >= 0) {
    // The saved surface may be the paint or the other vinyl, so it is looked up again instead of
    // applying this category's saved item.
    WhatIsUsing();
  } else if (Vehicle* car = shownCar()) {
    const int saved = prefs::getInt(keys::perCar(c.savedKey, carNumber()));
    // apply expects a checked index, and this path does not go through selectItem(), so the range
    // test is made here.
    if (saved >= 0 && saved <= c.last()) c.apply(*this, *car, saved);
    else warnMissing(c.word, saved);
  }
  show(this->*c.panel, false);
  show(this->*c.parent, true);
}

// Paint colour --------------------------------------------------------------------

int store_final::paletteSlots(const Vehicle& car) const {
  // A slot needs both a swatch and a palette colour: 12 swatches with 10 colours make 10 slots.
  return static_cast<int>(std::min(car.colorsbtns.size(), car.paint_colors.size()));
}

// Returns the highest bought slot of a car and repairs the saved value on the way. With 10 slots a
// saved 14 becomes 9 and a saved -2 becomes 0, and the repaired value is written back.
int store_final::colorCount(int number) {
  const std::string key = keys::perCar(keys::totalcolors, number);
  const int saved = prefs::getInt(key);
  const std::size_t i = static_cast<std::size_t>(number - 1);
  if (i >= Cars.size()) return saved;  // no such car here: nothing uses its palette
  // A car without slots would give -1 here, which is no valid upper limit for the clamp, so 0 is
  // the least.
  const int last = std::max(paletteSlots(Cars[i]) - 1, 0);
  if (saved >= 0 && saved <= last) return saved;
  const int repaired = std::clamp(saved, 0, last);
  sky::logWarning(describe() + ": saved " + key + " " + std::to_string(saved) + " is outside 0.." +
                  std::to_string(last) + "; using " + std::to_string(repaired));
  prefs::setInt(key, repaired);
  return repaired;
}

int store_final::boughtColors() { return colorCount(carNumber()); }

int store_final::slotHolding(int n, int code, int bought) const {
  // Slots are compared by colour code. The code is built from the bits of the floats, so even a
  // tiny difference in one channel makes another colour.
  auto holds = [&](int q) { return garageColor::colorCode(savedSlot(n, q)) == code; };
  // The current slot is tried first, so the selection does not jump when two slots hold the same
  // colour.
  if (color >= 0 && color <= bought && holds(color)) return color;
  for (int q = 0; q <= bought; ++q)
    if (holds(q)) return q;
  // A code can be marked as owned without lying in a slot, as with a factory code that differs
  // from the colour in slot 0. The caller then keeps its current slot.
  return -1;
}

sky::Color store_final::savedSlot(int carNumber, int slot) const {
  return {prefs::getFloat(keys::paletteChannel('r', carNumber, slot)),
          prefs::getFloat(keys::paletteChannel('g', carNumber, slot)),
          prefs::getFloat(keys::paletteChannel('b', carNumber, slot)),
          prefs::getFloat(keys::paletteChannel('a', carNumber, slot))};
}

void store_final::loadPalette(Vehicle& car, int number) {
  const int slots = paletteSlots(car);
  const int bought = colorCount(number);
  // For a car without slots the limit is min(0, -1) = -1, so the loop does not run and nothing is
  // written past the list.
  for (int q = 0; q <= std::min(bought, slots - 1); ++q) car.paint_colors[static_cast<std::size_t>(q)] = savedSlot(number, q);
}

// Changes the colour inside the shared paint material, so it shows wherever that material is used
// and stays until it is set again.
void store_final::paintWith(sky::Color c) {
  if (Vehicle* car = shownCar())
    if (car->paint_meterial) car->paint_meterial->color = c;
}

// A listener id of 0 stands for none, so a second call has no effect.
void store_final::clearPickerCallback() {
  if (m_colorPicker && pickerListener_) m_colorPicker->removeListener(pickerListener_);
  pickerListener_ = 0;
}

void store_final::installPickerCallback() {
  // Removing the old listener first keeps one picker change from being handled twice.
  clearPickerCallback();
  if (!m_colorPicker) return;
  pickerListener_ = m_colorPicker->addListener(this, [this](sky::Color c) { followPicker(c); });
}

// Turns each picker change into a preview: it paints the car, derives the code, remembers the
// colour for a purchase and updates the buy button and lock.
void store_final::followPicker(sky::Color c) {
  Vehicle* car = shownCar();
  if (!car || !car->paint_meterial) return;
  car->paint_meterial->color = c;
  // The code of what the material holds, so the stored floats and the code
  // always describe the same values.
  const sky::Color shown = car->paint_meterial->color;
  colorCode = std::to_string(garageColor::colorCode(shown));
  // A non-null shownCar() proves that the index lies within Cars, and awake() gave this array the
  // same size.
  colors_to_array[static_cast<std::size_t>(SeclectedCarIndex)] = shown;
  color_check_new();
}

void store_final::color_customization_btn_new() {
  Vehicle* car = shownCar();
  if (!car) return;
  // The car may be wearing camo or vinyl; without the paint material on the body, picker changes
  // would not be seen.
  if (car->bodyMesh && car->paint_meterial) car->bodyMesh->setSharedMaterial(car->paint_meterial);
  // The picker is filled in by color_pallete() only after this delay, when the panel below has
  // been shown.
  invoke("color_pallete", paletteOpenDelay);
  // Only the shown car's panel may appear, and only if that car is owned; the others are switched
  // off.
  for (std::size_t k = 0; k < customscolor_panels.size(); ++k)
    show(customscolor_panels[k], static_cast<int>(k) == SeclectedCarIndex &&
                                     prefs::getInt(keys::PurchasedCar(static_cast<int>(k))) == 1);
  show(paint_customization_panel, false);
  show(color_panel, true);
}

void store_final::color_pallete() {
  Vehicle* car = shownCar();
  if (!car || !car->paint_meterial) return;
  // Setting the picker from code must not come back as a player's change.
  clearPickerCallback();
  const sky::Color c = car->paint_meterial->color;
  if (m_colorPicker) m_colorPicker->setColor(c);
  colorCode = std::to_string(garageColor::colorCode(c));
  colors_to_array[static_cast<std::size_t>(SeclectedCarIndex)] = c;
  // Must come after setColor() above, or the listener would treat that call as a change by the
  // player.
  installPickerCallback();
  color_check_new();
}

// Tests whether the colour in colorCode is owned, saves it as the car's choice if so, and redraws
// the swatches from the saved slots.
void store_final::color_check_new() {
  Vehicle* car = shownCar();
  if (!car) return;
  const int n = carNumber();
  // Limited again by the slot count, because the loop below indexes both colour and swatch lists.
  // A car without slots gets -1 and the loop is skipped.
  const int bought = std::min(colorCount(n), paletteSlots(*car) - 1);
  int code = 0;
  // Text that is not a number, such as an empty code before the picker was opened, counts as not
  // owned.
  const bool owned = sky::parseInt(colorCode, code) && prefs::getInt(keys::purchasedColor(n, code)) == 1;
  // An owned colour reached on the picker is saved as the slot that holds
  // it, not as whichever slot was chosen last.
  if (owned)
    if (const int q = slotHolding(n, code, bought); q >= 0) color = q;
  // Saves `color` when the colour is owned, so the slot must have been settled above.
  showColorOwnership(n, owned);
  for (int q = 0; q <= bought; ++q) {
    const sky::Color slot = savedSlot(n, q);
    car->paint_colors[static_cast<std::size_t>(q)] = slot;
    Object* swatch = car->colorsbtns[static_cast<std::size_t>(q)].get();
    if (!swatch) continue;
    setInteractable(swatch, true);
    if (Object* lockIcon = swatch->child(1)) lockIcon->setActive(false);
    if (auto* img = swatch->getComponent<sky::Image>()) img->color = slot;
  }
  // Runs over all swatches and not just the bought ones, so the mark of an earlier selection is
  // cleared too.
  for (std::size_t i = 0; i < car->colorsbtns.size(); ++i)
    if (Object* swatch = car->colorsbtns[i].get())
      if (Object* mark = swatch->child(2)) mark->setActive(static_cast<int>(i) == color);
}

// Puts the shown colour into the next free palette slot. All refusals come before the first write,
// so a refused purchase changes neither cash nor palette.
void store_final::purchase_color_new() {
  Vehicle* car = shownCar();
  if (!car) return;
  const int n = carNumber();
  int code = 0;
  if (!sky::parseInt(colorCode, code)) return;  // no colour shown yet
  if (prefs::getInt(keys::purchasedColor(n, code)) == 1) return;  // owned: its buy control is hidden
  const int next = colorCount(n) + 1;
  // With 10 slots and a count of 9, slots 0 to 9 are taken; next is 10, so the purchase is
  // refused.
  if (next >= paletteSlots(*car)) {
    // Every swatch holds a bought colour: there is no slot to put it in.
    sky::logInfo(describe() + ": the palette of car " + std::to_string(n) + " is full (" +
                 std::to_string(paletteSlots(*car)) + " colours); the colour was not bought");
    show(palette_full, true);
    invoke("hide_palette_full", paletteFullSeconds);
    return;
  }
  if (prefs::getInt(keys::TotalCash) < kItemPrice) {
    show(notenughcashcolor, true);
    invoke("HideNoEnoughCash", cashNoticeSeconds);
    return;
  }
  addCash(-kItemPrice);
  prefs::setInt(keys::perCar(keys::totalcolors, n), next);
  // followPicker() and color_pallete() store this colour together with colorCode, so the floats
  // saved here match the code marked as owned below.
  const sky::Color c = colors_to_array[static_cast<std::size_t>(SeclectedCarIndex)];
  prefs::setFloat(keys::paletteChannel('r', n, next), c.r);
  prefs::setFloat(keys::paletteChannel('g', n, next), c.g);
  prefs::setFloat(keys::paletteChannel('b', n, next), c.b);
  prefs::setFloat(keys::paletteChannel('a', n, next), c.a);
  prefs::setInt(keys::purchasedColor(n, code), 1);
  refreshCash();
  // Set before the check, which then finds the new slot under `color` and saves it as the selected
  // one.
  color = next;
  color_check_new();
}

void store_final::hide_palette_full() { show(palette_full, false); }

void store_final::select_color_new(int slot) {
  // color_pallete() reads the colour that paintSlot() has just put on the material, so picker,
  // code and ownership follow the chosen swatch.
  if (paintSlot(slot)) color_pallete();
}

void store_final::colorslect(int slot) {
  if (!shownCar()) return;
  // Reloads paint_colors from the saved slots first, so paintSlot() paints with current values.
  color_check_new();
  paintSlot(slot);
}

// Returns false and leaves both `color` and the paint alone when there is no car or the slot has
// no entry.
bool store_final::paintSlot(int slot) {
  Vehicle* car = shownCar();
  const sky::Color* c = car ? entry(car->paint_colors, slot, "paint_colors") : nullptr;
  if (!c) return false;
  color = slot;
  paintWith(*c);
  return true;
}

void store_final::back_color_panel() {
  // Dresses the body from the saved choice, so a colour that was tried but not bought does not
  // stay on it.
  WhatIsUsing();
  show(color_panel, false);
  show(paint_customization_panel, true);
}

void store_final::color_customization_btn() {
  select_color_car1(prefs::getInt(keys::perCar(keys::selectedColorCar, carNumber())));
  for (std::size_t k = 0; k < customscolor_panels.size(); ++k)
    show(customscolor_panels[k], static_cast<int>(k) == SeclectedCarIndex &&
                                     prefs::getInt(keys::PurchasedCar(static_cast<int>(k))) == 1);
  show(customization_panel, false);
  show(color_panel, true);
}

// Works with the fixed materials in paintCar: it swaps the whole body material, where paintSlot()
// recolours the shared paint.
void store_final::select_color_car1(int slot) {
  Vehicle* car = shownCar();
  if (!car) return;
  const sky::MaterialPtr* m = entry(car->paintCar, slot, "paintCar");
  if (!m) return;
  color = slot;
  if (car->bodyMesh) car->bodyMesh->setSharedMaterial(*m);
  color_check();
}

// The ownership key gets the slot number here, whereas color_check_new() passes the colour's code
// to the same key function.
void store_final::color_check() {
  const int n = carNumber();
  showColorOwnership(n, prefs::getInt(keys::purchasedColor(n, color)) == 1);
}

// An owned colour is selected for car n and worn (the palette is in use);
// an unowned one shows its price and lock.
void store_final::showColorOwnership(int n, bool owned) {
  if (owned) {
    // Relies on `color` being set by the caller, since only the slot number is saved and not the
    // colour itself.
    prefs::setInt(keys::perCar(keys::selectedColorCar, n), color);
    prefs::setInt(keys::perCar(keys::WhatIsUse, n), 0);
  }
  show(buy_colorbtn, !owned);
  show(locks_colors, !owned);
}

void store_final::purchase_color() {
  if (prefs::getInt(keys::TotalCash) < kItemPrice) {
    show(notenughcashcolor, true);
    invoke("HideNoEnoughCash", cashNoticeSeconds);
    return;
  }
  addCash(-kItemPrice);
  prefs::setInt(keys::purchasedColor(carNumber(), color), 1);
  refreshCash();
  // Runs after the ownership flag is written, so it saves the slot as selected and hides the buy
  // button and lock.
  color_check();
}

// Bindings -----------------------------------------------------------------------

namespace {

// The category is a template parameter because each bound name needs a member function of its own
// that already knows its category; a runtime index could not provide that.
template <CategoryId C>
void bindCategory(sky::Binder<store_final>& b) {
  const CustomizationCategory& c = category(C);
  b.op(std::string(c.selectOp), &store_final::selectOp<C>);
  b.op(std::string(c.checkOp), &store_final::checkOp<C>);
  b.op(std::string(c.upOp), &store_final::upOp<C>);
  b.op(std::string(c.downOp), &store_final::downOp<C>);
  b.op(std::string(c.upDownOp), &store_final::upDownOp<C>);
  b.op(std::string(c.purchaseOp), &store_final::purchaseOp<C>);
  b.op(std::string(c.openOp), &store_final::openOp<C>);
  b.op(std::string(c.backOp), &store_final::backOp<C>);
  // The row holds pointers to members, so one function can bind different fields for each category
  // under the names in the table.
  b.field(std::string(c.panelName), c.panel);
  b.field(std::string(c.upName), c.up);
  b.field(std::string(c.downName), c.down);
  b.field(std::string(c.buyName), c.buy);
  b.field(std::string(c.lockName), c.lock);
  b.field(std::string(c.markersName), c.markers);
  // The index is shared by the whole class and reached through a plain pointer, hence a static
  // binding.
  b.staticField(std::string(c.indexName), c.index);
}

}  // namespace

// The names given to invoke() and cancelInvoke(), such as leftrightcheck, color_pallete and
// hide_palette_full, also appear here as strings, which the compiler does not compare; keep both
// sides alike when renaming.
SKY_BIND(store_final) {
  b.staticField("instance", &store_final::instance);
  b.staticField("color", &store_final::color);

  b.op("set_player_prefs_values", &store_final::set_player_prefs_values);
  b.op("SelectCar", &store_final::SelectCar);
  b.op("SelectedCar", &store_final::SelectedCar);
  b.op("leftrightcheck", &store_final::leftrightcheck);
  b.op("leftButton", &store_final::leftButton);
  b.op("RightButton", &store_final::RightButton);
  b.op("CarPurChaseCheck", &store_final::CarPurChaseCheck);
  b.op("PurchaseCar", &store_final::PurchaseCar);
  b.op("hide_notenough", &store_final::hide_notenough);
  b.op("watch_video_for_unlock_car", &store_final::watch_video_for_unlock_car);
  b.op("after_watch_video_to_unlock_car", &store_final::after_watch_video_to_unlock_car);
  b.op("customMethod", &store_final::customMethod);
  b.op("customization_btn", &store_final::customization_btn);
  b.op("customization_back_btn", &store_final::customization_back_btn);
  b.op("body_customization_btn", &store_final::body_customization_btn);
  b.op("body_customization_back", &store_final::body_customization_back);
  b.op("paint_customization_btn", &store_final::paint_customization_btn);
  b.op("paint_customization_back", &store_final::paint_customization_back);
  b.op("venyles_selection_btn", &store_final::venyles_selection_btn);
  b.op("back_venyles_selection_btn", &store_final::back_venyles_selection_btn);
  b.op("WhatIsUsing", &store_final::WhatIsUsing);
  b.op("HideNoEnoughCash", &store_final::HideNoEnoughCash);
  b.op("color_customization_btn_new", &store_final::color_customization_btn_new);
  b.op("color_pallete", &store_final::color_pallete);
  b.op("color_check_new", &store_final::color_check_new);
  b.op("purchase_color_new", &store_final::purchase_color_new);
  b.op("select_color_new", &store_final::select_color_new);
  b.op("colorslect", &store_final::colorslect);
  b.op("back_color_panel", &store_final::back_color_panel);
  b.op("hide_palette_full", &store_final::hide_palette_full);
  b.op("color_customization_btn", &store_final::color_customization_btn);
  b.op("select_color_car1", &store_final::select_color_car1);
  b.op("color_check", &store_final::color_check);
  b.op("purchase_color", &store_final::purchase_color);

  // Each category needs its own line, since a template argument cannot come from a loop. A new row
  // in the table has no bound operations or fields until it is added here.
  bindCategory<CategoryId::Spoiler>(b);
  bindCategory<CategoryId::Wheel>(b);
  bindCategory<CategoryId::Exhast>(b);
  bindCategory<CategoryId::NamePlate>(b);
  bindCategory<CategoryId::Camo>(b);
  bindCategory<CategoryId::ColorfulVenyle>(b);
  bindCategory<CategoryId::Shadow>(b);
  bindCategory<CategoryId::Window>(b);

  b.field("SeclectedCarIndex", &store_final::SeclectedCarIndex);
  b.field("leftbtn", &store_final::leftbtn);
  b.field("rightbtn", &store_final::rightbtn);
  b.field("buy", &store_final::buy);
  b.field("select", &store_final::select);
  b.field("customize", &store_final::customize);
  b.field("price", &store_final::price);
  b.field("CarsPrice", &store_final::CarsPrice);
  b.field("CarProperty", &store_final::CarProperty);
  b.field("tala", &store_final::tala);
  b.field("watch_videos_For_this_car", &store_final::watch_videos_For_this_car);
  b.field("TotalCash", &store_final::TotalCash);
  b.field("notEnoughCash", &store_final::notEnoughCash);
  b.field("careffect", &store_final::careffect);
  b.field("effectpos", &store_final::effectpos);
  b.field("cam", &store_final::cam);
  b.field("Names", &store_final::Names);
  b.field("customization_panel", &store_final::customization_panel);
  b.field("store_btns", &store_final::store_btns);
  b.field("body_customization_panel", &store_final::body_customization_panel);
  b.field("paint_customization_panel", &store_final::paint_customization_panel);
  b.field("venyle_selection_panel", &store_final::venyle_selection_panel);
  b.field("notenughcashcolor", &store_final::notenughcashcolor);
  b.field("name_plates", &store_final::name_plates);
  b.field("Shadows", &store_final::Shadows);
  b.field("windowColors", &store_final::windowColors);
  b.field("m_colorPicker", &store_final::m_colorPicker);
  b.field("colorCode", &store_final::colorCode);
  b.field("colors_to_array", &store_final::colors_to_array);
  b.field("customscolor_panels", &store_final::customscolor_panels);
  b.field("color_panel", &store_final::color_panel);
  b.field("buy_colorbtn", &store_final::buy_colorbtn);
  b.field("locks_colors", &store_final::locks_colors);
  b.field("palette_full", &store_final::palette_full);
}
