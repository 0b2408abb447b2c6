// Console commands of the car features: the player's car and scripted input.
#include <cmath>
#include <ostream>

#include "app/console/Console.h"
#include "app/console/Format.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/VehicleSettings.h"

namespace console {

using namespace sky;

namespace {

CarController* playerCar(Engine& engine) { return CarController::playerCar(engine); }

std::string cmdCar(Context& ctx, const Args& a) {
  CarController* car = playerCar(ctx.engine);
  // Tested before the subcommand, so every form needs a car in the scene, even `car controls`,
  // which only changes a setting of the engine.
  if (!car) return "no player car in the scene (try: load TestDeck)";
  const std::string sub = a.size() > 1 ? a[1] : "";
  // An empty quoted word counts as no subcommand, so `car ""` prints the same four lines as `car`.
  if (sub.empty()) {
    ctx.out << "speed " << fixedText(car->speed, 2) << '\n';
    ctx.out << "grounded " << car->groundedWheelCount() << '\n';
    ctx.out << "position " << vecText(car->transform().position(), 2) << '\n';
    ctx.out << "rotation " << vecText(signedAngles(car->transform().eulerAngles()), 1) << '\n';
    return {};
  }
  if (sub == "wheels") {
    if (a.size() != 2) return "usage: car wheels";
    for (auto& w : car->wheels)
      if (CarWheel* wheel = w.get())
        ctx.out << wheel->object().name() << ' ' << (wheel->isGrounded ? "grounded" : "air") << ' '
                << fixedText(wheel->compression, 2) << '\n';
    return {};
  }
  if (sub == "reset") {
    if (a.size() != 2) return "usage: car reset";
    car->resetUpright();
    return {};
  }
  if (sub == "place") {
    // The sizes count `car` and `place` too: five words leave the yaw at 0, six set it.
    if (a.size() != 5 && a.size() != 6) return "usage: car place X Y Z [YAW]";
    // The size check above keeps i - 2 within 0 to 3, the bounds of this array.
    float v[4] = {0, 0, 0, 0};
    for (std::size_t i = 2; i < a.size(); ++i)
      if (!parseFloat(a[i], v[i - 2]) || !std::isfinite(v[i - 2])) return "car place: '" + a[i] + "' is not a number";
    // Reached only when all the numbers have parsed and are finite, so a bad word leaves the car
    // where it was.
    car->placeAt({v[0], v[1], v[2]}, Transform::fromEuler({0, v[3], 0}));
    return {};
  }
  if (sub == "controls") {
    if (a.size() != 3) return "usage: car controls buttons|wheel|tilt";
    const std::string& t = a[2];
    // The codes 0, 1 and 2 are what setMobileInputType receives; -1 only marks an unknown word and
    // is refused before the call.
    const int code = t == "buttons" ? 0 : t == "wheel" ? 1 : t == "tilt" ? 2 : -1;
    if (code < 0) return "car controls: '" + t + "' is not buttons, wheel or tilt";
    VehicleSettings::of(ctx.engine).setMobileInputType(code);
    return {};
  }
  return "car: unknown subcommand '" + sub + "'; usage: car [wheels|reset|place X Y Z [YAW]|controls buttons|wheel|tilt]";
}

std::string cmdInput(Context& ctx, const Args& a) {
  Input& in = Input::of(ctx.engine);
  // A scripted backend is installed only when there is none, so a backend already in place is kept
  // and receives the scripted input alongside its own.
  if (!in.backend()) in.setBackend(std::make_unique<ScriptedInput>());
  // Drops the command word and passes the rest on. Taking begin() + 1 needs at least one word,
  // which runCommand ensures by returning early on an empty command. The reason returned by run
  // becomes the error of this command.
  return ScriptedInput::run(in, std::vector<std::string>(a.words.begin() + 1, a.words.end()));
}

}  // namespace

const std::vector<Command>& carCommands() {
  // Built on the first call and kept, so the reference handed out stays valid; commandTable copies
  // these rows into the full table.
  static const std::vector<Command> table = {
      {"car", "car [wheels|reset|place X Y Z [YAW]|controls buttons|wheel|tilt]",
       "print the player car's speed (km/h), grounded wheels, position and rotation; or per wheel, put it "
       "upright, move it, pick the mobile steering",
       cmdCar},
      {"input",
       "input key NAME down|up | button NAME down|up | axis NAME VALUE | tilt X Y Z | touch ID X Y down|move|up",
       "feed input: keys Up Down Left Right W A S D Space Escape Return A-Z 0-9 F1-F12 ...; gamepad axes LeftX "
       "LeftY RightX RightY TriggerLeft TriggerRight; touches in screen pixels (also: mouse X Y down|move|up, "
       "multitouch on|off, screen W H, clear)",
       cmdInput},
  };
  return table;
}

}  // namespace console
