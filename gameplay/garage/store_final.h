#pragma once
// The garage of "MainMenu": the catalogue of ten cars (browse, own, buy for
// cash, play once after a rewarded video, confirm for the level run), the
// customization of the shown car in eight stepped categories (see
// CustomizationCategory.h) and the paint colour with its picker and a
// growing palette of bought colours.
//
// Everything is read from and written to the saved state at once; the car
// choice is "SelectedCar" (car index 0..9), customization keys use the car
// number n = index + 1. Every reference may be missing: a step that needs
// one then does nothing. Saved numbers are checked before they index a list:
// an index a damaged save holds is logged and skipped.
//
// Tunables (fixed): the arrows stay off 0.35 s after a car change; the car
// effect lives 2 s; an item or a colour costs 100 cash; the cash notice of
// the items hides after 1 s; the palette opens 0.05 s after its control; the
// palette holds as many colours as the car has swatches (a purchase beyond
// the last is refused with the "palette full" notice, shown 1.5 s).
#include <string>
#include <vector>

#include "garage/CustomizationCategory.h"
#include "garage/Vehicle.h"
#include "platform/core/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/ColorPicker.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class store_final : public sky::Component {
 public:
  static constexpr int carCount = 10;
  static constexpr float arrowLockSeconds = 0.35f;
  static constexpr float carEffectSeconds = 2;
  static constexpr float cashNoticeSeconds = 1;
  static constexpr float paletteOpenDelay = 0.05f;
  static constexpr float paletteFullSeconds = 1.5f;

  // Process-wide: the garage of the current menu scene, the item shown in
  // each category, the palette slot last chosen (shared by all cars).
  static inline sky::Ref<store_final> instance;
  static inline int spoiler_no = 0, wheel_no = 0, exhast_no = 0, n_plate_no = 0, camo_no = 0,
                    colorful_venyle_no = 0, shadow_no = 0, window_no = 0;
  static inline int color = 0;

  // Catalogue and car controls.
  std::vector<Vehicle> Cars;
  int SeclectedCarIndex = 0;
  sky::Ref<sky::Object> leftbtn, rightbtn;  // each with a button, and a first child with one
  sky::Ref<sky::Object> buy, select, price, tala, notEnoughCash;
  sky::Ref<sky::Button> customize;
  sky::Ref<sky::Text> CarsPrice, watch_videos_For_this_car, TotalCash;
  sky::Ref<sky::Image> CarProperty;
  std::string careffect;  // template path of the effect shown with each car
  sky::Ref<sky::Object> effectpos;
  std::vector<sky::Ref<sky::Object>> cam;
  std::vector<sky::Ref<sky::Text>> Names;

  // Customization panel tree.
  sky::Ref<sky::Object> customization_panel, store_btns;
  sky::Ref<sky::Object> body_customization_panel, paint_customization_panel, venyle_selection_panel;
  sky::Ref<sky::Object> notenughcashcolor;

  // Category panels and controls.
  sky::Ref<sky::Object> spoiler_panel, upbtn_spoiler, downbtn_spoiler, buy_spoiler_btn, locks_spoilers;
  sky::Ref<sky::Object> wheel_panel, upbtn_wheel, downbtn_wheel, buy_wheel_btn, locks_wheels;
  sky::Ref<sky::Object> exhast_panel, upbtn_exhast, downbtn_exhast, buy_Exhast_btn, locks_exhasts;
  sky::Ref<sky::Object> name_plate_panel, upbtn_neme_plate, downbtn_neme_plate, buy_name_plate_btn, locks_name_plate;
  sky::Ref<sky::Object> camo_panel, upbtn_camo, downbtn_camo, buy_camo_btn, locks_camo;
  sky::Ref<sky::Object> colorful_venyle_panel, upbtn_venyle_colorful, downbtn_venyle_colorful,
      buy_coloful_venyle_btn, locks_colorful_venyle;
  sky::Ref<sky::Object> Shadow_panel, upbtn_shadow, downbtn_shadow, buy_shadow_btn, locks_shadow;
  sky::Ref<sky::Object> Window_panel, upbtn_window, downbtn_window, buy_Window_btn, locks_window;
  std::vector<sky::Ref<sky::Object>> spoiler_images_car, wheel_images_car, exhast_images_car, n_plate_images_car,
      camo_images_car, colorful_venyle_images_car, shadow_images_car, Window_images_car;
  // Shared by all cars: plate textures, decal textures, window materials.
  std::vector<std::string> name_plates, Shadows;
  std::vector<sky::MaterialPtr> windowColors;

  // Paint colour.
  sky::Ref<sky::ColorPicker> m_colorPicker;
  std::string colorCode;                    // code of the paint colour last seen, decimal
  std::vector<sky::Color> colors_to_array;  // per car index: the paint colour last seen
  std::vector<sky::Ref<sky::Object>> customscolor_panels;
  sky::Ref<sky::Object> color_panel, buy_colorbtn, locks_colors;
  sky::Ref<sky::Object> palette_full;  // notice: every swatch of the car is used

  // Car half.
  void set_player_prefs_values();
  void SelectCar(int CarNumber);
  void SelectedCar();
  void leftrightcheck();
  void leftButton();
  void RightButton();
  void CarPurChaseCheck();
  void PurchaseCar();
  void hide_notenough();
  void watch_video_for_unlock_car();
  void after_watch_video_to_unlock_car();
  void customMethod();

  // Panel tree.
  void customization_btn();
  void customization_back_btn();
  void body_customization_btn();
  void body_customization_back();
  void paint_customization_btn();
  void paint_customization_back();
  void venyles_selection_btn();
  void back_venyles_selection_btn();
  void WhatIsUsing();
  void HideNoEnoughCash();

  // Paint colour.
  void color_customization_btn_new();
  void color_pallete();
  void color_check_new();
  void purchase_color_new();
  void select_color_new(int slot);
  void colorslect(int slot);
  void back_color_panel();
  void hide_palette_full();
  // Fixed-palette variant.
  void color_customization_btn();
  void select_color_car1(int slot);
  void color_check();
  void purchase_color();

  // The category mechanism, one row of CustomizationCategory at a time (the
  // bound per-category operations are instances of these).
  void selectItem(const CustomizationCategory& c, int item);
  void checkItem(const CustomizationCategory& c);
  void stepItem(const CustomizationCategory& c, int delta);
  void upDownCheck(const CustomizationCategory& c);
  void purchaseItem(const CustomizationCategory& c);
  void openCategory(const CustomizationCategory& c);
  void backCategory(const CustomizationCategory& c);

  template <CategoryId C>
  void selectOp(int item) { selectItem(category(C), item); }
  template <CategoryId C>
  void checkOp() { checkItem(category(C)); }
  template <CategoryId C>
  void upOp() { stepItem(category(C), -1); }
  template <CategoryId C>
  void downOp() { stepItem(category(C), +1); }
  template <CategoryId C>
  void upDownOp() { upDownCheck(category(C)); }
  template <CategoryId C>
  void purchaseOp() { purchaseItem(category(C)); }
  template <CategoryId C>
  void openOp() { openCategory(category(C)); }
  template <CategoryId C>
  void backOp() { backCategory(category(C)); }

  // The shown car, or null when the catalogue has no such entry.
  Vehicle* shownCar();
  int carNumber() const { return SeclectedCarIndex + 1; }
  // Item `item` of a list, or a logged miss (the list is named in the message).
  template <class T>
  const T* entry(const std::vector<T>& list, int item, std::string_view what) const {
    if (item >= 0 && item < static_cast<int>(list.size())) return &list[static_cast<std::size_t>(item)];
    warnMissing(what, item);
    return nullptr;
  }

 protected:
  void awake() override;
  void onEnable() override;
  void start() override;
  void update() override;

 private:
  void warnMissing(std::string_view what, int item) const;
  void refreshCash();
  int shownCash_ = -1;  // the balance TotalCash shows, so a frame only writes the text when it changed
  void showCarEffect();
  // Palette helpers.
  int paletteSlots(const Vehicle& car) const;
  // The saved number of colours bought for car `carNumber`. A count its
  // palette cannot hold (a damaged or edited save) is repaired, with a
  // message, before anything uses it: a purchase then always lands in a slot
  // after the factory one, and a slot written is one that the next start
  // keeps.
  int colorCount(int carNumber);
  int boughtColors();
  // The slot among 0..bought of car n's palette that holds the colour with
  // `code`, the last chosen slot first; -1 when none does.
  int slotHolding(int n, int code, int bought) const;
  sky::Color savedSlot(int carNumber, int slot) const;
  void loadPalette(Vehicle& car, int carNumber);
  void installPickerCallback();
  void clearPickerCallback();
  void followPicker(sky::Color c);
  void paintWith(sky::Color c);
  // Paints the shown car with its palette slot; false when there is none.
  bool paintSlot(int slot);
  void showColorOwnership(int carNumber, bool owned);

  int pickerListener_ = 0;
};
