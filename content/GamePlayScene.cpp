// "GamePlay": one level run. The scene holds the run controller, the gameplay
// camera rig, the HUD and every panel and popup of the run, laid out as a
// phone game's landscape screens; the level, the environment and the cars
// come from templates at run time.
#include "Scripts/GameManager.h"
#include "Scripts/TimerTrack.h"
#include "Scripts/endcuntscne.h"
#include "Scripts/endcutscnecars.h"
#include "ads/popups/Fade.h"
#include "ads/popups/Rewdialogmanager.h"
#include "ads/popups/customscale.h"
#include "ads/popups/rotate.h"
#include "ads/popups/rotation.h"
#include "ads/popups/scaling.h"
#include "ads/popups/Skipbuttonhide.h"
#include "ads/popups/gamead_manager.h"
#include "Scripts/MenuManager.h"
#include "Scripts/PlayerCar.h"
#include "content/EffectTemplates.h"
#include "content/cars/CarCatalog.h"
#include "content/GamePlayContent.h"
#include "content/ObjectiveConfirm.h"
#include "content/RunGauges.h"
#include "content/environment/Sky.h"
#include "content/Scenes.h"
#include "content/ScreenLoggers.h"
#include "content/records/RecordScreens.h"
#include "content/UiBuilder.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Timeline.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"
#include "shell/PrefKeys.h"
#include "shell/Prefs.h"

namespace content {

using namespace sky;

namespace {

// Palette of the run's screens.
const Color kPanel{0.06f, 0.09f, 0.18f, 0.92f};
// The outcome panels and popups open with the rectangle banner ad, which
// sits bottom left (about 900 of the 1920 units): they stand to its right.
constexpr float kBesideRect = 0.735f;
// The outcome panels and popups come up with the rectangle banner and under
// the top banner: their boxes keep right of the one and below the other,
// drawn smaller where the room left is smaller than they are.
constexpr int kOutcomeBox = kAvoidRectBanner | kFitBelowTopBanner;
// Popups open over the outcome panels, whose text must not show through.
const Color kPopup{0.07f, 0.1f, 0.2f, 1};
const Color kShade{0, 0, 0, 0.55f};
const Color kGold{1, 0.8f, 0.15f, 1};
const Color kGreen{0.18f, 0.75f, 0.3f, 1};
const Color kRed{0.85f, 0.2f, 0.2f, 1};
const Color kBlue{0.15f, 0.45f, 0.9f, 1};
const Color kWhite{1, 1, 1, 1};

// The sounds of the run, by index (see GameManager): clip names of the
// synthesized sounds.
const char* const kSoundClips[] = {
    "intro_music", "checkpoint", "checkpoint_chime", "slowmo_1", "slowmo_2", "slowmo_3", "intro_wind",
    "click",       "landing",    "race_win",         "engine_loop", "end_music", "coin", "", "nitro", "crate_hit",
};

struct Scene {
  Engine& e;
  UiBuilder ui;
  GameManager* gm = nullptr;
  gamead_manager* ads = nullptr;
  Object* canvas = nullptr;
  RunGauges* gauges = nullptr;
  bool startCameraIntro = false;

  explicit Scene(Engine& engine) : e(engine), ui(engine) {}

  Button* gameButton(Object* parent, const std::string& name, const Rect& r, const std::string& caption,
                     const std::string& buttonName, Color color = kBlue) {
    Button* b = ui.button(parent, name, r, caption, gm, "allGamePlayButtonsClicks", OpArg(buttonName), color);
    return b;
  }
  Text* title(Object* parent, const std::string& text, Color color = kGold) {
    return ui.label(parent, "Title", at(0.5f, 0.84f, 1200, 120), text, 84, color);
  }
  // A caption on the left and its value on the right at height y of an
  // outcome panel: "<name>Caption" and "<name>"; returns the value.
  Text* valueRow(Object* box, const std::string& name, float y, const std::string& caption, const std::string& value,
                 float valueWidth = 200) {
    ui.label(box, name + "Caption", at(0.35f, y, 400, 70), caption, 44, kWhite);
    return ui.label(box, name, at(0.62f, y, valueWidth, 70), value, 52, kGold);
  }
  Object* modal(const std::string& name, Color shade = kShade) {
    Object* p = ui.panel(canvas, name, stretch(), shade);
    p->setActive(false);
    return p;
  }
};

// The driving gauges, in the room the controls and the ads leave: the
// speedometer with the nitro gauge at the bottom centre between the steering
// and the pedals, the progress line under the top banner, the race box under
// the pause and respawn buttons.
void buildGauges(Scene& s, Object* hud) {
  auto& ui = s.ui;
  const Color dark{0, 0, 0, 0.45f}, cyan{0.3f, 0.9f, 1, 1}, soft{0.75f, 0.8f, 0.9f, 1};
  auto* g = hud->addComponent<RunGauges>();
  Object* root = ui.node(hud, "Gauges", stretch());
  g->gauges = root;
  auto bar = [&](Object* parent, const std::string& name, const Rect& r, Color fill) {
    ui.panel(parent, name + "Track", r, dark, "bar");
    Image* f = ui.image(parent, name + "Fill", r, fill, "bar");
    f->fillMethod = FillMethod::Horizontal;
    f->fillAmount = 0;
    f->raycastTarget = false;
    return f;
  };

  Object* speedo = ui.panel(root, "Speedometer", at(0.5f, 0.0f, 420, 150, 0, 92), kPanel, "rounded");
  g->speedometer = speedo;
  g->speedText = ui.label(speedo, "Speed", at(0.38f, 0.66f, 220, 84), "0", 72, kWhite);
  ui.label(speedo, "Unit", at(0.77f, 0.62f, 130, 44), "KM/H", 30, soft);
  g->speedFill = bar(speedo, "SpeedBar", at(0.5f, 0.34f, 360, 14), kGold);
  Object* glow = ui.panel(speedo, "NitroGlow", at(0.6f, 0.14f, 282, 30), {0.3f, 0.9f, 1, 0.35f}, "bar");
  glow->setActive(false);
  g->nitroGlow = glow;
  ui.image(speedo, "NitroIcon", at(0.13f, 0.14f, 34, 34), cyan, "nitro");
  ui.label(speedo, "NitroCaption", at(0.27f, 0.14f, 100, 30), "NITRO", 22, cyan);
  g->nitroFill = bar(speedo, "NitroBar", at(0.66f, 0.14f, 230, 14), cyan);

  Object* progress = ui.node(root, "Progress", at(0.5f, 1.0f, 760, 64, 0, -205));
  g->progressBox = progress;
  Object* line = ui.node(progress, "Line", at(0.42f, 0.5f, 580, 12));
  g->progressFill = bar(line, "Travelled", stretch(), kGold);
  for (int i = 0; i < 12; ++i) {
    Object* tick = ui.panel(line, "Checkpoint" + std::to_string(i), at(0.0f, 0.5f, 10, 30), {1, 0.55f, 0.1f, 1}, "rounded");
    tick->setActive(false);
    g->checkpointMarks.push_back(tick);
  }
  ui.image(line, "Finish", at(1.0f, 0.5f, 40, 40, 14, 0), kWhite, "flag_finish");
  Object* marker = ui.panel(line, "Car", at(0.0f, 0.5f, 30, 30), kWhite, "circle");
  g->progressCar = marker;
  g->remainingText = ui.label(progress, "Remaining", at(0.93f, 0.5f, 120, 44), "0 M", 30, kWhite);

  // Under the pause and respawn buttons; where the top banner pushes that
  // row down (squarer screens), the box goes down under the row too: the
  // row's 124 units and the respawn counter standing out below it.
  Object* race = avoidAds(ui.panel(root, "RaceBox", at(1.0f, 1.0f, 300, 96, -170, -215), kPanel, "rounded"),
                          kAvoidTopBanner);
  race->getComponent<UiRect>()->belowBannerRoom = 124 + 40;
  race->setActive(false);
  g->raceBox = race;
  g->positionText = ui.label(race, "Position", at(0.3f, 0.5f, 140, 80), "1ST", 54, kGold);
  g->gapText = ui.label(race, "Gap", at(0.72f, 0.5f, 150, 56), "+0 M", 34, kWhite);
  s.gauges = g;
}

void buildHud(Scene& s) {
  auto& ui = s.ui;
  GameManager* gm = s.gm;
  Object* hud = ui.node(s.canvas, "HUD", stretch());
  hud->setActive(false);
  gm->gamePlayPanels[1] = hud;

  // The left column (level, lives, clocks) and the two buttons on the
  // right stand beside the top banner ad; where the banner is wider
  // (squarer screens) they move down below it, the column as a whole. The
  // column's corner is the screen's, so the positions inside are the
  // screen's too.
  Object* left = avoidAds(ui.node(hud, "LeftColumn", Rect{{0, 1}, {0, 1}, {192, -215}, {384, 430}}), kAvoidTopBanner);
  Object* levelBox = ui.panel(left, "LevelBox", at(0.0f, 1.0f, 360, 90, 200, -65), kPanel, "rounded");
  gm->freemodelvlgui = levelBox;
  ui.label(levelBox, "Caption", at(0.3f, 0.5f, 200, 60), "LEVEL", 36, kWhite);
  gm->levelnumber = ui.label(levelBox, "Number", at(0.75f, 0.5f, 140, 70), "1", 56, kGold);

  // Under the level box: the top centre belongs to the banner ad.
  Object* lives = ui.panel(left, "Lives", at(0.0f, 1.0f, 220, 80, 130, -165), kPanel, "rounded");
  gm->freemodelifegui = lives;
  ui.image(lives, "Heart", at(0.28f, 0.5f, 54, 54), kRed, "heart");
  gm->showLives = ui.label(lives, "Count", at(0.7f, 0.5f, 100, 60), "1", 48, kWhite);

  // The clocks stand in the left column too. The timed run's goes under
  // the lives; free mode hides the level box and the lives, and its clock
  // takes the level box's place.
  Object* timerBox = ui.panel(left, "TimerGUI", at(0.0f, 1.0f, 300, 100, 170, -265), kPanel, "rounded");
  timerBox->setActive(false);
  gm->timerGUI = timerBox;
  ui.image(timerBox, "Clock", at(0.2f, 0.5f, 60, 60), kWhite, "clock");
  gm->timer = ui.label(timerBox, "Time", at(0.62f, 0.5f, 200, 80), "0:00", 60, kWhite);

  Object* freeClock = ui.panel(left, "FreeRoamTimer", at(0.0f, 1.0f, 300, 100, 170, -65), kPanel, "rounded");
  freeClock->setActive(false);
  gm->timerObjForFreeRoam = freeClock;
  gm->freeRoam_timer_txt = ui.label(freeClock, "Time", at(0.5f, 0.5f, 260, 80), "0:00", 60, kWhite);
  gm->showCountDown = ui.label(hud, "LastSeconds", at(0.5f, 0.6f, 400, 300), "10", 240, kGold);
  gm->showCountDown->object().setActive(false);

  // 124 units: 48 px on a 844x390 phone.
  avoidAds(s.gameButton(hud, "PauseButton", at(1.0f, 1.0f, 124, 124, -90, -90), "II", "pausebtn", kPanel),
           kAvoidTopBanner);

  // Respawn with its counter of free uses and the ad badge once they are gone.
  Button* respawn = avoidAds(s.gameButton(hud, "RespawnButton", at(1.0f, 1.0f, 124, 124, -234, -90), "",
                                          "respawnbtnClick", kPanel),
                             kAvoidTopBanner);
  respawn->addAction(gm, "showInterstitialOnReset");
  ui.image(&respawn->object(), "Icon", at(0.5f, 0.5f, 80, 80), kWhite, "respawn");
  Object* counter = ui.panel(&respawn->object(), "Counter", at(1.0f, 0.0f, 56, 56, -8, 8), kGold, "circle");
  gm->respawn_text = counter;
  gm->respawn_count = ui.label(counter, "Text", stretch(), "2", 36, {0.1f, 0.1f, 0.1f, 1});
  Object* badge = ui.panel(&respawn->object(), "AdBadge", at(1.0f, 0.0f, 64, 40, -8, 8), kRed, "rounded");
  ui.label(badge, "Text", stretch(), "AD", 28, kWhite);
  badge->setActive(false);
  gm->respawn_ad = badge;

  // The HUD's ad countdown button.
  Button* adTimer = ui.button(hud, "AdTimerButton", at(1.0f, 0.5f, 150, 90, -110, 180), "", nullptr, "",
                              {}, {0.55f, 0.2f, 0.8f, 1});
  adTimer->object().setActive(false);
  s.ads->TimerButton = adTimer;
  s.ads->timerText = ui.label(&adTimer->object(), "Label", stretch(), "00:30", 40, kWhite);
  s.ads->timerAnimator = adTimer->object().addComponent<Animator>();
  adTimer->addAction(gm, "watch_video");

  buildGauges(s, hud);

  // Checkpoint flash and its caption, shown for a second by the car.
  Object* flash = ui.panel(s.canvas, "cameraflash", stretch(), {1, 1, 1, 0.35f});
  flash->setActive(false);
  Text* cp = ui.label(s.canvas, "checkpointtextshow", at(0.5f, 0.72f, 900, 110), "CHECKPOINT", 80, kGold);
  cp->object().setActive(false);
}

void buildPanels(Scene& s) {
  auto& ui = s.ui;
  GameManager* gm = s.gm;

  // [0] transition overlay while the car is placed.
  Object* transition = s.modal("TransitionPanel", {0.02f, 0.03f, 0.08f, 0.85f});
  ui.label(transition, "Text", at(0.5f, 0.5f, 1000, 100), "GET READY", 80, kWhite);
  gm->gamePlayPanels[0] = transition;

  // [2] intro overlay: the skip control.
  Object* intro = ui.node(s.canvas, "IntroPanel", stretch());
  Button* skip = s.gameButton(intro, "SkipButton", at(1.0f, 0.0f, 220, 90, -150, 90), "SKIP", "skipOnStartbtn",
                              kPanel);
  gm->skipbtn = skip;
  skip->object().addComponent<Skipbuttonhide>()->skipbutton = skip;
  gm->gamePlayPanels[2] = intro;
  // The skip control skips the helicopter drop; the objective flight has none.
  intro->setActive(s.startCameraIntro);

  // [3] pause.
  Object* pause = s.modal("PausePanel");
  // A column right of the rectangle banner the pause shows and below the
  // top banner, at every aspect; every control at least 124 units (48 px on
  // a 844x390 phone) on a side: the bottom row holds five.
  Object* box = avoidAds(ui.panel(pause, "Box", at(0.5f, 0.5f, 700, 800), kPanel, "rounded"),
                         kAvoidRectBanner | kFitBelowTopBanner);
  ui.label(box, "Title", at(0.5f, 0.9f, 640, 100), "PAUSED", 80, kGold);
  s.gameButton(box, "ResumeButton", at(0.5f, 0.73f, 480, 124), "RESUME", "resumebtn", kGreen);
  s.gameButton(box, "RestartButton", at(0.5f, 0.56f, 480, 124), "RESTART", "retartbtn", kBlue);
  s.gameButton(box, "HomeButton", at(0.5f, 0.39f, 480, 124), "HOME", "homebtn", kBlue);
  gm->sound_onbtn = &ui.button(box, "SoundOn", at(0.117f, 0.15f, 124, 124), "SND", gm, "sound_on")->object();
  gm->sound_offbtn =
      &ui.button(box, "SoundOff", at(0.117f, 0.15f, 124, 124), "MUTE", gm, "sound_off", {}, kRed)->object();
  // The HUD switch: the driving gauges shown (green) or hidden (grey).
  s.gauges->switchOn = &ui.button(box, "GaugesOn", at(0.883f, 0.15f, 124, 124), "HUD", s.gauges, "toggleGauges",
                                  {}, kGreen)->object();
  s.gauges->switchOff = &ui.button(box, "GaugesOff", at(0.883f, 0.15f, 124, 124), "HUD", s.gauges, "toggleGauges",
                                   {}, {0.35f, 0.37f, 0.42f, 1})->object();
  s.gauges->switchOff->setActive(false);
  const char* schemes[] = {"BUTTONS", "WHEEL", "TILT"};
  Ref<Object>* marks[] = {&gm->button_select, &gm->steering_select, &gm->tilt_select};
  for (int i = 0; i < 3; ++i) {
    Button* b = ui.button(box, std::string("Controls") + schemes[i], at(0.309f + 0.191f * i, 0.15f, 124, 124),
                          schemes[i], gm, "Set_controls", OpArg(i), kBlue);
    b->addAction(gm, "BtnClickSound");
    Object* mark = ui.panel(&b->object(), "Selected", at(0.5f, 0.0f, 130, 12, 0, -4), kGold, "rounded");
    *marks[i] = mark;
  }
  gm->gamePlayPanels[3] = pause;

  // [4] level complete.
  Object* win = s.modal("LevelCompletePanel");
  // Its title clears the top banner ad on a short phone screen.
  Object* wbox = avoidAds(ui.panel(win, "Box", at(kBesideRect, 0.5f, 980, 820, 0, -50), kPanel, "rounded"), kOutcomeBox);
  ui.label(wbox, "Title", at(0.5f, 0.9f, 1000, 110), "LEVEL COMPLETE", 76, kGold);
  gm->currentlvlnowin = s.valueRow(wbox, "Level", 0.74f, "LEVEL", "1");
  gm->levelscorewintext = s.valueRow(wbox, "Reward", 0.6f, "REWARD", "0");
  gm->totalscorewintext = s.valueRow(wbox, "Total", 0.46f, "TOTAL", "0", 300);
  gm->afterrewardtxt = ui.label(wbox, "RewardReceived", at(0.5f, 0.34f, 900, 60), "Reward received!", 40, kGreen);
  gm->afterrewardtxt->object().setActive(false);
  // Three buttons of 280 across the 980 box, 24 apart.
  Button* home = s.gameButton(wbox, "HomeButton", at(0.19f, 0.14f, 280, 110), "HOME", "homebtn", kBlue);
  Button* next = s.gameButton(wbox, "NextButton", at(0.5f, 0.14f, 280, 110), "NEXT", "nextbtn", kGreen);
  Button* twice = ui.button(wbox, "DoubleButton", at(0.81f, 0.14f, 280, 110), "x2 CASH", gm, "cashDouble", {},
                            {0.55f, 0.2f, 0.8f, 1});
  gm->winbuttons = {&home->object(), &next->object(), &twice->object()};
  next->object().addComponent<scaling>()->Main = win;
  gm->gamePlayPanels[4] = win;

  // [5] level failed.
  Object* fail = s.modal("LevelFailedPanel");
  Object* fbox = avoidAds(ui.panel(fail, "Box", at(kBesideRect, 0.5f, 980, 760), kPanel, "rounded"), kOutcomeBox);
  ui.label(fbox, "Title", at(0.5f, 0.88f, 1000, 110), "LEVEL FAILED", 76, kRed);
  gm->currentlvlnofail = s.valueRow(fbox, "Level", 0.68f, "LEVEL", "1");
  gm->totalscorefailtext = s.valueRow(fbox, "Total", 0.54f, "TOTAL", "0", 300);
  Button* fhome = s.gameButton(fbox, "HomeButton", at(0.19f, 0.16f, 280, 110), "HOME", "homebtn", kBlue);
  Button* retry = s.gameButton(fbox, "RetryButton", at(0.5f, 0.16f, 280, 110), "RETRY", "retartbtn", kGreen);
  // A level opened by a video is a one-off play: it cannot be skipped past.
  Button* skipLevel = ui.button(fbox, "SkipLevelButton", at(0.81f, 0.16f, 280, 110), "SKIP LEVEL", gm, "level_skip",
                                {}, {0.55f, 0.2f, 0.8f, 1});
  skipLevel->object().addComponent<Skipbuttonhide>()->skipbutton = skipLevel;
  gm->Failbuttons = {&fhome->object(), &retry->object()};
  gm->gamePlayPanels[5] = fail;

  // Objective bar across the bottom (the top banner ad holds the top): the
  // run's targets and the control that starts driving once the intro has
  // placed the car. It spans the screen's width, which is 1663 units at 4:3
  // and up to 2150 on a long phone: the title and PLAY keep their size at
  // the two ends, the goal and the three figures share the room between
  // (each its part of it, their texts shrinking where it is narrow).
  Object* objective = ui.panel(s.canvas, "ObjectiveBar", Rect{{0, 0}, {1, 0}, {0, 75}, {0, 150}}, kPanel);
  objective->setActive(false);
  constexpr float kLeft = 360, kRight = 290;  // canvas units the ends keep from the bar's edges
  auto middle = [&](float from, float to, float ay, float h) {
    return Rect{{from, ay}, {to, ay}, {kLeft - (kLeft + kRight) * (from + to) * 0.5f, 0}, {-(kLeft + kRight) * (to - from), h}};
  };
  ui.label(objective, "Title", at(0.0f, 0.5f, 300, 80, 190), "OBJECTIVE", 48, kGold);
  ui.label(objective, "Goal", middle(0.0f, 0.42f, 0.5f, 70), "Reach the finish line", 40, kWhite);
  ui.label(objective, "SpeedCaption", middle(0.42f, 0.64f, 0.68f, 50), "TOP SPEED", 30, kWhite);
  gm->speed = ui.label(objective, "Speed", middle(0.42f, 0.64f, 0.3f, 60), "0", 44, kGold);
  ui.label(objective, "TimeCaption", middle(0.64f, 0.82f, 0.68f, 50), "MINUTES", 30, kWhite);
  gm->time = ui.label(objective, "Time", middle(0.64f, 0.82f, 0.3f, 60), "0", 44, kGold);
  ui.label(objective, "LevelCaption", middle(0.82f, 1.0f, 0.68f, 50), "LEVEL", 30, kWhite);
  gm->levelnumbertxt = ui.label(objective, "Level", middle(0.82f, 1.0f, 0.3f, 60), "1", 44, kGold);
  Component* confirm = s.startCameraIntro ? objective->addComponent<ObjectiveConfirm>() : nullptr;
  ui.button(objective, "PlayButton", at(1.0f, 0.5f, 240, 110, -150), "PLAY", confirm ? confirm : static_cast<Component*>(gm),
            confirm ? "hideobjectivepanel" : "hideobjectivepanel_Onbutton", {}, kGreen);
  gm->objectivebarpanel = objective;

  // Bars shown between the event and the outcome screen.
  Object* winBar = ui.panel(s.canvas, "WinBar", at(0.5f, 0.62f, 1920, 180), {0.1f, 0.55f, 0.2f, 0.9f});
  // Their words stand where the outcome popup will, clear of the rectangle
  // banner that opens with it.
  ui.label(winBar, "Text", at(kBesideRect, 0.5f, 900, 180), "FINISHED!", 96, kWhite);
  winBar->setActive(false);
  gm->winbarpanel = winBar;
  Object* loseBar = ui.panel(s.canvas, "LoseBar", at(0.5f, 0.62f, 1920, 180), {0.6f, 0.1f, 0.1f, 0.9f});
  ui.label(loseBar, "Text", at(kBesideRect, 0.5f, 900, 180), "CRASHED!", 96, kWhite);
  loseBar->setActive(false);
  gm->losebarpanel = loseBar;

  gm->respawnpanel = s.modal("RespawnPanel");
  ui.label(gm->respawnpanel.get(), "Text", at(0.5f, 0.6f, 1000, 100), "RESPAWN?", 70, kWhite);
  s.gameButton(gm->respawnpanel.get(), "Ok", at(0.5f, 0.4f, 360, 110), "OK", "respawnpanelclick", kGreen);

  gm->fadeImg = s.modal("Fade", {0, 0, 0, 0.8f});
  gm->blurobject = ui.panel(s.canvas, "SpeedBlur", stretch(), {1, 1, 1, 0.25f}, "speed_lines");
  gm->blurobject->setActive(false);
  gm->EDINGPANEL = s.modal("EndingPanel", {0, 0, 0, 0.3f});

  Object* noVideo = ui.panel(s.canvas, "VideoNotAvailable", at(0.5f, 0.5f, 900, 200), kPanel, "rounded");
  ui.label(noVideo, "Text", stretch(), "No video available right now", 48, kWhite);
  noVideo->setActive(false);
  gm->video_not_available = noVideo;

  gm->showclassicUnlockPopUp = ui.label(s.canvas, "ClassicUnlocked", at(0.5f, 0.75f, 1400, 120),
                                        "Classic mode unlocked!", 64, kGold);
  gm->showclassicUnlockPopUp->object().setActive(false);
  gm->showtxtunlockmode = ui.label(win, "ModeUnlocked", at(0.5f, 0.06f, 1600, 80), "", 44, kGold);
  gm->showtxtunlockmode->object().setActive(false);
}

void buildPopups(Scene& s) {
  auto& ui = s.ui;
  gamead_manager* ads = s.ads;

  Object* fail = s.modal("Panel_PopupFail");
  Object* box = avoidAds(ui.panel(fail, "Box", at(kBesideRect, 0.5f, 980, 700), kPopup, "rounded"), kOutcomeBox);
  ui.label(box, "Title", at(0.5f, 0.86f, 900, 100), "CONTINUE?", 76, kGold);
  ui.image(box, "Car", at(0.5f, 0.58f, 360, 240), kWhite, "revive");
  Button* revive = ui.button(box, "ReviveButton", at(0.5f, 0.3f, 480, 124), "REVIVE", ads, "ButtonRevive", {}, kGreen);
  Image* reviveIcon = ui.image(&revive->object(), "Video", at(0.12f, 0.5f, 60, 60), kWhite, "video");
  // The offer draws the eye each time the popup opens.
  revive->object().addComponent<Fade>()->Main = fail;
  reviveIcon->object().addComponent<rotate>()->Main = fail;
  Button* no = ui.button(box, "NoThanks", at(0.5f, 0.1f, 360, 124), "No thanks", ads, "ButtonNoThanksFail", {},
                         {0.3f, 0.3f, 0.35f, 1});
  ads->Panel_PopupFail = fail;
  ads->FailpopupMissButton = &no->object();
  ads->FailpopupReviveButton = &revive->object();

  Object* win = s.modal("Panel_PopupLevelComplete");
  Object* wbox = avoidAds(ui.panel(win, "Box", at(kBesideRect, 0.5f, 980, 760), kPopup, "rounded"), kOutcomeBox);
  ui.label(wbox, "Title", at(0.5f, 0.88f, 1000, 100), "NEW CAR FOR YOU!", 70, kGold);
  // The showcase: cars 2 to 10, each its picture, name and stat bars.
  for (int i = 0; i < 9; ++i) {
    const int number = i + 2;
    Object* car = ui.node(wbox, "ShowcaseCar" + std::to_string(number), at(0.5f, 0.56f, 900, 320));
    // The offered car's own picture beside its name.
    ui.image(car, "Picture", at(0.22f, 0.5f, 360, 220), kWhite, "car_" + std::to_string(number));
    ui.label(car, "Name", at(0.72f, 0.85f, 460, 60), playerCar(number).name, 44, kWhite);
    ui.image(car, "Stats", at(0.72f, 0.38f, 420, 200), kWhite, "carstats" + std::to_string(number));
    car->setActive(false);
    ads->carsArr.push_back(car);
  }
  Button* take = ui.button(wbox, "GetCarButton", at(0.5f, 0.26f, 480, 124), "GET IT", ads, "ButtonBuyCompletePopup",
                           {}, kGreen);
  Image* takeIcon = ui.image(&take->object(), "Video", at(0.12f, 0.5f, 60, 60), kWhite, "video");
  auto* pulse = take->object().addComponent<customscale>();
  pulse->Main = win;
  pulse->duration = 1.2f;
  takeIcon->object().addComponent<rotation>()->Main = win;
  Button* miss = ui.button(wbox, "NoThanks", at(0.5f, 0.09f, 360, 124), "No thanks", ads, "ButtonNoThanksWin", {},
                           {0.3f, 0.3f, 0.35f, 1});
  ads->Panel_PopupLevelComplete = win;
  ads->PremiumpopupMissButton = &miss->object();

  // The reward toast.
  Object* toastCanvas = ui.node(s.canvas, "RewardCanvas", stretch());
  Object* toast = ui.panel(toastCanvas, "Toast", at(0.5f, 0.2f, 1000, 140), {0.05f, 0.05f, 0.05f, 0.9f}, "rounded");
  auto* rd = s.e.createObject("Rewdialogmanager")->addComponent<Rewdialogmanager>();
  rd->dialogText = ui.label(toast, "Text", stretch(), "", 48, kWhite);
  rd->rewardCanvas = toastCanvas;
  toastCanvas->setActive(false);
}

void buildWorld(Scene& s) {
  GameManager* gm = s.gm;
  // Sounds.
  Object* sounds = s.e.createObject("Sounds");
  for (const char* clip : kSoundClips) {
    Object* o = s.e.createObject(std::string("Sound_") + (*clip ? clip : "unused"), sounds);
    auto* a = o->addComponent<AudioSource>();
    a->clip = clip;
    a->loop = std::string(clip) == "engine_loop";
    gm->allsounds.push_back(a);
  }
  // Level-wide run clock.
  s.e.createObject("TimerTrack")->addComponent<TimerTrack>();

  const int mode = MenuManager::singleModeIntValue;
  const int level = prefs::getInt(mode == 3 ? keys::CurrentLvlTimer : keys::CurrentLvl);
  const bool startCameraIntro = s.startCameraIntro = usesStartCameraIntro(mode, level);
  buildGamePlayCameraRig(s.e, *gm, startCameraIntro);
  if (startCameraIntro) buildIntroRig(s.e, *gm);
  else buildObjectiveCutscene(s.e, *gm);
  buildEndCutscene(s.e, *gm);
  buildFreeModeHelicopter(s.e, *gm);
  buildSunFlare(s.e);
  gm->skyboxes = skyboxes();
  gm->timecounter = timerLevelLimits();
  gm->timecounter_freeroam = kFreeRoamSeconds;
  gm->waterSplashesF = content::kWaterSplashPath;
  gm->crackshammer = content::kHammerCracksPath;
  gm->smokehammer = content::kHammerSmokePath;
  gm->fireworkfinish = content::kFireworksPath;
  content::prewarmEffects(s.e);
}

}  // namespace

void buildGamePlayScene(Engine& engine) {
  Scene s(engine);
  Object* manager = engine.createObject("GameManager");
  s.gm = manager->addComponent<GameManager>();
  s.gm->gamePlayPanels.resize(6);
  s.ads = engine.createObject("gamead_manager")->addComponent<gamead_manager>();
  s.canvas = s.ui.canvas("Canvas");

  buildWorld(s);
  // The driving controls and the camera's drag surface are drawn first, so
  // every panel and popup lies over them (and takes the presses there).
  buildDrivingControls(engine, *s.gm, s.canvas);
  buildHud(s);
  buildPanels(s);
  buildPopups(s);
  buildRecordScreens(engine, *s.gm, *s.ads, s.canvas);
  s.gm->loading_panel = buildLoadingPanel(engine, s.canvas, false);
  placeRunScreenLoggers(*s.gm, *s.ads);
}

}  // namespace content
