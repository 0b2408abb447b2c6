// The main panel of "MainMenu" and the side panels it opens: settings, the
// exit dialog with its promoted games, privacy, achievements, the coins
// panel, the locked-mode and not-enough-coins messages, the reward toast and
// the ad loading overlay.
#include <string>

#include "Scripts/MenuManager.h"
#include "Scripts/MenuSettings.h"
#include "Scripts/ShareAppLink.h"
#include "ads/popups/Loading_for_ads.h"
#include "ads/popups/Rewdialogmanager.h"
#include "ads/popups/crossx.h"
#include "content/menu/MenuPictures.h"
#include "content/menu/MenuScene.h"
#include "content/menu/PanelSwitch.h"
#include "options/GameOptions.h"

namespace content {

using namespace sky;
namespace pic = menuPictures;

namespace {

// The line breaks are set by hand for the label in `buildPrivacy`, so a longer text must still fit
// the 1200 by 440 units left for it there.
const std::string kPrivacyText =
    "We keep your progress, settings and profile on this device only.\n"
    "Ads and anonymous game statistics help us keep Sky Stunt free;\n"
    "the ad partner may use a device identifier to choose ads.\n"
    "You can change your ad choices at any time in the system settings.";

// Widgets that change later are handed to the menu manager as they are built; buttons reach it by
// operation name instead. `s.menu` must be set beforehand, since it is written to without a check.
void buildMainPanel(MenuScene& s) {
  MenuUi& ui = s.ui;
  MenuManager* m = s.menu;
  Object* main = ui.screen(s.canvas, "MainPanel", true);
  m->menu = main;

  // Profile chip, top left: avatar, flag and name; opens the profile. The
  // chips keep clear of the top centre (x 480..1440 at 16:9), the banner
  // ad's place; on squarer screens, where the banner is wider, they move
  // down below it.
  Button* chip = avoidAds(ui.button(main, "ProfileChip", Rect{{0, 1}, {0, 1}, {258, -90}, {436, 140}}, "", m,
                                    "edit_profile", {}, palette::bar),
                          kAvoidTopBanner);
  // The chip's parts are its children and are placed from its left edge, so they follow when the
  // chip is moved clear of the banner. Ring and avatar share the centre (75, 0): 124 against 108
  // units leaves 8 units of gold all round.
  Object* c = &chip->object();
  ui.image(c, "Ring", Rect{{0, 0.5f}, {0, 0.5f}, {75, 0}, {124, 124}}, pic::ring, palette::gold);
  // Picture 0 and an empty name are starting values; the three handles kept here are what later
  // code changes to show the player's own profile.
  m->Avatar = ui.image(c, "Avatar", Rect{{0, 0.5f}, {0, 0.5f}, {75, 0}, {108, 108}}, pic::avatar(0));
  m->Flag = ui.image(c, "Flag", Rect{{0, 0.5f}, {0, 0.5f}, {190, 22}, {78, 52}}, pic::flag(0));
  m->NamePlayer = ui.label(c, "Name", Rect{{0, 0.5f}, {0, 0.5f}, {335, 22}, {180, 60}}, "", 34, palette::white,
                           TextAlign::Left);
  ui.label(c, "Edit", Rect{{0, 0.5f}, {0, 0.5f}, {330, -34}, {190, 44}}, "EDIT PROFILE", 24, palette::gold,
           TextAlign::Left);

  // Coins chip and settings, top right.
  // The "+" is a finger's size on a phone (124 units are 48 px at 844x390);
  // the balance has the room between the coin and it.
  Object* cash = avoidAds(ui.panel(main, "CashChip", Rect{{1, 1}, {1, 1}, {-382, -90}, {380, 130}}, pic::bar, palette::bar),
                          kAvoidTopBanner);
  ui.image(cash, "Coin", Rect{{0, 0.5f}, {0, 0.5f}, {50, 0}, {76, 76}}, pic::coin);
  // Stretched over the chip less 235 units: 380 - 235 = 145 wide, centred at 190 - 22.5 = 167.5,
  // so it runs from 95 to 240. The coin ends at 88 and the plus button starts at 252, which leaves
  // little room to widen any of the three. `TotalCash` is a list, so this label is appended, not
  // assigned.
  m->TotalCash.push_back(ui.label(cash, "Amount", Rect{{0, 0}, {1, 1}, {-22.5f, 0}, {-235, 0}}, "0", 46, palette::gold));
  ui.iconButton(cash, "More", Rect{{1, 0.5f}, {1, 0.5f}, {-66, 0}, {124, 124}}, pic::plus, m, "open_cash_panel", {},
                palette::green);
  ui.iconButton(main, "Settings", Rect{{1, 1}, {1, 1}, {-120, -90}, {124, 124}}, pic::settings, m, "setting", {},
                palette::blue);

  // Below the chips' row even where they move down under the banner.
  ui.image(main, "Logo", at(0.5f, 0.62f, 620, 230), pic::logo)->raycastTarget = false;

  Button* play = ui.button(main, "Play", at(0.5f, 0.2f, 600, 180), "PLAY", m, "playGame", {}, palette::orange, pic::play);
  (void)play;

  // Side buttons: left column and right column, each an icon with a caption.
  struct Side {
    const char* name;
    std::string_view icon;
    const char* caption;
    // The component that receives `op`. It travels with each entry because Share calls `s.share`
    // while the other five buttons call the menu manager.
    Component* target;
    const char* op;
    // Stays empty for operations that take no argument; Rate passes its address here.
    OpArg arg;
    Color color;
  };
  // Entries run from top to bottom. Each array must hold exactly three, because `column` receives
  // a bare pointer and counts to 3 itself.
  const Side left[] = {
      {"Achievements", pic::trophy, "AWARDS", m, "achievement_open", {}, palette::purple},
      {"Privacy", pic::privacy, "PRIVACY", m, "privacyOpen", {}, palette::blue},
      {"Share", pic::share, "SHARE", s.share, "shareText", {}, palette::green},
  };
  const Side right[] = {
      {"Rate", pic::rate, "RATE US", m, "all_linksClick", OpArg(std::string(menuSettings::rateUrl)), palette::gold},
      {"MoreGames", pic::moreGames, "MORE GAMES", m, "Opencrossad", {}, palette::blue},
      {"Exit", pic::exit, "EXIT", m, "exit_press", {}, palette::red},
  };
  // `ax` picks the screen edge (0 left, 1 right) and `dx` moves the buttons inward from it, so it
  // is positive on the left and negative on the right.
  auto column = [&](const Side* sides, float ax, float dx) {
    for (int i = 0; i < 3; ++i) {
      const Side& d = sides[i];
      // Gives heights of 0.62, 0.42 and 0.22 of the panel. As fractions they spread with the
      // screen, while the 130 unit button size stays fixed.
      const float y = 0.62f - 0.2f * static_cast<float>(i);
      Button* b = ui.iconButton(main, d.name, Rect{{ax, y}, {ax, y}, {dx, 20}, {130, 130}}, d.icon, d.target, d.op,
                                d.arg, d.color);
      // A child of the button, centred 28 units below its bottom edge: 44 units of height put it
      // between 6 and 50 units under the icon.
      ui.label(&b->object(), "Caption", Rect{{0.5f, 0}, {0.5f, 0}, {0, -28}, {260, 44}}, d.caption, 30, palette::white);
      // Exit carries a second action, added after `exit_press`. The name is wrapped in a
      // `string_view` so that characters are compared; two plain `const char*` would compare
      // addresses.
      if (std::string_view(d.name) == "Exit") b->addAction(m, "Set_btns_repeatedly");
    }
  };
  column(left, 0, 130);
  column(right, 1, -130);
}

// The window takes its width and sideways offset from the rectangle banner's constants, as the
// exit dialog does, so that both leave the banner its place.
void buildSettings(MenuScene& s) {
  MenuUi& ui = s.ui;
  MenuManager* m = s.menu;
  Object* screen = ui.dimmed(s.canvas, "Settings");
  m->settings = screen;
  Object* w = ui.window(screen, "Window", besideRectBannerWidth, 840, "SETTINGS", besideRectBanner);
  ui.iconButton(w, "Close", Rect{{1, 1}, {1, 1}, {-30, -30}, {140, 140}}, pic::close, m, "setting_cross", {},
                palette::red);

  // Rows here are measured down from the window's top edge. The sound buttons cover 125 to 245 and
  // the graphics button 250 to 374, so a taller button in either row would overlap the other.
  ui.label(w, "SoundLabel", Rect{{0, 1}, {0, 1}, {230, -185}, {360, 80}}, "SOUND", 50, palette::soft, TextAlign::Left);
  // ON and OFF occupy the same rectangle, and the manager holds a handle on each object, so one
  // can replace the other in place.
  m->sound_onbtn = &ui.button(w, "SoundOn", Rect{{0, 1}, {0, 1}, {680, -185}, {360, 120}}, "ON", m, "sound_on", {},
                              palette::green, pic::soundOn)
                        ->object();
  m->sound_offbtn = &ui.button(w, "SoundOff", Rect{{0, 1}, {0, 1}, {680, -185}, {360, 120}}, "OFF", m, "sound_off",
                               {}, palette::red, pic::soundOff)
                         ->object();

  // GRAPHICS: the preset in force; the button opens the Graphics panel.
  buildGraphicsOptions(s, screen, w);
  ui.label(w, "GraphicsLabel", Rect{{0, 1}, {0, 1}, {230, -312}, {360, 80}}, "GRAPHICS", 50, palette::soft,
           TextAlign::Left);
  // The graphics button is built with an empty caption, and its text component is handed to this
  // `GameOptions`, which shows the preset there.
  auto* shown = w->addComponent<GameOptions>();
  // `PanelSwitch` is looked up on the window and not added in this function, so it must already be
  // there: keep this after the calls above. The search through the button's children finds the
  // caption's text.
  shown->graphicsText = ui.button(w, "Graphics", Rect{{0, 1}, {0, 1}, {710, -312}, {420, 124}}, "", w->getComponent<PanelSwitch>(),
                                  "apply", {}, palette::blue)
                            ->object()
                            .getComponentInChildren<Text>(true);

  // The control schemes' tiles name themselves; the row above them holds
  // the ghost choice (content/records).
  struct Scheme {
    const char* name;
    std::string_view icon;
    const char* caption;
    // A pointer to a member of the manager, which lets one loop fill three differently named
    // handles.
    Ref<Object> MenuManager::*mark;
  };
  // The position in this list is the number passed to `Set_controls`: 0 for buttons, 1 for
  // steering, 2 for tilt. Reordering the entries changes what each tile selects.
  const Scheme schemes[] = {{"Buttons", pic::controlsButtons, "BUTTONS", &MenuManager::button_select},
                            {"Steering", pic::controlsWheel, "STEERING", &MenuManager::steering_select},
                            {"Tilt", pic::controlsTilt, "TILT", &MenuManager::tilt_select}};
  for (int i = 0; i < 3; ++i) {
    // Centres fall at -305, 0 and 305, which leaves 25 units between tiles 280 wide. In the 840
    // unit window the tiles cover 512 to 692 from the top, so the row above them has the 138 units
    // from 374 to 512.
    Button* t = ui.tile(w, schemes[i].name, Rect{{0.5f, 0.5f}, {0.5f, 0.5f}, {-305.0f + 305 * i, -182}, {280, 180}},
                        schemes[i].icon, schemes[i].caption, m, "Set_controls", OpArg(i), palette::tile);
    Object* mark = &ui.image(&t->object(), "Selected", Rect{{1, 1}, {1, 1}, {-24, -24}, {64, 64}}, pic::check,
                             palette::green)
                        ->object();
    // Buttons is marked at first; the stored handles let the mark move when another scheme is
    // chosen.
    mark->setActive(i == 0);
    m->*schemes[i].mark = mark;
  }
  // The two links reach 134 units up from the bottom edge, 14 units short of the tiles, and stand
  // 30 units apart.
  ui.button(w, "PrivacyLink", Rect{{0.5f, 0}, {0.5f, 0}, {-225, 72}, {420, 124}}, "PRIVACY", m,
            "all_linksClick", OpArg(std::string(menuSettings::privacyPolicyUrl)), palette::blue, pic::privacy);
  ui.button(w, "RateLink", Rect{{0.5f, 0}, {0.5f, 0}, {225, 72}, {420, 124}}, "RATE US", m, "all_linksClick",
            OpArg(std::string(menuSettings::rateUrl)), palette::gold, pic::rate);
}

// The promoted games are offered between the question and the two answers, and all buttons report
// to the menu manager.
void buildExit(MenuScene& s) {
  MenuUi& ui = s.ui;
  MenuManager* m = s.menu;
  Object* screen = ui.dimmed(s.canvas, "ExitPanel");
  m->exit_panel = screen;
  Object* w = ui.window(screen, "Window", besideRectBannerWidth, 820, "EXIT GAME", besideRectBanner);
  ui.label(w, "Question", Rect{{0.5f, 1}, {0.5f, 1}, {0, -180}, {900, 70}}, "Leave Sky Stunt? Try one of our games!",
           40, palette::white);
  Object* promos = ui.base().node(w, "Promotions", at(0.5f, 0.5f, 560, 380, 0, 0));
  // The tiles lie on top of one another, each filling the same area, and only the first starts
  // visible. They enter the manager's list in the order of `promotedGames`, so an index means the
  // same game in both. With no promoted games the area stays empty.
  for (std::size_t i = 0; i < menuSettings::promotedGames.size(); ++i) {
    const auto& g = menuSettings::promotedGames[i];
    Button* b = ui.tile(promos, "Promo" + std::to_string(i), stretch(), g.picture, std::string(g.title), m,
                        "all_linksClick", OpArg(std::string(g.url)), palette::tile);
    b->object().setActive(i == 0);
    m->purmotion_btnsexit.push_back(&b->object());
  }
  ui.button(w, "Yes", Rect{{0.5f, 0}, {0.5f, 0}, {-225, 100}, {380, 130}}, "YES", m, "yes", {}, palette::red);
  ui.button(w, "No", Rect{{0.5f, 0}, {0.5f, 0}, {225, 100}, {380, 130}}, "NO", m, "no", {}, palette::green);
}

// Both the close button and ACCEPT report to the manager, but through separate operations, so
// closing and accepting can be told apart.
void buildPrivacy(MenuScene& s) {
  MenuUi& ui = s.ui;
  MenuManager* m = s.menu;
  Object* screen = ui.dimmed(s.canvas, "PrivacyPanel");
  m->privacy_panel = screen;
  Object* w = ui.window(screen, "Window", 1360, 860, "PRIVACY POLICY");
  ui.iconButton(w, "Close", Rect{{1, 1}, {1, 1}, {-30, -30}, {140, 140}}, pic::close, m, "cancel_privacy", {},
                palette::red);
  // The window is 1360 by 860, so the text gets 1200 by 440. Raised by 40, it spans 250 to 690
  // from the bottom and stays 80 units above the buttons, whose tops are at 170.
  ui.label(w, "Text", Rect{{0, 0}, {1, 1}, {0, 40}, {-160, -420}}, kPrivacyText, 38, palette::soft);
  ui.button(w, "ReadMore", Rect{{0.5f, 0}, {0.5f, 0}, {-300, 110}, {520, 120}}, "READ FULL POLICY", m,
            "all_linksClick", OpArg(std::string(menuSettings::privacyPolicyUrl)), palette::blue, pic::info);
  // Unlike its neighbour, this button is kept in the manager, so it can be shown or hidden without
  // touching the rest of the panel.
  m->accept_button = &ui.button(w, "Accept", Rect{{0.5f, 0}, {0.5f, 0}, {300, 110}, {520, 120}}, "ACCEPT", m,
                                "accept_privacy", {}, palette::green, pic::check)
                          ->object();
}

void buildAchievements(MenuScene& s) {
  MenuUi& ui = s.ui;
  MenuManager* m = s.menu;
  Object* screen = ui.dimmed(s.canvas, "AchievementsPanel");
  m->Achievements_panel = screen;
  Object* w = ui.window(screen, "Window", 1400, 900, "AWARDS");
  ui.iconButton(w, "Close", Rect{{1, 1}, {1, 1}, {-30, -30}, {140, 140}}, pic::close, m, "exit_achievement", {},
                palette::red);
  // Each pair is the award's name and its goal. These are display text only: no condition is
  // tested here, so a changed goal must be changed where it is decided as well.
  const char* rows[][2] = {{"FIRST FLIGHT", "Finish classic level 1"},
                           {"SKY ROOKIE", "Finish 10 classic levels"},
                           {"AGAINST THE CLOCK", "Finish 5 challenging levels"},
                           {"RIVAL BEATER", "Win a race against a computer car"},
                           {"COLLECTOR", "Own three cars"}};
  // The count must match the table above. Rows step by 128 units and are 112 high, leaving gaps of
  // 16; the fifth is centred 712 below the top and ends at 768 of 900. A sixth would end at 896,
  // so the window would have to grow.
  for (int i = 0; i < 5; ++i) {
    Object* row = ui.panel(w, "Row" + std::to_string(i), Rect{{0.5f, 1}, {0.5f, 1}, {0, -200.0f - 128 * i}, {1240, 112}},
                           pic::rounded, palette::tile);
    ui.image(row, "Icon", Rect{{0, 0.5f}, {0, 0.5f}, {70, 0}, {88, 88}}, pic::trophy, palette::gold);
    ui.label(row, "Name", Rect{{0, 0.5f}, {0, 0.5f}, {420, 18}, {560, 54}}, rows[i][0], 40, palette::white,
             TextAlign::Left);
    ui.label(row, "Goal", Rect{{0, 0.5f}, {0, 0.5f}, {420, -24}, {560, 40}}, rows[i][1], 30, palette::soft,
             TextAlign::Left);
    ui.image(row, "Lock", Rect{{1, 0.5f}, {1, 0.5f}, {-70, 0}, {70, 70}}, pic::lock, palette::soft);
  }
}

void buildCashPanel(MenuScene& s) {
  MenuUi& ui = s.ui;
  MenuManager* m = s.menu;
  // Over whatever screen is open, the garage's too.
  Object* screen = ui.dimmed(s.overlayCanvas, "CashPanel");
  m->cash_panel = screen;
  Object* w = ui.window(screen, "Window", 1160, 800, "GET COINS");
  Object* tab = ui.base().node(w, "CoinsTab", Rect{{0.5f, 1}, {0.5f, 1}, {0, -180}, {420, 90}});
  // Two backgrounds fill the same tab, one for each state, and the manager holds both. The caption
  // is a separate child, so it serves either one.
  m->coins_unselect = ui.panel(tab, "Unselected", stretch(), pic::rounded, palette::tile);
  m->coins_select = ui.panel(tab, "Selected", stretch(), pic::rounded, palette::orange);
  ui.label(tab, "Caption", stretch(), "COINS", 44, palette::white);

  Object* offer = ui.panel(w, "VideoOffer", at(0.5f, 0.45f, 900, 330), pic::rounded, palette::tile);
  ui.image(offer, "Coins", Rect{{0, 0.5f}, {0, 0.5f}, {150, 0}, {200, 200}}, pic::gift);
  // Only a caption: the amount paid is not set here, so the two must be kept in step.
  ui.label(offer, "Amount", Rect{{0, 0.5f}, {0, 0.5f}, {520, 70}, {520, 90}}, "+100 COINS", 64, palette::gold);
  ui.button(offer, "Watch", Rect{{0, 0.5f}, {0, 0.5f}, {560, -70}, {540, 120}}, "WATCH VIDEO", m, "watch_video", {},
            palette::green, pic::video);

  // Starts hidden and is shown through the manager's handle. It covers 60 to 160 units from the
  // bottom, while the offer begins at 360 - 165 = 195, so the two can show together.
  m->video_not_available = ui.panel(w, "VideoNotAvailable", Rect{{0.5f, 0}, {0.5f, 0}, {0, 110}, {900, 100}},
                                    pic::rounded, palette::red);
  ui.label(m->video_not_available.get(), "Text", stretch(), "No video right now. Please try again later.", 36);
  m->video_not_available->setActive(false);

  // The close control appears a few seconds after the panel opens.
  Button* cross = ui.iconButton(w, "Close", Rect{{1, 1}, {1, 1}, {-30, -30}, {140, 140}}, pic::close, m,
                                "close_cash_panel", {}, palette::red);
  // Hidden at first, with its object handed to `crossx` on the window, which can then bring it up.
  // Starting it visible would defeat the delay.
  cross->object().setActive(false);
  w->addComponent<crossx>()->crossbtn = &cross->object();
}

// Builds a one-button message and returns its screen, which the caller must store to show or hide
// it later. `target` and `op` say what the button does, and `dx` shifts the window sideways: 0
// keeps it centred. The text area is 260 units high and ends 30 above the button, so long messages
// need their own line breaks.
Object* message(MenuScene& s, const std::string& name, const std::string& title, const std::string& text,
                const std::string& button, Component* target, const std::string& op, float dx) {
  MenuUi& ui = s.ui;
  // Over every screen (the garage's and the mode choice's are built later).
  Object* screen = ui.dimmed(s.overlayCanvas, name);
  Object* w = ui.window(screen, "Window", 960, 560, title, dx);
  ui.label(w, "Text", Rect{{0, 0}, {1, 1}, {0, 40}, {-120, -300}}, text, 42, palette::soft);
  ui.button(w, "Ok", Rect{{0.5f, 0}, {0.5f, 0}, {0, 100}, {440, 120}}, button, target, op, {}, palette::green);
  return screen;
}

// The two locked-mode messages come with the rectangle banner.
void buildMessages(MenuScene& s) {
  MenuManager* m = s.menu;
  // This button leads on to the coins panel, whereas the two locked-mode messages have buttons
  // that only dismiss them.
  m->notEnoughCash = message(s, "NotEnoughCash", "NOT ENOUGH COINS",
                             "Win levels or watch a video\nto earn more coins.", "GET COINS", m, "open_cash_panel", 0);
  // The level numbers in these two messages are plain text, not read from the unlock rule, so they
  // must be changed together with it.
  m->multiplayerclickmsg = message(s, "MultiplayerLocked", "LOCKED",
                                   "Finish classic level 20\nor challenging level 5\nto race a rival.", "OK", m,
                                   "hideMultipLayerMsg", besideRectBanner);
  m->challengingclickmsg = message(s, "ChallengingLocked", "LOCKED",
                                   "Finish classic level 10 to unlock\nthe challenging mode.", "OK", m,
                                   "hidechallengingMsg", besideRectBanner);
}

void buildOverlayAndToast(MenuScene& s) {
  MenuUi& ui = s.ui;
  // The ad loading overlay: a short bar while an ad may show.
  Object* overlay = ui.dimmed(s.overlayCanvas, "LoadingForAds");
  Object* card = avoidAds(ui.panel(overlay, "Card", at(0.5f, 0.5f, 860, 300, besideRectBanner), pic::panel),
                          kAvoidRectBanner);
  ui.label(card, "Text", Rect{{0, 1}, {1, 1}, {0, -100}, {0, 90}}, "LOADING...", 60, palette::white);
  ui.image(card, "BarBack", at(0.5f, 0.32f, 740, 48), pic::bar, palette::ink);
  // Lies inside the dark bar with a margin of 10 units at the ends and 7 above and below.
  Image* bar = ui.image(card, "Bar", at(0.5f, 0.32f, 720, 34), pic::bar, palette::green);
  // The fill grows sideways from 0, empty, to 1, full. `Loading_for_ads` receives the image and
  // drives that amount, so no resizing is needed.
  bar->fillMethod = FillMethod::Horizontal;
  bar->fillAmount = 0;
  overlay->addComponent<Loading_for_ads>()->loadbar = bar;
  s.menu->loading_for_ads = overlay;

  // The reward toast.
  Object* toastRoot = ui.base().node(s.overlayCanvas, "RewardToast", stretch());
  // Between the logo and PLAY: the toast must not lie on a control.
  Object* box = ui.panel(toastRoot, "Toast", at(0.5f, 0.42f, 1100, 130), pic::rounded, {0.04f, 0.06f, 0.12f, 0.92f});
  ui.image(box, "Coin", Rect{{0, 0.5f}, {0, 0.5f}, {90, 0}, {100, 100}}, pic::coin);
  // Runs from 160 to 1060 within the 1100 unit box, clear of the coin, which ends at 140.
  Text* text = ui.label(box, "Text", Rect{{0, 0}, {1, 1}, {60, 0}, {-200, 0}}, "", 48, palette::gold);
  // The component sits on the root, which stays active, and switches only the inner box, hidden
  // below. It is also published as `s.toast`, so code that runs later can reach it through the
  // scene.
  s.toast = toastRoot->addComponent<Rewdialogmanager>();
  s.toast->dialogText = text;
  s.toast->rewardCanvas = box;
  box->setActive(false);
}

}  // namespace

// Needs the scene's canvases, menu manager and share component in place. No step reads a handle
// set by another, but the order still counts on the shared overlay canvas: coins panel, messages,
// loading overlay and toast are added in that sequence, which keeps the last two after the panels
// they may have to cover.
void buildMainScreens(MenuScene& s) {
  buildMainPanel(s);
  buildSettings(s);
  buildExit(s);
  buildPrivacy(s);
  buildAchievements(s);
  buildCashPanel(s);
  buildMessages(s);
  buildOverlayAndToast(s);
}

}  // namespace content
