// "MainMenu": the menu controller and the profile on their objects, the 3D
// world with the menu and garage cameras, and every screen of the menu, on
// a 1920x1080 landscape canvas. The screens are built in content/menu; the
// controllers come first so that every control can be wired to them.
#include "Scripts/MenuManager.h"
#include "Scripts/MenuSettings.h"
#include "Scripts/ProfileScript.h"
#include "Scripts/ShareAppLink.h"
#include "Scripts/ZoomCam.h"
#include "Scripts/camera_transitions.h"
#include "ads/popups/menuad_manager.h"
#include "content/Scenes.h"
#include "content/records/RecordMenus.h"
#include "content/ScreenLoggers.h"
#include "content/menu/GarageScreens.h"
#include "content/menu/MenuPictures.h"
#include "content/menu/MenuScene.h"
#include "platform/anim/Timeline.h"
#include "platform/render/Camera.h"

namespace content {

using namespace sky;

void buildMainMenuScene(Engine& engine) {
  MenuScene s(engine);

  Object* controller = engine.createObject("MenuManager");
  s.menu = controller->addComponent<MenuManager>();
  // Pinch zoom of the customization view, off until the view opens.
  auto* zoom = controller->addComponent<ZoomCam>();
  zoom->setEnabled(false);
  s.pacing = engine.createObject("MenuAdPacing")->addComponent<menuad_manager>();
  s.profile = engine.createObject("ProfileScript")->addComponent<ProfileScript>();
  s.share = engine.createObject("ShareAppLink")->addComponent<ShareAppLink>();
  s.share->subject = std::string(menuSettings::shareSubject);
  s.share->body = std::string(menuSettings::shareBody);

  s.world = buildMenuWorld(engine);
  zoom->camera = s.world.menuCamera->getComponent<Camera>();

  // Canvases, bottom to top: the tour's blank screen covers only the 3D
  // view; then the screens; the dialogs that open over any screen (coins,
  // messages), the ad overlay and toast; the loading screens.
  s.tourCanvas = s.ui.canvas("TourCanvas", -1);
  s.canvas = s.ui.canvas("Canvas", 0);
  s.overlayCanvas = s.ui.canvas("OverlayCanvas", 10);
  s.loadingCanvas = s.ui.canvas("LoadingCanvas", 20);

  Object* tourObject = engine.createObject("CameraTour");
  s.tour = tourObject->addComponent<camera_transitions>();
  s.tour->Main_camera = s.world.menuCamera;
  for (Object* c : s.world.tourCameras) s.tour->cameras.emplace_back(c);
  for (Object* c : s.world.customCameras) s.tour->custom_cameras.emplace_back(c);
  Object* blank = s.ui.panel(s.tourCanvas, "BlankScreen", stretch(), menuPictures::gradient, palette::ink);
  s.tour->blank_screen = blank;
  // The tour runs behind the main menu from the start.
  auto* intro = tourObject->addComponent<Timeline>();
  intro->duration = 0.1f;
  intro->playOnAwake = true;
  intro->addCue(0, s.tour, "camera_transitions_start");

  buildMainScreens(s);
  buildPlayScreens(s);
  buildProfileScreens(s);
  buildGarageScreens(s);
  buildRecordMenus(s);
  s.menu->loading = buildLoadingPanel(engine, s.loadingCanvas, false);
  placeMenuScreenLoggers(*s.menu);
}

}  // namespace content
