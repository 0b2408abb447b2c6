#pragma once
// The headless runner's input backend: console commands become the same
// feeding calls a device backend makes, applied at once (the script runs
// between frames, so pump has nothing left to do).
//
//   key NAME down|up           axis NAME VALUE          button NAME down|up
//   tilt X Y Z                 touch ID X Y down|move|up|cancel
//   mouse X Y down|move|up     (the mouse is finger Input::kMouseFinger)
//   multitouch on|off          screen W H               clear
#include <string>
#include <vector>

#include "platform/input/InputBackend.h"

namespace sky {

class ScriptedInput : public InputBackend {
 public:
  const char* name() const override { return "scripted"; }
  void pump(Input&) override {}

  // Runs one command given as words (without the leading "input"); returns
  // an error reason, or "" when it was applied.
  static std::string run(Input& input, const std::vector<std::string>& words);
  static const char* usage();
};

}  // namespace sky
