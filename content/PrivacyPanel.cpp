/*
 * Builds the privacy overlay as one tree: a root under the canvas carries the consent component,
 * the script and the link opener, and a child panel holds the notice and three buttons. The
 * buttons reach those components by operation name, so a renamed operation has to be changed here
 * too. At the end it looks for the Splash under the same canvas, so the loading panel must be
 * built first.
 */
#include "content/PrivacyPanel.h"

#include "Scripts/MenuSettings.h"
#include "ads/consent/UserConsent_Info.h"
#include "ads/consent/privacy_script.h"
#include "content/menu/MenuPictures.h"
#include "content/menu/MenuStyle.h"
#include "content/menu/OpenLink.h"
#include "shell/PrefKeys.h"
#include "shell/Prefs.h"
#include "shell/Splash.h"

namespace content {

using namespace sky;
namespace pic = menuPictures;

namespace {

// Short lines: the window is sized for five of them without wrapping.
const char* const kNotice =
    "Sky Stunt keeps your progress and settings on this device.\n"
    "We show ads and collect anonymous game statistics\n"
    "to keep the game free. Our ad partner may use\n"
    "your device's advertising identifier.\n"
    "Please read and accept our privacy policy to continue.";

}  // namespace

Object* buildPrivacyPanel(Engine& engine, Object* canvas) {
  MenuUi ui(engine);
  Object* root = ui.base().node(canvas, "Privacy", stretch());
  root->addComponent<UserConsent_Info>();
  auto* script = root->addComponent<privacy_script>();

  Object* panel = ui.panel(root, "PrivacyPanel", stretch(), pic::menuBackground, palette::white);
  // Top left, above the window's title at every aspect.
  ui.image(panel, "Logo", at(0, 1, 372, 120, 226, -70), pic::logo);
  Object* w = ui.window(panel, "Window", 1400, 800, "YOUR PRIVACY");
  ui.label(w, "Text", Rect{{0, 1}, {1, 1}, {0, -290}, {-140, 280}}, kNotice, 38, palette::soft);
  // The policy page opens in the browser; the same address as the menu's.
  auto* link = root->addComponent<OpenLink>();
  link->url = std::string(menuSettings::privacyPolicyUrl);
  ui.button(w, "ReadPolicy", Rect{{0.5f, 0}, {0.5f, 0}, {0, 240}, {560, 90}}, "READ THE POLICY", link, "open", {},
            palette::blue, pic::info);
  ui.button(w, "Decline", Rect{{0.5f, 0}, {0.5f, 0}, {-260, 100}, {440, 130}}, "NO THANKS", script, "cancel_privacy",
            {}, palette::red);
  ui.button(w, "Accept", Rect{{0.5f, 0}, {0.5f, 0}, {260, 100}, {440, 130}}, "ACCEPT", script, "accept_privacy", {},
            palette::green, pic::check);

  script->privacy_panel = panel;
  // With no Splash under the canvas, loading_panel is left unset here and the hiding step below is
  // skipped.
  Splash* loading = canvas ? canvas->getComponentInChildren<Splash>(true) : nullptr;
  if (loading) script->loading_panel = &loading->object();
  // Any value but 1 waits: 0 shows the panel and hides the loading screen, while 1 hides the panel
  // and leaves the loading screen as it was built.
  const bool waitForChoice = prefs::getInt(keys::policyAccepted) != 1;
  // Only the child panel is switched, not the root that carries the components.
  panel->setActive(waitForChoice);
  if (loading && waitForChoice) loading->object().setActive(false);
  return root;
}

}  // namespace content
