// Console commands over the controls on screen by object path: list what a
// player could press now, and press one of them. Scripts written by the
// journey explorer are made of these.
#include <ostream>

#include "app/console/ButtonPaths.h"
#include "app/console/Console.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"

namespace console {

namespace {

std::string cmdButtons(Context& ctx, const Args& a) {
  if (a.size() != 1) return "usage: buttons";
  for (const PressableButton& p : pressableButtons(ctx.engine)) ctx.out << p.path << '\n';
  return {};
}

std::string cmdPress(Context& ctx, const Args& a) {
  if (a.size() != 2) return "usage: press PATH";
  sky::Object* o = objectAtPressPath(ctx.engine, a[1]);
  if (!o) return "press: no object at '" + a[1] + "'";
  auto* b = o->getComponent<sky::Button>();
  if (!b) return "press: " + a[1] + " has no button";
  if (!b->click()) return "press: " + a[1] + " is not clickable now (inactive or not interactable)";
  return {};
}

}  // namespace

const std::vector<Command>& buttonCommands() {
  static const std::vector<Command> table = {
      {"buttons", "buttons", "list the controls a player can press now (active, enabled, interactable) by object path",
       cmdButtons},
      {"press", "press PATH", "press the button at an object path as `buttons` prints it", cmdPress},
  };
  return table;
}

}  // namespace console
