// The console's command table: every command, its usage and its help line.
// Features keep their handlers in their own files and their rows in their
// own sub-tables, listed here, so --help always lists them all.
#include "app/console/Console.h"
#include "app/console/CoreCommands.h"
#include "app/console/ObjectCommands.h"

namespace console {

// The sub-tables are declared here by hand. A new one needs both a declaration with the same
// signature as its definition and an entry in the list inside commandTable; with the declaration
// alone its commands would be neither found nor listed in the help.
const std::vector<Command>& carCommands();
const std::vector<Command>& adsCommands();
const std::vector<Command>& levelCommands();
const std::vector<Command>& desktopCommands();
const std::vector<Command>& garageCommands();
const std::vector<Command>& runCommands();
const std::vector<Command>& buttonCommands();
const std::vector<Command>& uiCommands();
const std::vector<Command>& recordCommands();

// Returns a fresh vector by value, which commandTable takes over as the start of the full table.
// Each row holds the name that is matched, the usage, the help line and the handler, in the order
// of the fields of Command. The usage text is only printed, so the handler has to check its own
// arguments.
static std::vector<Command> coreCommands() {
  return {
      {"scene", "scene", "print the active scene's name", cmdScene},
      {"load", "load NAME", "load a scene (in effect after the current frame)", cmdLoad},
      {"frames", "frames N", "run N frames", cmdFrames},
      {"wait", "wait SECONDS", "run frames until SECONDS (up to a million) of frame time have passed", cmdWait},
      {"call", "call Type.op [ARG]", "call a bound operation on the live instance of Type", cmdCall},
      {"get", "get Type.field | Type.field[i] | Type::static", "print a field or static", cmdGet},
      {"set", "set Type.field VALUE | Type::static VALUE", "set a field or static", cmdSet},
      {"active", "active REF [true|false]", "print or set the referenced object's own active flag", cmdActive},
      {"text", "text REF", "print the referenced text widget's text", cmdText},
      {"name", "name REF", "print the referenced object's name", cmdName},
      {"image", "image REF", "print the picture and colour of the referenced image", cmdImage},
      {"interactable", "interactable REF", "print whether the referenced button is interactable", cmdInteractable},
      {"click", "click REF", "press the referenced button as a player would", cmdClick},
      {"find", "find Type | find NAME", "print the path of every live instance of Type, or of every object named NAME", cmdFind},
      {"transform", "transform REF [local]", "print position, rotation (degrees) and scale, in the world or local", cmdTransform},
      {"camera", "camera [REF]", "print a camera's field of view, position and whether it renders (default: the one rendering)", cmdCamera},
      {"material", "material REF", "print the shader, colour, texture, texture offset and scale of a renderer's material", cmdMaterial},
      {"audio", "audio", "print each playing sound (object, clip, volume, playing|paused), then the listener's volume", cmdAudio},
      {"rigidbody", "rigidbody REF", "print a rigid body's velocity, angular velocity and whether it is kinematic", cmdRigidbody},
      {"pref", "pref get KEY | pref set KEY int|float|string VALUE | pref dump | pref diskfull on|off",
       "read and write saved state; diskfull: saving fails as on a full disk until off", cmdPref},
      {"net", "net [offline|carrier|lan]", "print or change the network reachability", cmdNet},
      {"time", "time", "print game time in seconds", cmdTime},
      {"timescale", "timescale [SCALE]", "print (or set) the time scale, 0 to 100", cmdTimescale},
      {"mem", "mem [profile]", "print resident memory and heap in use (KB); profile: the sites holding it", cmdMem},
      {"echo", "echo TEXT", "print TEXT", cmdEcho},
      {"quit", "quit", "end the run", cmdQuit},
  };
}

// Joins the core rows and the sub-tables into one list, which both the command lookup and the help
// text read. The lookup takes the first row whose name matches, so if two rows shared a name the
// earlier one would run, and a core row would win over one from a sub-table.
const std::vector<Command>& commandTable() {
  // A function-local static is filled on the first call, so the joining does not depend on the
  // order in which other source files set up their globals. Later calls return the same vector.
  static const std::vector<Command> table = [] {
    std::vector<Command> all = coreCommands();
    // The list holds function addresses, and the inner loop calls each one in turn. Its order is
    // also the order of the commands in the help text after the core rows.
    for (auto* part : {&carCommands, &adsCommands, &desktopCommands, &levelCommands, &garageCommands, &runCommands,
                       &buttonCommands, &uiCommands, &recordCommands})
      for (const Command& c : part()) all.push_back(c);
    return all;
  }();
  return table;
}

// Builds the text anew on each call: a fixed introduction to the syntax, then one line per command
// taken from the table, so a new row shows up here without further work.
std::string helpText() {
  std::string s =
      "Console commands (one per line or separated by ';', '#' starts a comment).\n"
      "REF is Type.field, Type.field[i] or Type::static, optionally followed by /N steps into children;\n"
      "or an object path /Scene/Name/Name[i]/... by names from the scene root (Scene: the active scene's name,\n"
      "or KeepAlive for objects kept across loads; [i]: the i-th child of that name, from 0; `find` and `buttons`\n"
      "print such paths, with [i] only where a name repeats among siblings);\n"
      "or OBJ:Type.field (OBJ:Type.op for call), the component Type on the object OBJ (a path or a REF).\n"
      "Headless, the first finger of `input touch` (or `input mouse`) also presses the UI under it as on the\n"
      "window: buttons, drag surfaces, colour pickers; screen pixels from the bottom left (`input screen W H`).\n";
  for (const Command& c : commandTable()) {
    std::string usage = c.usage;
    s += "  " + usage;
    // Pads the usage to 44 characters so the help lines start in one column: `time` has 4
    // characters and gets 40 blanks. A usage of 44 or more gets a single blank, which also keeps
    // the unsigned subtraction from wrapping around.
    s += std::string(usage.size() < 44 ? 44 - usage.size() : 1, ' ');
    s += c.help;
    s += '\n';
  }
  return s;
}

}  // namespace console
