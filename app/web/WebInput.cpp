/*
 * Gathers browser input between frames and hands it to Input in one step. Touch and key events
 * queue in pending_ as they arrive, while size, tilt and release requests are only stored. pump()
 * then applies everything in a fixed order: screen size, any release, gamepad changes added to the
 * queue, the queue itself, pad presence and last the tilt. The gamepad is polled there and
 * compared with its last state, so only changes are queued.
 */
#include "app/web/WebInput.h"

#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

namespace web {

using sky::Input;
using sky::TouchPhase;

// Patterns are tried before the table: "KeyA" gives "A", "Digit7" gives "7" and "F12" stays as it
// is. "F13" fails the range test, finds no table entry and gives nullopt, which makes key() drop
// the event.
std::optional<std::string> WebInput::keyName(const std::string& code) {
  if (code.size() == 4 && code.rfind("Key", 0) == 0 && code[3] >= 'A' && code[3] <= 'Z') return code.substr(3);
  if (code.size() == 6 && code.rfind("Digit", 0) == 0) return code.substr(5);
  if (code.size() >= 2 && code.size() <= 3 && code[0] == 'F' && std::isdigit(static_cast<unsigned char>(code[1]))) {
    const int n = std::atoi(code.c_str() + 1);
    if (n >= 1 && n <= 12) return code;
  }
  static const std::pair<const char*, const char*> table[] = {
      {"ArrowUp", "Up"},         {"ArrowDown", "Down"},     {"ArrowLeft", "Left"},     {"ArrowRight", "Right"},
      {"Space", "Space"},        {"Escape", "Escape"},      {"Enter", "Return"},       {"NumpadEnter", "Return"},
      {"Tab", "Tab"},            {"Backspace", "Backspace"}, {"Delete", "Delete"},     {"Insert", "Insert"},
      {"Home", "Home"},          {"End", "End"},            {"PageUp", "PageUp"},      {"PageDown", "PageDown"},
      {"ShiftLeft", "LShift"},   {"ShiftRight", "RShift"},  {"ControlLeft", "LCtrl"},  {"ControlRight", "RCtrl"},
      {"AltLeft", "LAlt"},       {"AltRight", "RAlt"},      {"Backquote", "Backquote"},
  };
  for (const auto& [dom, game] : table)
    if (code == dom) return std::string(game);
  return std::nullopt;
}

void WebInput::setSize(int width, int height) {
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
}

void WebInput::touch(int finger, float x, float y, TouchPhase phase) {
  // With a height of 720, a touch at y 100 is queued as 620; the flip uses the height known when
  // the event arrives, not when it is delivered.
  pending_.touch(finger, sky::Vec2(x, static_cast<float>(height_) - y), phase);  // Input's screen pixels are y up
}

void WebInput::key(const std::string& domCode, bool down) {
  if (auto n = keyName(domCode)) pending_.key(*n, down);
}

void WebInput::orientation(double beta, double gamma, int screenAngle) {
  constexpr double kRad = 3.14159265358979 / 180.0;
  // Which sensor axis runs across the screen depends on its rotation: at angle 90 a beta of 30
  // degrees gives sin 30 = 0.5, half lock.
  double roll = gamma;
  if (screenAngle == 90) roll = beta;
  else if (screenAngle == 270 || screenAngle == -90) roll = -beta;
  else if (screenAngle == 180) roll = -gamma;
  haveSensor_ = true;
  sensorSideways_ = static_cast<float>(std::clamp(std::sin(roll * kRad), -1.0, 1.0));
}

void WebInput::pollGamepad() {
  // Emscripten needs a fresh sample before the status calls below can read a pad.
  if (emscripten_sample_gamepad_data() != EMSCRIPTEN_RESULT_SUCCESS) return;
  const int count = emscripten_get_num_gamepads();
  EmscriptenGamepadEvent pad{};
  bool found = false;
  for (int i = 0; i < count && !found; ++i)
    found = emscripten_get_gamepad_status(i, &pad) == EMSCRIPTEN_RESULT_SUCCESS && pad.connected &&
            std::string(pad.mapping) == "standard";
  padConnected_ = found;
  if (!found) return;
  // The order of the browser's "standard" gamepad mapping; the triggers are axes here.
  static const char* const buttons[] = {"A",           "B",           "X",         "Y",          "LeftShoulder",
                                        "RightShoulder", nullptr,     nullptr,     "Back",       "Start",
                                        "LeftStick",   "RightStick",  "DPadUp",    "DPadDown",   "DPadLeft",
                                        "DPadRight",   "Guide"};
  static const char* const axes[] = {"LeftX", "LeftY", "RightX", "RightY"};
  padButtons_.resize(17, false);
  padAxes_.resize(6, 0.0f);
  // Small stick drift becomes exactly 0, which pump() relies on to tell a resting right stick;
  // 0.05 gives 0, while 0.08 passes unscaled.
  auto dead = [](double v) { return static_cast<float>(std::fabs(v) < 0.08 ? 0.0 : std::clamp(v, -1.0, 1.0)); };
  for (int b = 0; b < std::min(pad.numButtons, 17); ++b) {
    const bool down = pad.digitalButton[b] != 0;
    if (buttons[b] && down != padButtons_[b]) pending_.button(buttons[b], down);
    padButtons_[b] = down;
  }
  for (int a = 0; a < 6; ++a) {
    float v = 0;
    const char* n = nullptr;
    if (a < 4) {
      if (a >= pad.numAxes) continue;
      v = dead(pad.axis[a]);
      if (a == 1 || a == 3) v = -v;  // Input's Y axes point up
      n = axes[a];
      if (a == 2) rightStickX_ = v;
    } else {
      // Triggers are buttons 6 and 7 in the standard mapping, so their analog values are sent as
      // axes and their names above are null.
      const int b = a == 4 ? 6 : 7;
      if (b >= pad.numButtons) continue;
      v = static_cast<float>(std::clamp(pad.analogButton[b], 0.0, 1.0));
      n = a == 4 ? "TriggerLeft" : "TriggerRight";
    }
    if (v != padAxes_[a]) {
      pending_.axis(n, v);
      padAxes_[a] = v;
    }
  }
}

void WebInput::pump(Input& input) {
  input.setScreenSize(sky::Vec2(static_cast<float>(width_), static_cast<float>(height_)));
  // Runs before polling and delivery, so events queued before this pump are dropped but pad
  // changes found below still go out.
  if (releaseAll_) {
    input.releaseAll();
    pending_.clear();
    releaseAll_ = false;
  }
  pollGamepad();
  pending_.deliver(input);
  input.setGamepadConnected(padConnected_);
  float sideways = 0;
  // A moved right stick wins over the sensor and reaches at most 0.6 of full tilt.
  if (rightStickX_ != 0) sideways = rightStickX_ * 0.6f;
  else if (haveSensor_) sideways = sensorSideways_;
  sideways = std::clamp(sideways, -1.0f, 1.0f);
  desktop::InputQueue::tilt(input, sideways);
}

}  // namespace web
