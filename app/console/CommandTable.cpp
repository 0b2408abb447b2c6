// The console's command table: every command, its usage and its help line.
// Features keep their handlers in their own files and their rows in their
// own sub-tables, listed here, so --help always lists them all.
#include "app/console/Console.h"
#include "app/console/CoreCommands.h"

namespace console {

const std::vector<Command>& carCommands();
const std::vector<Command>& adsCommands();
const std::vector<Command>& levelCommands();
const std::vector<Command>& desktopCommands();
const std::vector<Command>& garageCommands();
const std::vector<Command>& runCommands();
const std::vector<Command>& uiCommands();

static std::vector<Command> coreCommands() {
  return {
      {"scene", "scene", "print the active scene's name", cmdScene},
      {"load", "load NAME", "load a scene (in effect after the current frame)", cmdLoad},
      {"frames", "frames N", "run N frames", cmdFrames},
      {"wait", "wait SECONDS", "run frames until SECONDS of frame time have passed", cmdWait},
      {"call", "call Type.op [ARG]", "call a bound operation on the live instance of Type", cmdCall},
      {"get", "get Type.field | Type.field[i] | Type::static", "print a field or static", cmdGet},
      {"set", "set Type.field VALUE | Type::static VALUE", "set a field or static", cmdSet},
      {"active", "active REF [true|false]", "print or set the referenced object's own active flag", cmdActive},
      {"text", "text REF", "print the referenced text widget's text", cmdText},
      {"name", "name REF", "print the referenced object's name", cmdName},
      {"image", "image REF", "print the picture and colour of the referenced image", cmdImage},
      {"interactable", "interactable REF", "print whether the referenced button is interactable", cmdInteractable},
      {"click", "click REF", "press the referenced button as a player would", cmdClick},
      {"pref", "pref get KEY | pref set KEY int|float|string VALUE | pref dump", "read and write saved state",
       cmdPref},
      {"net", "net [offline|carrier|lan]", "print or change the network reachability", cmdNet},
      {"time", "time", "print game time in seconds", cmdTime},
      {"timescale", "timescale [SCALE]", "print (or set) the time scale", cmdTimescale},
      {"mem", "mem [profile]", "print resident memory and heap in use (KB); profile: the sites holding it", cmdMem},
      {"echo", "echo TEXT", "print TEXT", cmdEcho},
      {"quit", "quit", "end the run", cmdQuit},
  };
}

const std::vector<Command>& commandTable() {
  static const std::vector<Command> table = [] {
    std::vector<Command> all = coreCommands();
    for (auto* part : {&carCommands, &adsCommands, &desktopCommands, &levelCommands, &garageCommands, &runCommands, &uiCommands})
      for (const Command& c : part()) all.push_back(c);
    return all;
  }();
  return table;
}

std::string helpText() {
  std::string s =
      "Console commands (one per line or separated by ';', '#' starts a comment).\n"
      "REF is Type.field, Type.field[i] or Type::static, optionally followed by /N steps into children.\n";
  for (const Command& c : commandTable()) {
    std::string usage = c.usage;
    s += "  " + usage;
    s += std::string(usage.size() < 44 ? 44 - usage.size() : 1, ' ');
    s += c.help;
    s += '\n';
  }
  return s;
}

}  // namespace console
