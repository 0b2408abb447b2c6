#pragma once
// What the console's window commands ask of the desktop game. The desktop
// runner installs the hooks; without them (headless) the commands explain
// that there is no window.
#include <array>
#include <functional>
#include <string>

namespace sky {
class Object;
}

namespace console {

struct WindowHooks {
  // Saves the window's current picture as a PNG; returns an error or "".
  std::function<std::string(const std::string& path)> screenshot;
  // The colour (0..255) of a pixel of the current picture, x and y from the
  // top-left; false outside the window.
  std::function<bool(int x, int y, std::array<int, 3>& rgb)> pixel;
  // Where a UI element is in the window: x, y (top-left), width, height in
  // pixels; false when it is not shown.
  std::function<bool(const sky::Object& object, std::array<float, 4>& rect)> uiRect;
  // Window size and mode, e.g. "1280 720 windowed".
  std::function<std::string()> describe;
  // The F3 overlay's figures, one per line.
  std::function<std::string()> stats;
  // A left-button press and release at a window pixel, delivered as the
  // window system's own events (ads, widgets and touch controls see a
  // player's tap). Returns an error or "".
  std::function<std::string(int x, int y)> tap;
  // A key going down or up, by SDL's key name ("Up", "A", "Space",
  // "Left Shift", "F3"), delivered as a window event. Returns an error or "".
  std::function<std::string(const std::string& key, bool down)> key;
};

void setWindowHooks(WindowHooks hooks);

}  // namespace console
