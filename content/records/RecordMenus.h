#pragma once
// The records' part of the menu: each level's medal and the next level to
// play on the grids, the medal totals on the awards screen, and the ghost
// choice in the settings.
namespace content {

struct MenuScene;

void buildRecordMenus(MenuScene& s);

}  // namespace content
