// The play flow of "MainMenu": the mode choice, the single-player modes, the
// mode intro, the three level grids (paged), the sky choice, and the garage
// and customization screens. The garage screens are placeholders with the
// controls the flow needs (back, customize, select the car); the garage
// fills `Store`, `store_assets` and `costomization_panel` with its own.
#include <string>

#include "Scripts/Camera_system.h"
#include "Scripts/MenuManager.h"
#include "Scripts/My_Cam_Hori_Movement.h"
#include "Scripts/My_Cam_Hori_Movement1.h"
#include "Scripts/My_Cam_Vert_Movement.h"
#include "Scripts/My_Cam_Vert_Movement1.h"
#include "Scripts/My_Drag.h"
#include "Scripts/My_Drag1.h"
#include "Scripts/camera_transitions.h"
#include "Scripts/scroll.h"
#include "ads/popups/menuad_manager.h"
#include "content/menu/MenuPictures.h"
#include "content/menu/MenuScene.h"
#include "content/menu/PanelSwitch.h"
#include "platform/ui/DragSurface.h"

namespace content {

using namespace sky;
namespace pic = menuPictures;

namespace {

// Level grids: pages of 5 x 4 buttons side by side, `kPageStride` apart so
// that only one page is ever on the screen; the pane's home x is 786.
constexpr int kColumns = 5;
constexpr int kRows = 4;
constexpr float kPageStride = 2000;
constexpr float kViewportWidth = 2 * scroll::homeX;

PanelSwitch* switcher(Object* on, std::initializer_list<Object*> hide, std::initializer_list<Object*> show) {
  auto* p = on->addComponent<PanelSwitch>();
  for (Object* o : hide) p->hide.push_back(o);
  for (Object* o : show) p->show.push_back(o);
  return p;
}

void buildModeSelection(MenuScene& s) {
  MenuUi& ui = s.ui;
  MenuManager* m = s.menu;
  Object* screen = ui.screen(s.canvas, "ModeSelection");
  m->mode_selection_panel = screen;
  Button* back = ui.titleBar(screen, "SELECT MODE", m, "mode_selection_back");
  back->addAction(s.pacing, "BacktoMenu");

  // The cards and their select buttons below fit the shortest canvas (966
  // units on a long phone) between the title bar and the bottom edge.
  Object* single = ui.base().node(screen, "SinglePlayer", at(0.5f, 0.5f, 620, 600, -360, 0));
  m->glowsingleplayer = &ui.image(single, "Glow", Rect{{0, 0}, {1, 1}, {0, 0}, {48, 48}}, pic::levelHighlight, palette::gold)
                             ->object();
  ui.tile(single, "Card", stretch(), pic::modeSingle, "SINGLE PLAYER", m, "single_player_mode_selection", {},
          palette::blue);
  Button* go = ui.button(single, "Select", Rect{{0.5f, 0}, {0.5f, 0}, {0, -90}, {420, 120}}, "SELECT", m,
                         "showSinglePlayerPanel", {}, palette::orange, pic::play);
  m->modeselection_select_btn = &go->object();
  m->modeselection_select_btn->setActive(false);

  Object* multi = ui.base().node(screen, "Multiplayer", at(0.5f, 0.5f, 620, 600, 360, 0));
  Button* card = ui.tile(multi, "Card", stretch(), pic::modeMulti, "MULTIPLAYER", m, "multi_player_mode_selection",
                         {}, palette::purple);
  (void)card;
  // The race grid has no operation of its own: this control opens it and
  // stores mode code 4, so that choosing a race takes the race path.
  Button* race = ui.button(multi, "Select", Rect{{0.5f, 0}, {0.5f, 0}, {0, -90}, {420, 120}}, "RACE", m,
                           "showLoadingSinglePlayer_selectbtn", OpArg(4), palette::orange, pic::play);
  race->addAction(switcher(&race->object(), {screen}, {}), "apply");
  s.raceGridOpener = race;
  // The blocker over the multiplayer choice: nothing gates the race, so it
  // starts hidden; it shows the "locked" message if the scene shows it.
  Button* blocker = ui.button(multi, "Blocker", stretch(), "", m, "showMultipLayerMsg", {}, {0, 0, 0, 0.55f});
  ui.image(&blocker->object(), "Lock", at(0.5f, 0.55f, 180, 180), pic::lock);
  m->multiplayerclickbtn = &blocker->object();
  m->multiplayerclickbtn->setActive(false);
}

void buildSinglePlayerModes(MenuScene& s) {
  MenuUi& ui = s.ui;
  MenuManager* m = s.menu;
  Object* screen = ui.screen(s.canvas, "SinglePlayerModes");
  m->single_player_modes_panel = screen;
  ui.titleBar(screen, "SINGLE PLAYER", m, "single_player_mode_back");

  struct Mode {
    const char* name;
    std::string_view picture;
    const char* caption;
    Color color;
  };
  const Mode modes[3] = {{"FreeMode", pic::modeFree, "FREE MODE", palette::green},
                         {"Classic", pic::modeClassic, "CLASSIC", palette::blue},
                         {"Challenging", pic::modeTimer, "CHALLENGING", palette::purple}};
  constexpr float kSelectY = 120, kSelectH = 140, kGap = 20;
  Object* selects = ui.base().node(screen, "SelectButtons", Rect{{0.5f, 0}, {0.5f, 0}, {0, kSelectY}, {520, kSelectH}});
  m->singlePlayer_select_btn = selects;
  selects->setActive(false);
  // The cards with their quick-play buttons (110 units under them) stand
  // in the room between the select row and the top banner, their middle at
  // 0.55 of the screen's height; on the shortest screens, where that room
  // is shorter than they are, they are drawn smaller to fit it (laid out at
  // full size they met the select button).
  const float above = kSelectY + kSelectH / 2 + kGap;
  Object* room = ui.base().node(screen, "Cards", Rect{{0, 0}, {1, 1}, {0, above / 2}, {0, -above}});
  constexpr float kSlotH = 560, kQuickDrop = 110;
  Object* row = avoidAds(ui.base().node(room, "Row", at(0.5f, 0.55f, 1620, kSlotH + kQuickDrop, 0,
                                                           -kQuickDrop / 2 - above * 0.45f)),
                         kFitBelowTopBanner);
  std::vector<Object*> rings, goButtons;
  std::vector<Button*> cards;
  for (int i = 0; i < 3; ++i) {
    Object* slot = ui.base().node(row, modes[i].name, at(0.5f, 1, 500, kSlotH, -560.0f + 560 * i, -kSlotH / 2));
    Object* ring = &ui.image(slot, "Selected", Rect{{0, 0}, {1, 1}, {0, 0}, {48, 48}}, pic::levelHighlight, palette::gold)
                        ->object();
    ring->setActive(false);
    rings.push_back(ring);
    cards.push_back(ui.tile(slot, "Card", stretch(), modes[i].picture, modes[i].caption, m,
                            "single_player_all_modes_btns", OpArg(i + 1), modes[i].color));
    Button* go = ui.button(selects, std::string("Select") + modes[i].name, at(0.5f, 0.5f, 520, 140), "SELECT", m,
                           "showLoadingSinglePlayer_selectbtn", OpArg(i + 1), palette::orange, pic::play);
    go->object().setActive(false);
    goButtons.push_back(&go->object());
  }
  // Choosing a card lights it and puts its own select button up.
  for (int i = 0; i < 3; ++i) {
    PanelSwitch* sw = cards[i]->object().addComponent<PanelSwitch>();
    for (int k = 0; k < 3; ++k) {
      sw->hide.push_back(rings[k]);
      sw->hide.push_back(goButtons[k]);
    }
    sw->show = {rings[i], goButtons[i]};
    cards[i]->addAction(sw, "apply");
  }
  m->classicmode_btnfor_unlock = cards[1];
  m->challengemode_btnfor_unlock = cards[2];
  cards[1]->interactable = false;
  cards[2]->interactable = false;

  // Quick play, just under its card: the classic and challenging levels the
  // current-level keys hold.
  const Rect quick{{0.5f, 0}, {0.5f, 0}, {0, -62}, {340, 96}};
  ui.button(&cards[1]->object(), "QuickPlay", quick, "QUICK PLAY", m, "classic_mode_select", {}, palette::orange);
  ui.button(&cards[2]->object(), "QuickPlay", quick, "QUICK PLAY", m, "challange_mode_select", {}, palette::orange);

  // The blocker over the challenging card (lifted at every menu start).
  Button* blocker = ui.button(&cards[2]->object(), "Blocker", stretch(), "", m, "showchallengingMsg", {},
                              {0, 0, 0, 0.55f});
  ui.image(&blocker->object(), "Lock", at(0.5f, 0.55f, 160, 160), pic::lock);
  m->challengingclickbtn = &blocker->object();
}

void buildModeIntro(MenuScene& s) {
  MenuUi& ui = s.ui;
  MenuManager* m = s.menu;
  Object* screen = ui.screen(s.canvas, "ModeIntro");
  m->multi_single_panel = screen;
  ui.titleBar(screen, "GET READY", m, "single_multi_back");
  Object* card = ui.panel(screen, "Card", at(0.5f, 0.52f, 1300, 560), pic::panel);
  m->classic_txt = ui.base().node(card, "ClassicText", stretch());
  ui.image(m->classic_txt.get(), "Icon", Rect{{0, 0.5f}, {0, 0.5f}, {230, 0}, {300, 300}}, pic::modeClassic);
  ui.label(m->classic_txt.get(), "Title", Rect{{0, 1}, {1, 1}, {200, -110}, {-500, 90}}, "CLASSIC", 72, palette::gold);
  ui.label(m->classic_txt.get(), "Text", Rect{{0, 0}, {1, 1}, {200, -40}, {-500, -260}},
           "100 stunt tracks in the sky.\nReach the finish line\nto open the next level\nand win up to 399 coins.", 40,
           palette::soft);
  m->challenge_txt = ui.base().node(card, "ChallengeText", stretch());
  ui.image(m->challenge_txt.get(), "Icon", Rect{{0, 0.5f}, {0, 0.5f}, {230, 0}, {300, 300}}, pic::modeTimer);
  ui.label(m->challenge_txt.get(), "Title", Rect{{0, 1}, {1, 1}, {200, -110}, {-500, 90}}, "CHALLENGING", 72,
           palette::gold);
  ui.label(m->challenge_txt.get(), "Text", Rect{{0, 0}, {1, 1}, {200, -40}, {-500, -260}},
           "100 tracks against the clock.\nEvery level has its own\ntime limit: beat it\nto open the next one.", 40,
           palette::soft);
  m->challenge_txt->setActive(false);
  s.levelsButton =
      ui.button(screen, "Levels", at(0.5f, 0.14f, 680, 150), "SELECT LEVEL", m, "single_player_click", {},
                palette::orange, pic::play);
}

// One grid screen: paged level buttons with arrows, each button's index its
// position. Returns the buttons' list for the controller.
std::vector<Ref<Object>> buildGrid(MenuScene& s, Object* screen, int count, const char* selectOp, scroll*& pane) {
  MenuUi& ui = s.ui;
  MenuManager* m = s.menu;
  Object* viewport = ui.base().node(screen, "Viewport", at(0.5f, 0.45f, kViewportWidth, 740));
  Object* content = ui.base().node(viewport, "Content", Rect{{0, 0.5f}, {0, 0.5f}, {scroll::homeX, 0}, {kViewportWidth, 740}});
  pane = content->addComponent<scroll>();
  const int perPage = kColumns * kRows;
  const int pages = (count + perPage - 1) / perPage;
  pane->maxX = scroll::homeX;
  pane->minX = scroll::homeX - kPageStride * static_cast<float>(pages - 1);
  std::vector<Ref<Object>> buttons;
  for (int i = 0; i < count; ++i) {
    const int page = i / perPage, col = i % perPage % kColumns, row = i % perPage / kColumns;
    const float x = page * kPageStride + (col - (kColumns - 1) * 0.5f) * 300;
    const float y = ((kRows - 1) * 0.5f - row) * 182;
    Object* b = ui.base().node(content, "Level" + std::to_string(i + 1), at(0.5f, 0.5f, 260, 160, x, y));
    b->addComponent<Button>()->addAction(m, selectOp, OpArg(i));
    // Children by position: highlight, face (with the number as its first
    // child), spare marker.
    ui.image(b, "Highlight", Rect{{0, 0}, {1, 1}, {0, 0}, {36, 36}}, pic::levelHighlight, palette::gold)
        ->object()
        .setActive(false);
    Image* face = ui.image(b, "Face", stretch(), pic::levelVideo);
    ui.label(&face->object(), "Number", Rect{{0, 0}, {1, 1}, {0, 8}, {0, -30}}, std::to_string(i + 1), 72,
             palette::white);
    // Left of centre: a locked face has its video badge in the corner.
    ui.label(&face->object(), "Caption", Rect{{0, 0}, {1, 0}, {-45, 22}, {-90, 36}}, "LEVEL " + std::to_string(i + 1),
             26, palette::soft);
    ui.image(b, "Marker", Rect{{1, 1}, {1, 1}, {-18, -18}, {56, 56}}, pic::levelMarker, palette::gold)
        ->object()
        .setActive(false);
    buttons.emplace_back(b);
  }
  if (pages > 1) {
    ui.iconButton(screen, "Previous", Rect{{0, 0.45f}, {0, 0.45f}, {90, 0}, {120, 120}}, pic::arrowLeft, pane,
                  "MoveContentPane", OpArg(kPageStride), palette::blue);
    ui.iconButton(screen, "Next", Rect{{1, 0.45f}, {1, 0.45f}, {-90, 0}, {120, 120}}, pic::arrowRight, pane,
                  "MoveContentPane", OpArg(-kPageStride), palette::blue);
  }
  return buttons;
}

void buildLevelGrids(MenuScene& s) {
  MenuUi& ui = s.ui;
  MenuManager* m = s.menu;
  m->normal_image = std::string(pic::levelOpen);
  m->unlock_by_video_image = std::string(pic::levelVideo);

  struct Grid {
    const char* name;
    const char* title;
    Ref<Object> MenuManager::*panel;
    std::vector<Ref<Object>> MenuManager::*buttons;
    int count;
    const char* selectOp;
  };
  const Grid grids[3] = {
      {"ClassicLevels", "CLASSIC LEVELS", &MenuManager::level_selection, &MenuManager::levels, 100, "select_level"},
      {"ChallengingLevels", "CHALLENGING LEVELS", &MenuManager::level_selection_timer, &MenuManager::levelsTimer, 100,
       "select_level_timer"},
      {"RaceLevels", "RACE A RIVAL", &MenuManager::multiplayer_level_selection, &MenuManager::levelsMultiPlayer, 10,
       "select_level_MultiPlayer"},
  };
  for (const Grid& g : grids) {
    Object* screen = ui.screen(s.canvas, g.name);
    m->*g.panel = screen;
    const bool race = g.buttons == &MenuManager::levelsMultiPlayer;
    Button* back = ui.titleBar(screen, g.title, m, race ? "multi_player_mode_back" : "levels_back");
    if (race) back->addAction(s.pacing, "BacktoLevels");
    scroll* pane = nullptr;
    m->*g.buttons = buildGrid(s, screen, g.count, g.selectOp, pane);
    // Every grid opens on its first page.
    Button* opener = race ? s.raceGridOpener : s.levelsButton;
    opener->addAction(pane, "MoveContentPanel");
    if (race && opener)
      if (auto* sw = opener->object().getComponent<PanelSwitch>()) sw->show.push_back(screen);
    if (!race) {
      Object* hint = ui.panel(screen, "VideoHint", Rect{{0.5f, 0}, {0.5f, 0}, {0, 70}, {1300, 100}}, pic::bar,
                              palette::bar);
      ui.image(hint, "Icon", Rect{{0, 0.5f}, {0, 0.5f}, {60, 0}, {70, 70}}, pic::video);
      ui.label(hint, "Text", Rect{{0, 0}, {1, 1}, {-110, 0}, {-420, 0}}, "Locked? Play it once for a video!", 36,
               palette::soft);
      ui.button(hint, "Watch", Rect{{1, 0.5f}, {1, 0.5f}, {-170, 0}, {300, 84}}, "WATCH", m,
                "watch_video_for_unlock_lvl", {}, palette::green, pic::video);
    }
  }
}

void buildDayNight(MenuScene& s) {
  MenuUi& ui = s.ui;
  MenuManager* m = s.menu;
  Object* screen = ui.screen(s.canvas, "DayNight");
  m->day_night_panel = screen;
  Button* back = ui.titleBar(screen, "CHOOSE THE SKY", m, "day_night_back");
  (void)back;
  const struct {
    const char* name;
    std::string_view picture;
    const char* caption;
    int sky;
    Color color;
  } choices[2] = {{"Day", pic::sun, "DAY", 0, palette::orange}, {"Night", pic::moon, "NIGHT", 1, palette::purple}};
  for (int i = 0; i < 2; ++i) {
    Button* t = ui.tile(screen, choices[i].name, at(0.5f, 0.48f, 620, 620, i == 0 ? -360.0f : 360.0f, 0),
                        choices[i].picture, choices[i].caption, m, "select_day_and_night", OpArg(choices[i].sky),
                        choices[i].color);
    // The garage's own cameras take over from the tour.
    t->addAction(s.tour, "cancel_allinvoke");
  }
}

void buildGarage(MenuScene& s) {
  MenuUi& ui = s.ui;
  MenuManager* m = s.menu;
  MenuWorld& w = s.world;
  Object* store = ui.screen(s.canvas, "Store");
  m->Store = store;
  m->store_assets = w.storeAssets;
  m->camerasystem = w.rig;
  m->cameraSystemObj = w.rig;
  m->center_point = w.rigCenter;
  m->cameraCenterPointObj = w.rigCenter;
  w.storeAssets->setActive(false);

  // Drag on the car turns the stand; the garage camera's orbit pauses and
  // then follows the drag's direction.
  Object* dragArea = ui.base().node(store, "CarDrag", Rect{{0, 0}, {1, 1}, {0, 20}, {-600, -400}});
  auto* surface = dragArea->addComponent<DragSurface>();
  auto* garageDrag = dragArea->addComponent<My_Drag>();
  surface->onDrag.push_back({Ref<Component>(garageDrag), "OnDrag", {}});
  surface->onEndDrag.push_back({Ref<Component>(garageDrag), "OnEndDrag", {}});
  auto* turn = dragArea->addComponent<My_Cam_Hori_Movement>();
  turn->target = w.turntable;
  turn->rotationSpeed = 4;
  auto* raise = dragArea->addComponent<My_Cam_Vert_Movement>();
  raise->target = w.rigSystem->centers_points[0];
  raise->cameraBottomLimit = 0.4f;
  raise->cameraTopLimit = 2.2f;

  Button* back = ui.titleBar(store, "GARAGE", m, "store_back");
  back->addAction(w.rigSystem, "store_back");
  back->addAction(switcher(&back->object(), {w.rig, w.rigCenter}, {}), "apply");
  back->addAction(s.tour, "camera_transitions_start");

  Button* custom = ui.button(store, "Customize", Rect{{0, 0}, {0, 0}, {310, 110}, {480, 140}}, "CUSTOMIZE", m,
                             "Car_Customization", {}, palette::blue, pic::paint);
  m->custom_btn = &custom->object();
  // The customization view is seen through the menu camera: the garage
  // cameras make way while it lasts.
  custom->addAction(switcher(&custom->object(), {w.rig}, {}), "apply");
  Button* pick = ui.button(store, "SelectCar", Rect{{1, 0}, {1, 0}, {-310, 110}, {480, 140}}, "SELECT", m,
                           "after_car_selection", {}, palette::green, pic::play);
  (void)pick;

  // The garage's camera switches: orbit, side, front.
  const char* views[3] = {"OrbitView", "SideView", "FrontView"};
  for (int i = 0; i < 3; ++i)
    ui.iconButton(store, views[i], Rect{{1, 1}, {1, 1}, {-110, -240.0f - 140 * i}, {112, 112}}, pic::camera,
                  w.rigSystem, "all_camera_transitions", OpArg(i), palette::bar);
}

void buildCustomization(MenuScene& s) {
  MenuUi& ui = s.ui;
  MenuManager* m = s.menu;
  MenuWorld& w = s.world;
  // The drag surface of the customization camera, with its two movers. It
  // goes in before the screen so that the screen's panels, whose buttons
  // reach into the middle of it, take a press before the drag does.
  Object* dragArea = ui.base().node(s.canvas, "CustomizationDrag", Rect{{0, 0}, {1, 1}, {0, 0}, {-700, -300}});
  Object* panel = ui.screen(s.canvas, "Customization");
  m->costomization_panel = panel;
  m->Center_point = w.customPivot;
  m->Camera_ = w.menuCamera;
  Button* back = ui.titleBar(panel, "CUSTOMIZE", m, "back_Customization");
  back->addAction(s.pacing, "BacktoVehicle");
  back->addAction(switcher(&back->object(), {}, {w.rig}), "apply");

  auto* surface = dragArea->addComponent<DragSurface>();
  auto* drag = dragArea->addComponent<My_Drag1>();
  surface->onDrag.push_back({Ref<Component>(drag), "OnDrag", {}});
  surface->onEndDrag.push_back({Ref<Component>(drag), "OnEndDrag", {}});
  auto* turn = dragArea->addComponent<My_Cam_Hori_Movement1>();
  turn->target = w.customPivot;
  turn->rotationSpeed = 4;
  auto* raise = dragArea->addComponent<My_Cam_Vert_Movement1>();
  raise->target = w.customPivot;
  raise->cameraBottomLimit = 0.3f;
  raise->cameraTopLimit = 2.5f;
  m->drag = dragArea;
  dragArea->setActive(false);
}

}  // namespace

void buildPlayScreens(MenuScene& s) {
  buildModeSelection(s);
  buildSinglePlayerModes(s);
  buildModeIntro(s);
  buildLevelGrids(s);
  buildDayNight(s);
  buildGarage(s);
  buildCustomization(s);
}

}  // namespace content
