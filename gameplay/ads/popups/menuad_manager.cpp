/*
 * Each back control adds one to its own saved counter and passes the new count to a test that
 * decides whether the menu loads its ad. The counters are prefs values, so start() sets them to
 * zero before a new round of pacing.
 */
#include "ads/popups/menuad_manager.h"

#include "Scripts/MenuManager.h"
#include "platform/core/Log.h"
#include "shell/PrefKeys.h"
#include "shell/Prefs.h"

namespace {

bool oddNotThird(int c) { return c % 2 != 0 && c % 3 != 0; }
bool evenNotThird(int c) { return c % 2 == 0 && c % 3 != 0; }

}  // namespace

void menuad_manager::start() {
  prefs::setInt(keys::backlevelscount, 0);
  prefs::setInt(keys::backmenucount, 0);
  prefs::setInt(keys::backvehiclecount, 0);
}

// `opens` sees the count with this press included. With oddNotThird, presses 1 and 5 open the
// overlay, 3 and 6 only log, 2 and 4 do nothing.
void menuad_manager::press(std::string_view key, bool (*opens)(int count)) {
  const int c = prefs::addInt(key, 1);
  if (opens(c)) {
    if (MenuManager* menu = MenuManager::instance.get()) menu->loadAd();
  } else if (c % 3 == 0) {
    sky::logDebug("do nothing");
  }
}

void menuad_manager::BacktoMenu() { press(keys::backmenucount, oddNotThird); }
void menuad_manager::BacktoVehicle() { press(keys::backvehiclecount, evenNotThird); }

void menuad_manager::BacktoLevels() {
  prefs::setInt(keys::levelfromvideo, 0);
  press(keys::backlevelscount, oddNotThird);
}

SKY_BIND(menuad_manager) {
  b.op("BacktoMenu", &menuad_manager::BacktoMenu);
  b.op("BacktoVehicle", &menuad_manager::BacktoVehicle);
  b.op("BacktoLevels", &menuad_manager::BacktoLevels);
}
