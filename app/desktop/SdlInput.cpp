/*
 * Turns SDL events into the named keys, axes, buttons and touches of the game's Input. handle()
 * runs once per event and queues the result in pending_; pump() runs before a frame, empties the
 * queue into Input and then sets the tilt. Window size, mouse position and right stick stay in
 * members between frames, because SDL reports changes and not held values. releaseAll() just
 * raises a flag, which the next pump() acts on. The static functions translate keys without
 * touching any of this state.
 */
#include "app/desktop/SdlInput.h"

#include <algorithm>
#include <cmath>

namespace desktop {

using sky::Input;
using sky::TouchPhase;

// pads_ starts empty even with controllers plugged in: SDL sends an added event for each of those
// too, and handle() opens them.
SdlInput::SdlInput() {
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) SDL_ClearError();  // no controllers, keyboard still works
}

// pads_ owns its handles; each is closed here or when its device is removed, not both.
SdlInput::~SdlInput() {
  for (SDL_GameController* p : pads_) SDL_GameControllerClose(p);
}

UiKeyEvent SdlInput::uiKeyEvent(const SDL_Event& e) {
  UiKeyEvent u;
  switch (e.type) {
    case SDL_KEYDOWN: u.kind = UiKeyEvent::Kind::Down; break;
    case SDL_KEYUP: u.kind = UiKeyEvent::Kind::Up; break;
    // Text and editing events return at once, because e.key, read further down, is valid for key
    // events alone.
    case SDL_TEXTINPUT: u.kind = UiKeyEvent::Kind::Text, u.text = e.text.text; return u;
    case SDL_TEXTEDITING: u.kind = UiKeyEvent::Kind::Editing; return u;
    default: return u;
  }
  if (e.key.keysym.scancode == SDL_SCANCODE_GRAVE) {
    u.key = UiKey::Backquote;
    return u;
  }
  switch (e.key.keysym.sym) {
    case SDLK_ESCAPE: u.key = UiKey::Escape; break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: u.key = UiKey::Enter; break;
    case SDLK_BACKSPACE: u.key = UiKey::Backspace; break;
    case SDLK_UP: u.key = UiKey::Up; break;
    case SDLK_DOWN: u.key = UiKey::Down; break;
    case SDLK_TAB: u.key = UiKey::Tab; break;
    // Other keys keep the default key value but still carry Down or Up.
    default: break;
  }
  return u;
}

// Names a key by its place on the board, not by what the layout prints: on a French keyboard the
// key marked A gives "Q". The ranges work because SDL numbers these codes in a row, so F5 is 1 +
// 4. Zero is listed apart because SDL puts it after 9. Keys without a name give nullopt, and
// handle() drops them.
std::optional<std::string> SdlInput::keyName(SDL_Scancode sc) {
  if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) return std::string(1, static_cast<char>('A' + (sc - SDL_SCANCODE_A)));
  if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9) return std::string(1, static_cast<char>('1' + (sc - SDL_SCANCODE_1)));
  if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F12) return "F" + std::to_string(1 + (sc - SDL_SCANCODE_F1));
  switch (sc) {
    case SDL_SCANCODE_0: return "0";
    case SDL_SCANCODE_UP: return "Up";
    case SDL_SCANCODE_DOWN: return "Down";
    case SDL_SCANCODE_LEFT: return "Left";
    case SDL_SCANCODE_RIGHT: return "Right";
    case SDL_SCANCODE_SPACE: return "Space";
    case SDL_SCANCODE_ESCAPE: return "Escape";
    case SDL_SCANCODE_RETURN: return "Return";
    case SDL_SCANCODE_TAB: return "Tab";
    case SDL_SCANCODE_BACKSPACE: return "Backspace";
    case SDL_SCANCODE_DELETE: return "Delete";
    case SDL_SCANCODE_INSERT: return "Insert";
    case SDL_SCANCODE_HOME: return "Home";
    case SDL_SCANCODE_END: return "End";
    case SDL_SCANCODE_PAGEUP: return "PageUp";
    case SDL_SCANCODE_PAGEDOWN: return "PageDown";
    case SDL_SCANCODE_LSHIFT: return "LShift";
    case SDL_SCANCODE_RSHIFT: return "RShift";
    case SDL_SCANCODE_LCTRL: return "LCtrl";
    case SDL_SCANCODE_RCTRL: return "RCtrl";
    case SDL_SCANCODE_LALT: return "LAlt";
    case SDL_SCANCODE_RALT: return "RAlt";
    case SDL_SCANCODE_GRAVE: return "Backquote";
    default: return std::nullopt;
  }
}

namespace {

// Null for an axis without a name here; handle() then ignores the event.
const char* axisName(Uint8 a) {
  switch (a) {
    case SDL_CONTROLLER_AXIS_LEFTX: return "LeftX";
    case SDL_CONTROLLER_AXIS_LEFTY: return "LeftY";
    case SDL_CONTROLLER_AXIS_RIGHTX: return "RightX";
    case SDL_CONTROLLER_AXIS_RIGHTY: return "RightY";
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT: return "TriggerLeft";
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: return "TriggerRight";
    default: return nullptr;
  }
}

const char* buttonName(Uint8 b) {
  switch (b) {
    case SDL_CONTROLLER_BUTTON_A: return "A";
    case SDL_CONTROLLER_BUTTON_B: return "B";
    case SDL_CONTROLLER_BUTTON_X: return "X";
    case SDL_CONTROLLER_BUTTON_Y: return "Y";
    case SDL_CONTROLLER_BUTTON_BACK: return "Back";
    case SDL_CONTROLLER_BUTTON_GUIDE: return "Guide";
    case SDL_CONTROLLER_BUTTON_START: return "Start";
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: return "LeftStick";
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return "RightStick";
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return "LeftShoulder";
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return "RightShoulder";
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return "DPadUp";
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return "DPadDown";
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return "DPadLeft";
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return "DPadRight";
    default: return nullptr;
  }
}

// Stick values with a small dead zone, -1..1 (triggers 0..1).
float stick(Sint16 v) {
  // The raw range is lopsided: -32768 / 32767 is just below -1, so it is clamped.
  const float f = std::clamp(static_cast<float>(v) / 32767.0f, -1.0f, 1.0f);
  // 0.08 is about 2621 raw: 2000 becomes 0 and 4000 stays 0.122. Values are not rescaled past the
  // edge, and resting sticks give an exact 0, which pump() tests for.
  return std::fabs(f) < 0.08f ? 0.0f : f;
}

}  // namespace

void SdlInput::handle(const SDL_Event& e, int w, int h) {
  // At least 1, because the mouse position is divided by the width.
  width_ = std::max(w, 1);
  height_ = std::max(h, 1);
  // Window pixels (y down) to Input's screen pixels (y up); SDL reports the
  // mouse in window coordinates, which match the drawable without HiDPI.
  auto screen = [&](float x, float y) { return sky::Vec2(x, static_cast<float>(height_) - y); };
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Held keys send repeats; only the real press is passed on.
      if (e.key.repeat) break;
      if (auto n = keyName(e.key.keysym.scancode))
        pending_.key(*n, e.type == SDL_KEYDOWN);
      break;
    case SDL_CONTROLLERDEVICEADDED:
      // In an added event `which` is a device index, while in a removed event it is an instance
      // id, hence the different lookup below.
      if (SDL_GameController* p = SDL_GameControllerOpen(e.cdevice.which)) pads_.push_back(p);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      pads_.erase(std::remove_if(pads_.begin(), pads_.end(),
                                 [&](SDL_GameController* p) {
                                   if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(p)) != e.cdevice.which)
                                     return false;
                                   // remove_if asks once per element, so closing the handle inside
                                   // the test closes it exactly once.
                                   SDL_GameControllerClose(p);
                                   return true;
                                 }),
                  pads_.end());
      break;
    case SDL_CONTROLLERAXISMOTION:
      if (const char* n = axisName(e.caxis.axis)) {
        float v = stick(e.caxis.value);
        if (e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT)
          v = std::max(v, 0.0f);
        // Sticks report down as positive; Input's Y axes point up.
        if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY || e.caxis.axis == SDL_CONTROLLER_AXIS_RIGHTY) v = -v;
        // Kept as well as queued, since pump() needs the held position in frames without a stick
        // event.
        if (e.caxis.axis == SDL_CONTROLLER_AXIS_RIGHTX) rightStickX_ = v;
        pending_.axis(n, v);
      }
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (const char* n = buttonName(e.cbutton.button))
        pending_.button(n, e.type == SDL_CONTROLLERBUTTONDOWN);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // SDL also makes mouse events out of touches; without this test one finger would arrive
      // twice.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      mouseDown_ = e.type == SDL_MOUSEBUTTONDOWN;
      pending_.touch(Input::kMouseFinger, screen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)),
                     mouseDown_ ? TouchPhase::Began : TouchPhase::Ended);
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      // Followed with the button up too, because tilt steering uses it without a press.
      mouseX_ = static_cast<float>(e.motion.x) / static_cast<float>(width_);
      if (mouseDown_)
        pending_.touch(Input::kMouseFinger, screen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)),
                       TouchPhase::Moved);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      // Finger positions are fractions of the window: (0.5, 0.25) in 1280 x 720 is (640, 180), or
      // y 540 counted upwards. The mask keeps the 64-bit id within a non-negative int.
      pending_.touch(static_cast<int>(e.tfinger.fingerId & 0x3fffffff), screen(e.tfinger.x * width_, e.tfinger.y * height_),
                     e.type == SDL_FINGERDOWN ? TouchPhase::Began
                     : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                              : TouchPhase::Moved);
      break;
    default: break;
  }
}

void SdlInput::pump(Input& input) {
  input.setScreenSize(sky::Vec2(static_cast<float>(width_), static_cast<float>(height_)));
  // Runs before the delivery and throws the queue away, or a key pressed just before the focus
  // went would stay held, its release never arriving. Clearing mouseDown_ stops later motion from
  // moving a finger already let go.
  if (releaseAll_) {
    input.releaseAll();
    pending_.clear();
    releaseAll_ = false;
    mouseDown_ = false;
  }
  pending_.deliver(input);
  input.setGamepadConnected(!pads_.empty());
  // Tilt: the right stick when it is pushed, else the mouse across the
  // window while tilt steering is on screen, else lying flat.
  float sideways = 0;
  // Full stick gives 0.6 either way; with the mouse at three quarters of the width it is (0.75 * 2
  // - 1) * 0.6 = 0.3.
  if (rightStickX_ != 0) sideways = rightStickX_ * 0.6f;
  else if (input.drivingControls().tiltShown) sideways = (std::clamp(mouseX_, 0.0f, 1.0f) * 2 - 1) * 0.6f;
  InputQueue::tilt(input, sideways);
}

}  // namespace desktop
