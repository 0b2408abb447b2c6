#include "content/menu/GarageScreens.h"

#include <string>

#include "Scripts/MenuManager.h"
#include "content/cars/CarCatalog.h"
#include "content/cars/CarParts.h"
#include "content/menu/MenuCar.h"
#include "content/menu/MenuPictures.h"
#include "content/menu/MenuScene.h"
#include "garage/Car_Manager.h"
#include "garage/store_final.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/ColorPicker.h"

namespace content {

using namespace sky;
namespace pic = menuPictures;

namespace {

constexpr int kSwatches = 8;  // palette slots per car: the factory colour and 7 bought ones
constexpr const char* kCarEffectPath = "Garage/Car Effect";

// The preset palette shown before a slot is bought: slot 0 is replaced by
// the factory colour, the rest are only seen on locked swatches.
const Color kPresets[kSwatches] = {{1, 1, 1, 1},          {0.9f, 0.1f, 0.1f, 1}, {0.1f, 0.4f, 0.95f, 1},
                                   {0.1f, 0.75f, 0.25f, 1}, {1, 0.8f, 0.1f, 1},  {0.6f, 0.2f, 0.85f, 1},
                                   {1, 0.5f, 0.1f, 1},    {0.15f, 0.15f, 0.18f, 1}};

// A flash ring around the stand each time a car is shown.
Object* buildCarEffect(Engine& e) {
  Object* fx = e.createObject("CarEffect");
  auto* r = fx->addComponent<MeshRenderer>();
  r->mesh = Mesh::cylinder(4.4f, 0.04f, 48);
  r->setSharedMaterial(makeMaterial("Garage Flash", {0.45f, 0.85f, 1, 0.6f}, ShaderKind::Emissive));
  r->castShadows = false;
  return fx;
}

// The garage's copy of a car: the template on the stand, still; its looks
// are the garage's to change, so its own customization component stays
// off. The four rims of each wheel item are gathered under one object per
// item ("WheelSet j"), so one object shows or hides a wheel item.
Object* standCar(Engine& e, Object* spot, int index, Vehicle& v, std::vector<Ref<Text>>& names) {
  Object* car = buildMenuCar(e, spot, index);
  car->setName("GarageCar" + std::to_string(index + 1));
  if (auto* own = car->getComponent<Car_Manager>()) own->setEnabled(false);
  const int n = index + 1;
  const CarParts p = findCarParts(*car);
  const CarMaterials& m = carMaterials(n);
  v.Car = car;
  v.CarProperties = "carstats" + std::to_string(n);
  v.CarPrice = playerCar(n).price;
  v.bodyMesh = p.body;
  v.window = p.window;
  v.paintCar = m.paintSlots;
  v.venyles_seamless = m.camo;
  v.full_venyle = m.vinyl;
  v.paint_meterial = m.paint;
  v.shadow = m.decal;
  v.name_plate = m.namePlate;
  for (Object* o : p.spoilers) v.spoilers.emplace_back(o);
  for (Object* o : p.exhausts) v.exhasts.emplace_back(o);
  for (Text* t : p.plateTexts) {
    v.numplates_text.emplace_back(&t->object());
    names.emplace_back(t);
  }
  for (int j = 0; j < kWheels; ++j) {
    Object* set = e.createObject("WheelSet " + std::to_string(j), car);
    for (const auto& rims : p.wheels)
      if (j < static_cast<int>(rims.size())) rims[static_cast<std::size_t>(j)]->setParent(set, true);
    set->setActive(j == 0);
    v.wheels.emplace_back(set);
  }
  for (int q = 0; q < kSwatches; ++q) v.paint_colors.push_back(q == 0 ? playerCar(n).factoryColor : kPresets[q]);
  car->setActive(false);
  return car;
}

// A round arrow whose icon (its first child) is a button too, with the same
// action: a press lands on whichever is topmost.
Object* arrow(MenuUi& ui, Object* parent, const std::string& name, const Rect& r, std::string_view icon,
              store_final* g, const std::string& op) {
  Button* b = ui.iconButton(parent, name, r, icon, g, op, {}, palette::blue);
  b->object().child(0)->addComponent<Button>()->addAction(g, op);
  return &b->object();
}

Button* backButton(MenuUi& ui, Object* panel, store_final* g, const std::string& op) {
  return ui.iconButton(panel, "Back", Rect{{0, 1}, {0, 1}, {90, -70}, {112, 112}}, pic::back, g, op, {},
                       palette::orange);
}

Object* notice(MenuUi& ui, Object* parent, const std::string& name, const std::string& text) {
  Object* o = ui.panel(parent, name, Rect{{0.5f, 1}, {0.5f, 1}, {0, -220}, {900, 110}}, pic::rounded, palette::red);
  ui.label(o, "Text", stretch(), text, 44);
  o->setActive(false);
  return o;
}

void buildStoreControls(MenuScene& s, store_final* g, Object* store) {
  MenuUi& ui = s.ui;
  Object* btns = ui.base().node(store, "StoreButtons", stretch());
  g->store_btns = btns;
  g->leftbtn = arrow(ui, btns, "LeftArrow", Rect{{0, 0.5f}, {0, 0.5f}, {110, 0}, {130, 130}}, pic::arrowLeft, g,
                     "leftButton");
  g->rightbtn = arrow(ui, btns, "RightArrow", Rect{{1, 0.5f}, {1, 0.5f}, {-290, 0}, {130, 130}}, pic::arrowRight, g,
                      "RightButton");

  // The stats card stands above CUSTOMIZE, bottom left: the top left is the
  // title's, which on squarer screens moves down below the banner.
  Object* card = ui.panel(btns, "CarPropertyCard", Rect{{0, 0}, {0, 0}, {260, 300}, {420, 220}}, pic::panel);
  g->CarProperty = ui.image(card, "CarProperty", Rect{{0, 0}, {1, 1}, {0, 0}, {-40, -40}}, pic::garage);

  Object* cash = avoidAds(ui.panel(btns, "Cash", Rect{{1, 1}, {1, 1}, {-330, -70}, {300, 90}}, pic::rounded, palette::bar),
                          kAvoidTopBanner);
  ui.image(cash, "Coin", Rect{{0, 0.5f}, {0, 0.5f}, {50, 0}, {64, 64}}, pic::coin);
  g->TotalCash = ui.label(cash, "TotalCash", Rect{{0, 0}, {1, 1}, {30, 0}, {-90, 0}}, "0", 44, palette::gold);

  Object* price = ui.panel(btns, "Price", Rect{{1, 0}, {1, 0}, {-310, 250}, {360, 90}}, pic::rounded, palette::bar);
  ui.image(price, "Coin", Rect{{0, 0.5f}, {0, 0.5f}, {50, 0}, {64, 64}}, pic::coin);
  g->CarsPrice = ui.label(price, "CarsPrice", Rect{{0, 0}, {1, 1}, {30, 0}, {-90, 0}}, "", 44, palette::gold);
  g->price = price;
  Button* buy = ui.button(btns, "Buy", Rect{{1, 0}, {1, 0}, {-310, 110}, {480, 140}}, "BUY", g, "PurchaseCar", {},
                          palette::orange, pic::coin);
  g->buy = &buy->object();

  // The lock overlay: the car can be driven once for a rewarded video.
  Object* lock = ui.panel(btns, "LockOverlay", Rect{{0.5f, 1}, {0.5f, 1}, {0, -250}, {620, 190}}, pic::rounded,
                          palette::dim);
  // The padlock above the count of videos watched, apart.
  ui.image(lock, "Lock", Rect{{0, 0.5f}, {0, 0.5f}, {80, 45}, {80, 80}}, pic::lock);
  ui.label(lock, "Title", Rect{{0, 1}, {1, 1}, {60, -40}, {-160, 60}}, "LOCKED", 48, palette::white);
  ui.button(lock, "WatchVideo", Rect{{0.5f, 0}, {0.5f, 0}, {60, 55}, {380, 90}}, "PLAY ONCE", g,
            "watch_video_for_unlock_car", {}, palette::green, pic::video);
  ui.label(lock, "VideosCaption", Rect{{0, 0}, {0, 0}, {80, 28}, {140, 36}}, "videos", 26, palette::soft);
  g->watch_videos_For_this_car =
      ui.label(lock, "VideosWatched", Rect{{0, 0}, {0, 0}, {80, 70}, {140, 44}}, "0", 40, palette::gold);
  g->tala = lock;

  // The menu's own garage controls become the garage's.
  if (Object* select = store->find("SelectCar")) {
    auto* b = select->getComponent<Button>();
    b->onClick.clear();
    b->addAction(g, "customMethod");
    g->select = select;
  }
  if (Object* custom = store->find("Customize")) {
    auto* b = custom->getComponent<Button>();
    b->addAction(g, "customization_btn");
    g->customize = b;
  }

  Object* broke = ui.dimmed(store, "NotEnoughCash");
  Object* window = ui.window(broke, "Card", 900, 480, "NOT ENOUGH CASH");
  ui.label(window, "Text", at(0.5f, 0.5f, 760, 120), "Win levels to earn more coins.", 42, palette::ink);
  ui.button(window, "Ok", at(0.5f, 0.2f, 320, 110), "OK", g, "hide_notenough", {}, palette::green);
  g->notEnoughCash = broke;
}

// One menu of the panel tree: a column of captioned buttons and a back.
Object* menuPanel(MenuUi& ui, Object* parent, const std::string& name, store_final* g, const std::string& backOp,
                  std::initializer_list<std::pair<const char*, const char*>> entries) {
  Object* panel = ui.screen(parent, name);
  backButton(ui, panel, g, backOp);
  // The column hangs under the screen's title, wherever the top banner
  // puts that: 70 units below it, 80 from the screen's left edge.
  Object* column = ui.underTitle(panel, "Column");
  const Vec2 first = Vec2{330, -260} - MenuUi::titleCorner();
  int row = 0;
  for (const auto& [caption, op] : entries)
    ui.button(column, caption, Rect{{0, 0}, {0, 0}, first - Vec2{0, 150.0f * row++}, {500, 120}}, caption, g, op, {},
              palette::blue);
  return panel;
}

void buildCategoryPanel(MenuUi& ui, Object* parent, store_final* g, const CustomizationCategory& c,
                        const char* title) {
  Object* panel = ui.screen(parent, std::string(c.panelName));
  g->*c.panel = panel;
  backButton(ui, panel, g, std::string(c.backOp));
  Object* card = ui.panel(panel, "Card", Rect{{0, 0.5f}, {0, 0.5f}, {340, -20}, {580, 560}}, pic::panel);
  ui.label(card, "Title", Rect{{0, 1}, {1, 1}, {0, -60}, {-40, 80}}, title, 50, palette::ink);
  // The markers are the item captions: only the current one shows.
  auto& markers = g->*c.markers;
  for (int i = 0; i < c.items; ++i) {
    Object* m = ui.base().node(card, "Item " + std::to_string(i), at(0.5f, 0.62f, 300, 120));
    ui.label(m, "Number", stretch(), std::to_string(i + 1) + " / " + std::to_string(c.items), 64, palette::blue);
    m->setActive(i == 0);
    markers.emplace_back(m);
  }
  g->*c.up = &ui.iconButton(card, "Up", at(0.1f, 0.62f, 110, 110), pic::arrowLeft, g, std::string(c.upOp))->object();
  g->*c.down =
      &ui.iconButton(card, "Down", at(0.9f, 0.62f, 110, 110), pic::arrowRight, g, std::string(c.downOp))->object();
  g->*c.lock = &ui.image(card, "Lock", at(0.5f, 0.37f, 90, 90), pic::lock, palette::red)->object();
  Button* buy = ui.button(card, "Buy", at(0.5f, 0.15f, 360, 110), "BUY 100", g, std::string(c.purchaseOp), {},
                          palette::orange, pic::coin);
  g->*c.buy = &buy->object();
}

void buildColorPanel(MenuUi& ui, Object* parent, store_final* g) {
  Object* panel = ui.screen(parent, "ColorPanel");
  g->color_panel = panel;
  backButton(ui, panel, g, "back_color_panel");
  // Hung under the screen's title, as the menus are: on the widest phones
  // the canvas is little taller than the card, and centred it met the back.
  const Vec2 top = Vec2{360, -140} - MenuUi::titleCorner();
  Object* card = ui.panel(ui.underTitle(panel, "Column"), "Card", Rect{{0, 0}, {0, 0}, top - Vec2{0, 400}, {640, 800}},
                          pic::panel);
  ui.label(card, "Title", Rect{{0, 1}, {1, 1}, {0, -55}, {-40, 80}}, "PAINT COLOUR", 50, palette::ink);
  Object* pickerNode = ui.base().node(card, "Picker", Rect{{0.5f, 1}, {0.5f, 1}, {0, -340}, {540, 460}});
  g->m_colorPicker = pickerNode->addComponent<ColorPicker>();
  g->locks_colors = &ui.image(card, "Lock", Rect{{0, 0}, {0, 0}, {90, 75}, {80, 80}}, pic::lock, palette::red)->object();
  g->buy_colorbtn = &ui.button(card, "Buy", Rect{{0.5f, 0}, {0.5f, 0}, {50, 75}, {360, 100}}, "BUY 100", g,
                               "purchase_color_new", {}, palette::orange, pic::coin)
                         ->object();
  // One swatch row per car; the colour panel shows the shown car's.
  for (std::size_t k = 0; k < g->Cars.size(); ++k) {
    Object* row = ui.base().node(card, "Swatches" + std::to_string(k + 1),
                                 Rect{{0.5f, 0}, {0.5f, 0}, {0, 185}, {kSwatches * 70.0f, 70}});
    Vehicle& v = g->Cars[k];
    for (int q = 0; q < kSwatches; ++q) {
      Object* sw = ui.base().node(row, "Swatch " + std::to_string(q),
                                  Rect{{0, 0.5f}, {0, 0.5f}, {35 + 70.0f * q, 0}, {60, 60}});
      auto* img = sw->addComponent<Image>();
      img->picture = std::string(pic::circle);
      img->color = v.paint_colors[static_cast<std::size_t>(q)];
      auto* b = sw->addComponent<Button>();
      b->addAction(g, "select_color_new", OpArg(q));
      b->interactable = false;
      // Children by position: rim, lock icon, selection mark.
      ui.image(sw, "Rim", stretch(), pic::ring, palette::white);
      ui.image(sw, "Lock", at(0.5f, 0.5f, 34, 34), pic::lock);
      ui.image(sw, "Selected", Rect{{0, 0}, {1, 1}, {0, 0}, {22, 22}}, pic::ring, palette::gold)->object().setActive(false);
      v.colorsbtns.emplace_back(sw);
    }
    row->setActive(false);
    g->customscolor_panels.emplace_back(row);
  }
}

void buildCustomizationTree(MenuScene& s, store_final* g) {
  MenuUi& ui = s.ui;
  MenuManager* m = s.menu;
  Object* screen = m->costomization_panel.get();
  if (!screen) return;
  // The root's back leaves the customization view: it does what the
  // screen's own back did, and closes the panel tree first.
  Object* root = menuPanel(ui, screen, "CustomizationRoot", g, "customization_back_btn",
                           {{"BODY", "body_customization_btn"}, {"PAINT", "paint_customization_btn"}});
  g->customization_panel = root;
  if (Object* oldBack = screen->find("TitleBar/Back")) {
    Button* rootBack = root->find("Back")->getComponent<Button>();
    for (const ButtonAction& a : oldBack->getComponent<Button>()->onClick) rootBack->onClick.push_back(a);
    oldBack->setActive(false);
  }
  g->body_customization_panel = menuPanel(ui, screen, "BodyPanel", g, "body_customization_back",
                                          {{"SPOILER", "Spoiler_customization_btn"},
                                           {"WHEELS", "Wheel_customization_btn"},
                                           {"EXHAUST", "Exhast_customization_btn"},
                                           {"NAME PLATE", "Name_plate_customization_btn"}});
  g->paint_customization_panel = menuPanel(ui, screen, "PaintPanel", g, "paint_customization_back",
                                           {{"COLOUR", "color_customization_btn_new"},
                                            {"VINYLS", "venyles_selection_btn"},
                                            {"DECALS", "shadow_customization_btn"},
                                            {"WINDOWS", "window_customization_btn"}});
  g->venyle_selection_panel = menuPanel(ui, screen, "VinylPanel", g, "back_venyles_selection_btn",
                                        {{"CAMO", "camo_customization_btn"},
                                         {"COLOURFUL", "colorful_venyle_customization_btn"}});
  const char* titles[kCategoryCount] = {"SPOILER", "WHEELS", "EXHAUST", "NAME PLATE",
                                        "CAMO",    "VINYL",  "DECAL",   "WINDOW TINT"};
  for (int c = 0; c < kCategoryCount; ++c) buildCategoryPanel(ui, screen, g, category(c), titles[c]);
  buildColorPanel(ui, screen, g);
  g->notenughcashcolor = notice(ui, screen, "NotEnoughCashNotice", "Not enough cash: an item costs 100");
  g->palette_full = notice(ui, screen, "PaletteFullNotice", "Palette full: every swatch holds a colour");
  root->setActive(true);
}

}  // namespace

void buildGarageScreens(MenuScene& s) {
  Engine& e = s.e;
  MenuManager* m = s.menu;
  Object* assets = s.world.storeAssets;
  Object* store = m ? m->Store.get() : nullptr;
  if (!assets || !store) return;
  if (!e.hasTemplate(kCarEffectPath)) e.registerTemplate(kCarEffectPath, buildCarEffect);

  // The controller wakes with the scene (its object is active at load; the
  // menu hides it on its first frame) and sees the garage each time it opens.
  auto* g = assets->addComponent<store_final>();
  assets->setActive(true);

  Object* spot = assets->find("Turntable/CarSpot");
  if (!spot) spot = assets;
  // The stand's single car gives way to the catalogue.
  for (int i = 0; i < spot->childCount(); ++i) {
    Object* old = spot->child(i);
    old->setActive(false);
    e.destroy(old);
  }
  g->Cars.resize(kPlayerCarCount);
  for (int i = 0; i < kPlayerCarCount; ++i) standCar(e, spot, i, g->Cars[static_cast<std::size_t>(i)], g->Names);
  g->name_plates = namePlateTextures();
  g->Shadows = decalTextures();
  g->windowColors = windowTints();
  g->careffect = kCarEffectPath;
  Object* fxPos = e.createObject("EffectPos", assets);
  fxPos->transform().setLocalPosition({0, 0.1f, 0});
  g->effectpos = fxPos;
  if (Object* rig = s.world.rig)
    for (const char* camName : {"GarageCamera0", "GarageCamera1"})
      if (Object* c = rig->find(camName)) g->cam.emplace_back(c);

  buildStoreControls(s, g, store);
  buildCustomizationTree(s, g);
}

}  // namespace content
