/*
 * Works in two passes over a list of screens. The first puts a named logger on every screen that
 * exists; the second walks the buttons under each logger and adds a click report to those that
 * belong to it. The passes must not be merged, since ownership is decided by the loggers already
 * in place.
 */
#include "content/ScreenLoggers.h"

#include <string_view>
#include <utility>
#include <vector>

#include "Scripts/GameManager.h"
#include "Scripts/MenuManager.h"
#include "ads/ScreenViewLogger.h"
#include "ads/popups/gamead_manager.h"
#include "platform/ui/Button.h"

namespace content {

namespace {

using sky::Object;

// A missing screen gives null, which may go into the list because wireClicks skips it. No check is
// made for a logger already there, so place each screen once.
ScreenViewLogger* placeLogger(Object* screen, std::string_view name) {
  if (!screen) return nullptr;
  auto* logger = screen->addComponent<ScreenViewLogger>();
  logger->_ScreenName = std::string(name);
  return logger;
}

// Wires each button under a logged screen to that screen's click report,
// after the game's own actions.
void wireClicks(const std::vector<ScreenViewLogger*>& loggers) {
  // A button inside nested screens is visited once for each logger above it. The climb starts at
  // the button's own object and stops at the first logger found, so only the nearest screen
  // matches and the click is reported once.
  for (ScreenViewLogger* logger : loggers) {
    if (!logger) continue;
    for (sky::Button* button : logger->object().getComponentsInChildren<sky::Button>(true)) {
      const ScreenViewLogger* owner = nullptr;
      for (Object* o = &button->object(); o && !owner; o = o->parent()) owner = o->getComponent<ScreenViewLogger>();
      if (owner == logger)
        button->addAction(logger, "LogEvent_ButtonClickWithScreenName", sky::OpArg(button->object().name()));
    }
  }
}

}  // namespace

void placeMenuScreenLoggers(MenuManager& m) {
  // Pointers to members let one table name both the field and its screen, so a new screen needs
  // only a new row.
  const std::pair<sky::Ref<Object> MenuManager::*, std::string_view> screens[] = {
      {&MenuManager::menu, "main_menu"},
      {&MenuManager::mode_selection_panel, "mode_selection"},
      {&MenuManager::single_player_modes_panel, "single_player_modes"},
      {&MenuManager::multi_single_panel, "mode_intro"},
      {&MenuManager::level_selection, "levelselectiontl"},
      {&MenuManager::level_selection_timer, "levelselectiontimer"},
      {&MenuManager::multiplayer_level_selection, "levelselectionmultiplayer"},
      {&MenuManager::day_night_panel, "day_night"},
      {&MenuManager::Store, "garage"},
      {&MenuManager::costomization_panel, "customization"},
      {&MenuManager::loadingMultiPlayer, "matchmaking"},
      {&MenuManager::ProfilePanel, "profile"},
      {&MenuManager::settings, "settings"},
      {&MenuManager::exit_panel, "exit"},
      {&MenuManager::privacy_panel, "privacy"},
      {&MenuManager::Achievements_panel, "achievements"},
      {&MenuManager::cash_panel, "coins"},
  };
  std::vector<ScreenViewLogger*> loggers;
  for (const auto& [field, name] : screens) loggers.push_back(placeLogger((m.*field).get(), name));
  // Runs after the whole table is placed. Wired earlier, a button in a dialog that had no logger
  // yet would be credited to the screen around it.
  wireClicks(loggers);
}

void placeRunScreenLoggers(GameManager& gm, gamead_manager& popups) {
  // Level-run panels by their place in gamePlayPanels; [0] is only the
  // transition while the car is placed.
  const std::pair<std::size_t, std::string_view> panels[] = {
      {1, "gameplay_hud"}, {2, "level_intro"}, {3, "pause"}, {4, "level_won"}, {5, "level_failed"}};
  std::vector<ScreenViewLogger*> loggers;
  // A shorter panel list is accepted: with four entries, indexes 1 to 3 are logged and the rest
  // passed over.
  for (const auto& [index, name] : panels)
    if (index < gm.gamePlayPanels.size()) loggers.push_back(placeLogger(gm.gamePlayPanels[index].get(), name));
  loggers.push_back(placeLogger(popups.Panel_PopupFail.get(), "fail_popup"));
  loggers.push_back(placeLogger(popups.Panel_PopupLevelComplete.get(), "complete_popup"));
  wireClicks(loggers);
}

}  // namespace content
