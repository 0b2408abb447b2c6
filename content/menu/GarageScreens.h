#pragma once
// The garage of "MainMenu": the ten cars on the stand of `store_assets`
// with the garage controller (store_final), the controls of the garage
// screen `Store` (arrows, buy, select, price, lock overlay with the
// rewarded play, cash, the not-enough-cash panel) and, inside the
// customization screen, the customization panel tree with the eight
// category panels and the colour panel (picker, buy, one swatch row per car).
// Called after the menu's own screens, whose garage controls it takes over.
namespace content {

struct MenuScene;

void buildGarageScreens(MenuScene& s);

}  // namespace content
