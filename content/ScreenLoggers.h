#pragma once
// The screens the game reports to analytics: each gets a ScreenViewLogger
// (a screen view each time it opens), and every button on it reports its
// clicks under the screen's name. A button belongs to the nearest screen
// above it, so a dialog inside a screen reports under its own name.
//
// The menu's screens and the level run's panels each come from one table
// of (controller field, screen name); the grid screens keep the names their
// level-choice events already carry.
class MenuManager;
class GameManager;
class gamead_manager;

namespace content {

void placeMenuScreenLoggers(MenuManager& menu);
void placeRunScreenLoggers(GameManager& gm, gamead_manager& popups);

}  // namespace content
