#pragma once
// The small hidden window the picture tools draw in (--car-sheet,
// --scenery-sheet, --car-pictures, --app-icons), with what each of them
// does around its drawing: refuse a run without --out, open the window
// (GL needs one), say when the shaders do not build, and write the PNG.
// Each failure is one line on the error stream and the tool's exit status.
#include <ostream>
#include <string>

#include "app/console/Options.h"
#include "app/desktop/Window.h"

namespace desktop {

class ToolWindow {
 public:
  // 0 once the window is open; otherwise the exit status, its reason
  // written to `err`: 2 when `o` has no --out (`flag` needs --out `what`),
  // 1 when the window does not open.
  int open(const console::Options& o, const std::string& flag, const std::string& what, const std::string& title,
           std::ostream& err);
  Window& window() { return window_; }
  // Says the shaders did not build on this GL and returns the exit status.
  int shadersFailed(std::ostream& err) const;
  // Writes w x h pixels of `channels` bytes each, rows top down, to `path`;
  // false, with the reason on `err`, when it cannot.
  static bool writePng(const std::string& path, int w, int h, int channels, const unsigned char* pixels,
                       std::ostream& err);

 private:
  Window window_;
};

}  // namespace desktop
