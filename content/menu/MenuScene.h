#pragma once
// The parts of "MainMenu" that its screen builders share: the controllers
// the controls are wired to, the canvases and the 3D world. Each builder
// makes its screens and sets the controller fields that name them.
#include "content/menu/MenuStyle.h"
#include "content/menu/MenuWorld.h"

class MenuManager;
class ProfileScript;
class camera_transitions;
class menuad_manager;
class ShareAppLink;
class Rewdialogmanager;

namespace content {

struct MenuScene {
  explicit MenuScene(sky::Engine& engine) : e(engine), ui(engine) {}

  sky::Engine& e;
  MenuUi ui;
  MenuWorld world;
  MenuManager* menu = nullptr;
  ProfileScript* profile = nullptr;
  camera_transitions* tour = nullptr;
  menuad_manager* pacing = nullptr;
  ShareAppLink* share = nullptr;
  Rewdialogmanager* toast = nullptr;

  sky::Object* canvas = nullptr;      // the screens
  sky::Object* tourCanvas = nullptr;  // under the screens: the tour's blank screen
  sky::Object* overlayCanvas = nullptr;
  sky::Object* loadingCanvas = nullptr;
  // Controls that open a level grid; each grid resets its pages on them.
  sky::Button* levelsButton = nullptr;
  sky::Button* raceGridOpener = nullptr;
};

// Main panel, settings, exit, privacy, achievements, coins and messages.
void buildMainScreens(MenuScene& s);
// Mode choice, mode intro, the three level grids, the sky choice, and the
// garage and customization screens (placeholders the garage fills).
void buildPlayScreens(MenuScene& s);
// The profile panel and the race's matchmaking screen.
void buildProfileScreens(MenuScene& s);
// The Graphics panel; the GRAPHICS row of `settingsWindow` opens it in
// place of `settingsScreen` (its button calls the window's PanelSwitch).
void buildGraphicsOptions(MenuScene& s, sky::Object* settingsScreen, sky::Object* settingsWindow);

}  // namespace content
