#pragma once
// The options of our own beside the game's two settings (sound, controls):
// the graphics preset (auto, low, medium, high), the frame cap (60 or 30
// fps), the battery saver (30 fps and a lower resolution), vibration on a
// crash and a hard landing, and the tilt's neutral zone. Each is saved at
// once in its key (shell/PrefKeys.h, the "sky" keys) and applied at once:
// the graphics choice to GraphicsQuality, the neutral zone to Input.
//
// One component on the Graphics panel of "MainMenu" drives the panel's
// buttons and keeps its value labels current; applySaved() puts the saved
// choice in force when a session starts, before any scene draws.
//
// Tunables: kTiltZones (the neutral zones the button cycles through,
// degrees), kDefaultTiltZone 3 degrees (a phone held still drives straight).
#include <array>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace sky {
class PreferenceStore;
}

class GameOptions : public sky::Component {
 public:
  static constexpr float kDefaultTiltZone = 3;
  static constexpr std::array<float, 7> kTiltZones{0, 1, 2, 3, 5, 8, 10};

  // The value labels; any may be left unset.
  sky::Ref<sky::Text> graphicsText;
  sky::Ref<sky::Text> frameCapText;
  sky::Ref<sky::Text> batterySaverText;
  sky::Ref<sky::Text> vibrationText;
  sky::Ref<sky::Text> tiltZoneText;

  // Bound to the panel's buttons.
  void Graphics_next();          // auto -> low -> medium -> high -> auto
  void Set_graphics(int preset);  // 0 auto, 1 low, 2 medium, 3 high; others are auto
  void FrameCap_toggle();        // 60 <-> 30
  void BatterySaver_toggle();
  void Vibration_toggle();
  void TiltZone_next();          // the next of kTiltZones, round

  // The saved choice put in force for `engine` (its Input) and the process
  // (GraphicsQuality). A saved value out of range reads as its default.
  static void applySaved(sky::PreferenceStore& prefs, sky::Engine& engine);
  static bool vibrationOn();
  static float tiltZoneDegrees(sky::PreferenceStore& prefs);

 protected:
  void update() override;
};
