#pragma once
// The browser's input backend: keys by their DOM codes under the game's key
// names, the mouse as one finger, every touch as its own finger, the first
// standard-mapping gamepad, and tilt from the device-orientation sensor
// (the right stick stands in where there is none). Whether a pad is
// connected goes to Input: a pad takes priority over tilt steering. Events arrive between
// frames from Emscripten's HTML5 callbacks; pump() feeds them to Input.
//
// Tilt: the sensor's roll across the screen's long side, as the sine of the
// angle (a quarter turn is full lock), turned with the screen's orientation.
#include <optional>
#include <string>
#include <vector>

#include "app/ui/InputQueue.h"
#include "platform/input/Input.h"
#include "platform/input/InputBackend.h"

namespace web {

class WebInput : public sky::InputBackend {
 public:
  const char* name() const override { return "browser"; }
  void pump(sky::Input& input) override;

  // Window pixels, y down; `finger` is Input::kMouseFinger for the mouse.
  void touch(int finger, float x, float y, sky::TouchPhase phase);
  void key(const std::string& domCode, bool down);
  // A key by the game's own name (the console's key command).
  void keyNamed(const std::string& name, bool down) { pending_.key(name, down); }
  // Degrees, as deviceorientation reports them, and the screen's angle.
  void orientation(double beta, double gamma, int screenAngle);
  void setSize(int width, int height);
  void releaseAll() { releaseAll_ = true; }

  // The game's name of a DOM KeyboardEvent.code ("ArrowUp" is "Up").
  static std::optional<std::string> keyName(const std::string& domCode);

 private:
  void pollGamepad();
  desktop::InputQueue pending_;
  bool releaseAll_ = false;
  int width_ = 1, height_ = 1;
  bool haveSensor_ = false;
  float sensorSideways_ = 0;
  float rightStickX_ = 0;
  bool padConnected_ = false;
  // Last gamepad state, to send changes only.
  std::vector<bool> padButtons_;
  std::vector<float> padAxes_;
};

}  // namespace web
