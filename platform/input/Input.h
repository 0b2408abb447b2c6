#pragma once
// The player's input for one engine: touches, the primary pointer, keys,
// gamepad axes and buttons, device tilt, and the on-screen driving controls
// that are shown. Created on first use (Input::of).
//
// Frame semantics: a backend feeds events between frames (InputBackend,
// ScriptedInput); they are visible at once to the next frame, fixed steps
// included. Edges (pressed or released this frame, a touch's Began and Ended
// phases, movement deltas) last for exactly one frame: they are aged at the
// end of the frame (afterLateUpdate), and ended touches are then dropped.
//
// Names (case does not matter):
//   keys     A..Z, 0..9, Up, Down, Left, Right, Space, Escape, Return, Tab,
//            Backspace, Delete, Insert, Home, End, PageUp, PageDown, LShift,
//            RShift, LCtrl, RCtrl, LAlt, RAlt, Backquote, F1..F12
//   axes     LeftX, LeftY, RightX, RightY (-1..1), TriggerLeft,
//            TriggerRight (0..1)
//   buttons  A, B, X, Y, Back, Guide, Start, LeftStick, RightStick,
//            LeftShoulder, RightShoulder, DPadUp, DPadDown, DPadLeft, DPadRight
// Tilt is the device's acceleration in g along its axes in landscape: x to
// the right edge, y to the top edge, z out of the screen; lying flat, face
// up, it reads (0, 0, -1).
//
// Tunables: multiTouchEnabled (false reports only the first finger),
// pointerAxisScale (pointer axis units per pixel of movement).
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/ui/UiRect.h"
#include "platform/input/DrivingControlState.h"
#include "platform/input/InputBackend.h"
#include "platform/input/Touch.h"

namespace sky {

class DrivingControl;

class Input : public EngineSystem {
 public:
  // The mouse acts as the finger with this id.
  static constexpr int kMouseFinger = -1;
  // The UI's reference canvas (see UiRect), in canvas units.
  static constexpr float kCanvasWidth = sky::kCanvasWidth;
  static constexpr float kCanvasHeight = sky::kCanvasHeight;

  Input();
  // Do not call it for the first time from inside another system's callback.
  static Input& of(Engine& engine);

  bool multiTouchEnabled = true;
  float pointerAxisScale = 0.1f;

  // Screen ------------------------------------------------------------------
  Vec2 screenSize() const { return screenSize_; }
  void setScreenSize(Vec2 pixels);
  // Screen pixels per canvas unit, and the canvas the screen shows: the
  // reference height or width grows with the screen's aspect, as drawn.
  float canvasScale() const;
  Vec2 canvasSize() const;
  Vec2 screenToCanvas(Vec2 screen) const;
  Vec2 canvasToScreen(Vec2 canvas) const;

  // Touches, in the order the fingers came down -----------------------------
  int touchCount() const;
  // A copy of touch `index`; a default touch (and a message) when out of range.
  Touch touch(int index) const;
  const Touch* findTouch(int fingerId) const;

  // The primary pointer: the first finger down (or the mouse) --------------
  bool pointerHeld() const;
  bool pointerPressedThisFrame() const { return pointerPressed_; }
  bool pointerReleasedThisFrame() const { return pointerReleased_; }
  Vec2 pointerPosition() const { return pointerPosition_; }
  Vec2 pointerDelta() const;
  float pointerAxisX() const { return pointerDelta().x * pointerAxisScale; }
  float pointerAxisY() const { return pointerDelta().y * pointerAxisScale; }

  // Keys and gamepad ----------------------------------------------------------
  bool key(std::string_view name) const;
  bool keyPressedThisFrame(std::string_view name) const;
  bool keyReleasedThisFrame(std::string_view name) const;
  float axis(std::string_view name) const;
  bool button(std::string_view name) const;
  bool buttonPressedThisFrame(std::string_view name) const;
  bool buttonReleasedThisFrame(std::string_view name) const;
  Vec3 tilt() const { return tilt_; }
  // The same reads by a name resolved once (keyCode and friends; -1 for an
  // unknown name reads as up / 0): a name is matched without regard to case
  // and through its aliases, too slow for every frame.
  static int keyCode(std::string_view name);
  static int axisCode(std::string_view name);
  static int buttonCode(std::string_view name);
  bool key(int code) const { return code >= 0 && keys_[static_cast<std::size_t>(code)].down; }
  float axis(int code) const { return code >= 0 ? axes_[static_cast<std::size_t>(code)] : 0.0f; }
  bool button(int code) const { return code >= 0 && buttons_[static_cast<std::size_t>(code)].down; }
  // Tilt calibration, for tilt steering: the sideways roll (degrees) that
  // counts as straight ahead, and the player's neutral zone in degrees
  // (none: each steering control keeps its own).
  void recentreTilt();
  float tiltCentreDegrees() const { return tiltCentreDeg_; }
  void setTiltNeutralDegrees(std::optional<float> degrees) { tiltNeutralDeg_ = degrees; }
  std::optional<float> tiltNeutralDegrees() const { return tiltNeutralDeg_; }
  // Whether a gamepad is plugged in (the backend says); it takes priority
  // over tilt steering.
  void setGamepadConnected(bool connected) { gamepadConnected_ = connected; }
  bool gamepadConnected() const { return gamepadConnected_; }

  // Feeding, for backends ---------------------------------------------------
  // Each returns false (and changes nothing) for an unknown name or a value
  // that is not a finite number.
  bool keyEvent(std::string_view name, bool down);
  bool buttonEvent(std::string_view name, bool down);
  bool axisEvent(std::string_view name, float value);
  bool tiltEvent(Vec3 g);
  // Began, Moved, Ended or Canceled. A move of an unknown finger begins it;
  // the end of an unknown finger is ignored.
  bool touchEvent(int fingerId, Vec2 position, TouchPhase phase);
  // Lets go of every key, button, axis and finger (focus lost).
  void releaseAll();

  void setBackend(std::unique_ptr<InputBackend> backend);
  InputBackend* backend() const { return backend_.get(); }
  void pump();

  // Canonical spelling of a name, or nothing when it is not one.
  static std::optional<std::string> keyName(std::string_view name);
  static std::optional<std::string> axisName(std::string_view name);
  static std::optional<std::string> buttonName(std::string_view name);
  static std::string keyNameList();
  static std::string axisNameList();
  static std::string buttonNameList();

  // On-screen driving controls ------------------------------------------------
  void addControl(DrivingControl* control);
  void removeControl(DrivingControl* control);
  DrivingControlState drivingControls() const;
  // Whether a screen point lies on a shown driving control.
  bool overDrivingControl(Vec2 screen) const;

  void afterLateUpdate() override;

 private:
  struct Edge {
    bool down = false;
    bool pressed = false;
    bool released = false;
  };
  void setEdge(Edge& e, bool down);
  const Touch* primary() const;

  Vec2 screenSize_{kCanvasWidth, kCanvasHeight};
  std::vector<Touch> touches_;
  std::optional<int> primaryFinger_;
  bool pointerPressed_ = false;
  bool pointerReleased_ = false;
  Vec2 pointerPosition_{0, 0};
  std::vector<Edge> keys_;
  std::vector<Edge> buttons_;
  std::vector<float> axes_;
  Vec3 tilt_{0, 0, -1};
  float tiltCentreDeg_ = 0;
  std::optional<float> tiltNeutralDeg_;
  bool gamepadConnected_ = false;
  std::unique_ptr<InputBackend> backend_;
  std::vector<DrivingControl*> controls_;
};

}  // namespace sky
