// The Graphics panel of "MainMenu", opened from the GRAPHICS row of
// Settings: the graphics preset, the frame rate, the battery saver,
// vibration and the tilt's neutral zone, one row each. Each button shows
// the value in force and goes to the next one when pressed (GameOptions).
#include <string>

#include "content/menu/MenuPictures.h"
#include "content/menu/MenuScene.h"
#include "content/menu/PanelSwitch.h"
#include "options/GameOptions.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace content {

namespace pic = menuPictures;

namespace {

sky::Text* captionOf(sky::Button* b) { return b->object().getComponentInChildren<sky::Text>(true); }

}  // namespace

void buildGraphicsOptions(MenuScene& s, sky::Object* settingsScreen, sky::Object* settingsWindow) {
  MenuUi& ui = s.ui;
  sky::Object* screen = ui.dimmed(s.canvas, "Graphics");
  sky::Object* w = ui.window(screen, "Window", besideRectBannerWidth, 900, "GRAPHICS", besideRectBanner);
  auto* options = w->addComponent<GameOptions>();

  // Settings and this panel take each other's place.
  auto* open = settingsWindow->addComponent<PanelSwitch>();
  open->hide = {settingsScreen};
  open->show = {screen};
  auto* back = w->addComponent<PanelSwitch>();
  back->hide = {screen};
  back->show = {settingsScreen};
  ui.iconButton(w, "Close", Rect{{1, 1}, {1, 1}, {-30, -30}, {140, 140}}, pic::close, back, "apply", {},
                palette::red);

  struct Row {
    const char* name;
    const char* label;
    const char* op;
    sky::Ref<sky::Text> GameOptions::*value;
  };
  const Row rows[] = {
      {"Preset", "QUALITY", "Graphics_next", &GameOptions::graphicsText},
      {"FrameCap", "FRAME RATE", "FrameCap_toggle", &GameOptions::frameCapText},
      {"BatterySaver", "BATTERY SAVER", "BatterySaver_toggle", &GameOptions::batterySaverText},
      {"Vibration", "VIBRATION", "Vibration_toggle", &GameOptions::vibrationText},
      {"TiltZone", "TILT DEAD ZONE", "TiltZone_next", &GameOptions::tiltZoneText},
  };
  float y = -200;
  for (const Row& r : rows) {
    ui.label(w, std::string(r.name) + "Label", Rect{{0, 1}, {0, 1}, {250, y}, {400, 80}}, r.label, 44, palette::soft,
             sky::TextAlign::Left);
    // 124 canvas units: a finger's 48 px on a phone held sideways.
    sky::Button* b = ui.button(w, r.name, Rect{{0, 1}, {0, 1}, {710, y}, {420, 124}}, "", options, r.op, {},
                               palette::blue);
    options->*r.value = captionOf(b);
    y -= 134;
  }
}

}  // namespace content
