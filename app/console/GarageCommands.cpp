// Console commands of the garage: the colour picker, moved as a player's
// drag moves it (its change listeners hear the new colour).
#include <cmath>
#include <ostream>

#include "app/console/Console.h"
#include "platform/core/Engine.h"
#include "platform/ui/ColorPicker.h"

namespace console {

using namespace sky;

namespace {

// The picker the player can reach: shown and interactable.
ColorPicker* shownPicker(Engine& engine) {
  for (Object* o : engine.allObjects())
    if (auto* p = o->getComponent<ColorPicker>(); p && p->isActiveAndEnabled() && p->interactable) return p;
  return nullptr;
}

std::string cmdPicker(Context& ctx, const Args& a) {
  if (a.size() != 5) return "usage: picker R G B A (each 0..1)";
  float v[4];
  for (std::size_t i = 1; i < 5; ++i)
    if (!parseFloat(a[i], v[i - 1]) || !std::isfinite(v[i - 1]) || v[i - 1] < 0 || v[i - 1] > 1)
      return "picker: '" + a[i] + "' is not a number from 0 to 1";
  ColorPicker* picker = shownPicker(ctx.engine);
  if (!picker) return "picker: no colour picker is shown (open the garage's colour panel first)";
  float h = 0, s = 0, val = 0;
  ColorPicker::rgbToHsv({v[0], v[1], v[2], v[3]}, h, s, val);
  // Alpha first, then the colour: the last change the listeners hear is
  // the whole requested colour.
  picker->setAlpha(v[3]);
  picker->setHsv(h, s, val);
  const Color c = picker->color();
  ctx.out << "picker " << formatFloat(c.r) << ' ' << formatFloat(c.g) << ' ' << formatFloat(c.b) << ' '
          << formatFloat(c.a) << '\n';
  return {};
}

}  // namespace

const std::vector<Command>& garageCommands() {
  static const std::vector<Command> table = {
      {"picker", "picker R G B A",
       "drag the shown colour picker to that colour (0..1 each) as a player would; prints the colour it took",
       cmdPicker},
  };
  return table;
}

}  // namespace console
