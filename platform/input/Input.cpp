/*
 * Collects keyboard, gamepad, tilt and touch events into state that the game polls. Events change
 * the state as they arrive, from the backend during pump or from direct calls; press and release
 * marks and touch movement then build up until afterLateUpdate clears them, so their readers must
 * run before it. One finger, the primary, doubles as the pointer. Names are matched without regard
 * to case and resolved to indices into fixed tables, which also size the state arrays. On-screen
 * driving controls register here and are combined on request.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/input/DrivingControl.h"

namespace sky {

namespace {

// `alias` must be lower case, because lookup compares it with the lowered name.
struct Alias {
  const char* alias;
  const char* name;
};

// A key's code is its position in this list: A is 0, the digit 0 is 26, Up is 36 and F1 is 58.
// Inserting a name shifts the codes after it.
std::vector<std::string> makeKeyNames() {
  std::vector<std::string> names;
  for (char c = 'A'; c <= 'Z'; ++c) names.emplace_back(1, c);
  for (char c = '0'; c <= '9'; ++c) names.emplace_back(1, c);
  for (const char* n : {"Up", "Down", "Left", "Right", "Space", "Escape", "Return", "Tab", "Backspace", "Delete",
                        "Insert", "Home", "End", "PageUp", "PageDown", "LShift", "RShift", "LCtrl", "RCtrl", "LAlt",
                        "RAlt", "Backquote"})
    names.emplace_back(n);
  for (int i = 1; i <= 12; ++i) names.push_back("F" + std::to_string(i));
  return names;
}

const std::vector<std::string>& keyNames() {
  static const std::vector<std::string> names = makeKeyNames();
  return names;
}
// axisEvent recognises triggers by the "Trigger" prefix, so the spelling decides an axis's range.
const std::vector<std::string>& axisNames() {
  static const std::vector<std::string> names = {"LeftX", "LeftY", "RightX", "RightY", "TriggerLeft", "TriggerRight"};
  return names;
}
const std::vector<std::string>& buttonNames() {
  static const std::vector<std::string> names = {"A",          "B",         "X",         "Y",
                                                 "Back",       "Guide",     "Start",     "LeftStick",
                                                 "RightStick", "LeftShoulder", "RightShoulder", "DPadUp",
                                                 "DPadDown",   "DPadLeft",  "DPadRight"};
  return names;
}

// SDL's own spellings, so its backend can pass names through.
constexpr Alias kKeyAliases[] = {{"enter", "Return"}, {"esc", "Escape"}, {"`", "Backquote"},
                                 {"left shift", "LShift"}, {"right shift", "RShift"}, {"left ctrl", "LCtrl"},
                                 {"right ctrl", "RCtrl"}, {"left alt", "LAlt"}, {"right alt", "RAlt"}};
constexpr Alias kAxisAliases[] = {{"lefttrigger", "TriggerLeft"}, {"righttrigger", "TriggerRight"}};
constexpr Alias kButtonAliases[] = {{"dpup", "DPadUp"}, {"dpdown", "DPadDown"}, {"dpleft", "DPadLeft"},
                                    {"dpright", "DPadRight"}};

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Returns the index of a name in its table, or -1. As a key, "Esc" is lowered to "esc", replaced
// by "Escape" and found at 41. Aliases are compared with the original lowered text, so one alias
// cannot lead to another.
template <std::size_t N>
int lookup(const std::vector<std::string>& names, const Alias (&aliases)[N], std::string_view name) {
  const std::string l = lower(name);
  for (const Alias& a : aliases)
    if (l == a.alias) name = a.name;
  const std::string l2 = lower(name);
  for (std::size_t i = 0; i < names.size(); ++i)
    if (lower(names[i]) == l2) return static_cast<int>(i);
  return -1;
}

int keyIndex(std::string_view n) { return lookup(keyNames(), kKeyAliases, n); }
int axisIndex(std::string_view n) { return lookup(axisNames(), kAxisAliases, n); }
int buttonIndex(std::string_view n) { return lookup(buttonNames(), kButtonAliases, n); }

std::string join(const std::vector<std::string>& names) {
  std::string s;
  for (const auto& n : names) s += (s.empty() ? "" : ", ") + n;
  return s;
}

bool finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

}  // namespace

const char* touchPhaseName(TouchPhase p) {
  switch (p) {
    case TouchPhase::Began: return "began";
    case TouchPhase::Moved: return "moved";
    case TouchPhase::Stationary: return "stationary";
    case TouchPhase::Ended: return "ended";
    case TouchPhase::Canceled: return "canceled";
  }
  return "?";
}

// Sized from the name tables, so an index from lookup other than -1 is in range.
Input::Input()
    : keys_(keyNames().size()), buttons_(buttonNames().size()), axes_(axisNames().size(), 0.0f) {}

Input& Input::of(Engine& engine) {
  if (auto* in = engine.system<Input>()) return *in;
  return engine.addSystem<Input>();
}

void Input::setScreenSize(Vec2 px) {
  // A zero or negative size would break canvasScale, which the conversions divide or multiply by.
  if (!finite(px) || px.x < 1 || px.y < 1) {
    logError("input: the screen size must be at least 1x1 pixels");
    return;
  }
  screenSize_ = px;
}

// The same fit the UI is drawn with: the reference canvas scaled by the
// geometric mean of the two ratios, so a wider screen shows a wider canvas
// and a control is hit where it is drawn at any aspect.
float Input::canvasScale() const {
  return std::sqrt((screenSize_.x / kCanvasWidth) * (screenSize_.y / kCanvasHeight));
}

// With a 1920x1080 reference, a 2400x1080 screen has a scale of sqrt(1.25), about 1.118, giving a
// canvas of about 2147x966: wider and lower, with the same area.
Vec2 Input::canvasSize() const { return screenSize_ / canvasScale(); }

Vec2 Input::screenToCanvas(Vec2 s) const { return s / canvasScale(); }

Vec2 Input::canvasToScreen(Vec2 c) const { return c * canvasScale(); }

// The result points into touches_, so it must not be kept across a touch event or the end of the
// frame.
const Touch* Input::primary() const { return primaryFinger_ ? findTouch(*primaryFinger_) : nullptr; }

int Input::touchCount() const {
  // With multi-touch off, the primary finger alone is visible, at index 0.
  if (!multiTouchEnabled) return primary() ? 1 : 0;
  return static_cast<int>(touches_.size());
}

Touch Input::touch(int index) const {
  if (index < 0 || index >= touchCount()) {
    logError("input: no touch " + std::to_string(index) + " (there are " + std::to_string(touchCount()) + ")");
    return Touch{};
  }
  if (!multiTouchEnabled) return *primary();
  return touches_[static_cast<std::size_t>(index)];
}

const Touch* Input::findTouch(int fingerId) const {
  for (const Touch& t : touches_)
    if (t.fingerId == fingerId) return &t;
  return nullptr;
}

// A lifted primary stays in the list until afterLateUpdate, so it must be told apart by phase.
bool Input::pointerHeld() const {
  const Touch* p = primary();
  return p && p->phase != TouchPhase::Ended && p->phase != TouchPhase::Canceled;
}

Vec2 Input::pointerDelta() const {
  const Touch* p = primary();
  return p ? p->deltaPosition : Vec2(0);
}

int Input::keyCode(std::string_view n) { return keyIndex(n); }
int Input::axisCode(std::string_view n) { return axisIndex(n); }
int Input::buttonCode(std::string_view n) { return buttonIndex(n); }

// An unknown name reads as not held, just as an idle key does, without a message.
bool Input::key(std::string_view n) const {
  const int i = keyIndex(n);
  return i >= 0 && keys_[static_cast<std::size_t>(i)].down;
}
bool Input::keyPressedThisFrame(std::string_view n) const {
  const int i = keyIndex(n);
  return i >= 0 && keys_[static_cast<std::size_t>(i)].pressed;
}
bool Input::keyReleasedThisFrame(std::string_view n) const {
  const int i = keyIndex(n);
  return i >= 0 && keys_[static_cast<std::size_t>(i)].released;
}
float Input::axis(std::string_view n) const {
  const int i = axisIndex(n);
  return i >= 0 ? axes_[static_cast<std::size_t>(i)] : 0.0f;
}
bool Input::button(std::string_view n) const {
  const int i = buttonIndex(n);
  return i >= 0 && buttons_[static_cast<std::size_t>(i)].down;
}
bool Input::buttonPressedThisFrame(std::string_view n) const {
  const int i = buttonIndex(n);
  return i >= 0 && buttons_[static_cast<std::size_t>(i)].pressed;
}
bool Input::buttonReleasedThisFrame(std::string_view n) const {
  const int i = buttonIndex(n);
  return i >= 0 && buttons_[static_cast<std::size_t>(i)].released;
}

// Marks are only set here, not cleared, so a tap that goes down and up between two frames leaves
// both `pressed` and `released` true with `down` false. A repeated down event adds no second
// press.
void Input::setEdge(Edge& e, bool down) {
  if (down && !e.down) e.pressed = true;
  if (!down && e.down) e.released = true;
  e.down = down;
}

bool Input::keyEvent(std::string_view n, bool down) {
  const int i = keyIndex(n);
  if (i < 0) return false;
  setEdge(keys_[static_cast<std::size_t>(i)], down);
  return true;
}

bool Input::buttonEvent(std::string_view n, bool down) {
  const int i = buttonIndex(n);
  if (i < 0) return false;
  setEdge(buttons_[static_cast<std::size_t>(i)], down);
  return true;
}

bool Input::axisEvent(std::string_view n, float v) {
  const int i = axisIndex(n);
  if (i < 0 || !std::isfinite(v)) return false;
  const bool trigger = axisNames()[static_cast<std::size_t>(i)].rfind("Trigger", 0) == 0;
  // Triggers run 0 to 1 and sticks -1 to 1: -0.2 is stored as 0 on TriggerLeft but kept on LeftX.
  axes_[static_cast<std::size_t>(i)] = std::clamp(v, trigger ? 0.0f : -1.0f, 1.0f);
  return true;
}

void Input::recentreTilt() {
  // Treats x as the sine of the lean: 0.5 makes the centre 30 degrees. The clamp keeps asin from
  // giving NaN when a reading exceeds 1.
  tiltCentreDeg_ = glm::degrees(std::asin(std::clamp(tilt_.x, -1.0f, 1.0f)));
}

bool Input::tiltEvent(Vec3 g) {
  if (!std::isfinite(g.x) || !std::isfinite(g.y) || !std::isfinite(g.z)) return false;
  tilt_ = g;
  return true;
}

// Applies one finger event. Stationary is refused because afterLateUpdate assigns that phase
// itself; lifting a finger that is not down is accepted and ignored.
bool Input::touchEvent(int finger, Vec2 pos, TouchPhase phase) {
  if (!finite(pos) || phase == TouchPhase::Stationary) return false;
  auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == finger; });
  // An entry that ended this frame is still listed but no longer counts as down.
  const bool known = it != touches_.end() && it->phase != TouchPhase::Ended && it->phase != TouchPhase::Canceled;
  if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled) {
    if (!known) return true;
    it->deltaPosition += pos - it->position;
    it->position = pos;
    it->phase = phase;
    if (primaryFinger_ == finger) {
      pointerReleased_ = true;
      pointerPosition_ = pos;
    }
    return true;
  }
  if (!known) {
    // A finger that lifted and came down again between two frames starts over.
    if (it != touches_.end()) touches_.erase(it);
    Touch t;
    t.fingerId = finger;
    t.position = t.startPosition = pos;
    t.phase = TouchPhase::Began;
    touches_.push_back(t);
    if (!primaryFinger_ || !pointerHeld()) {
      // The old primary may linger for the rest of its last frame; the new
      // finger takes over.
      primaryFinger_ = finger;
      pointerPressed_ = true;
      pointerPosition_ = pos;
    }
    return true;
  }
  // Several moves in one frame add up: going from x 10 to 13 to 20 leaves a delta of 10.
  it->deltaPosition += pos - it->position;
  it->position = pos;
  // A finger that lands and moves in the same frame stays Began, so readers do not miss its start.
  if (it->phase != TouchPhase::Began) it->phase = TouchPhase::Moved;
  if (primaryFinger_ == finger) pointerPosition_ = pos;
  return true;
}

// Lets everything go through the normal paths, so held keys and buttons report a release and
// fingers end as Canceled; the touch entries remain until afterLateUpdate. Tilt is kept.
void Input::releaseAll() {
  for (std::size_t i = 0; i < keys_.size(); ++i) setEdge(keys_[i], false);
  for (std::size_t i = 0; i < buttons_.size(); ++i) setEdge(buttons_[i], false);
  std::fill(axes_.begin(), axes_.end(), 0.0f);
  std::vector<int> fingers;
  for (const Touch& t : touches_) fingers.push_back(t.fingerId);
  for (int f : fingers)
    if (const Touch* t = findTouch(f)) touchEvent(f, t->position, TouchPhase::Canceled);
}

void Input::setBackend(std::unique_ptr<InputBackend> b) { backend_ = std::move(b); }

void Input::pump() {
  if (backend_) backend_->pump(*this);
}

// Gives the table's spelling for any accepted one, so "esc" becomes "Escape".
std::optional<std::string> Input::keyName(std::string_view n) {
  const int i = keyIndex(n);
  if (i < 0) return std::nullopt;
  return keyNames()[static_cast<std::size_t>(i)];
}
std::optional<std::string> Input::axisName(std::string_view n) {
  const int i = axisIndex(n);
  if (i < 0) return std::nullopt;
  return axisNames()[static_cast<std::size_t>(i)];
}
std::optional<std::string> Input::buttonName(std::string_view n) {
  const int i = buttonIndex(n);
  if (i < 0) return std::nullopt;
  return buttonNames()[static_cast<std::size_t>(i)];
}
std::string Input::keyNameList() { return join(keyNames()); }
std::string Input::axisNameList() { return join(axisNames()); }
std::string Input::buttonNameList() { return join(buttonNames()); }

void Input::addControl(DrivingControl* c) {
  // A second entry would make the control contribute twice.
  if (std::find(controls_.begin(), controls_.end(), c) == controls_.end()) controls_.push_back(c);
}

void Input::removeControl(DrivingControl* c) { controls_.erase(std::remove(controls_.begin(), controls_.end(), c), controls_.end()); }

// Active controls write into one state in order of registration; the limits afterwards matter when
// controls add to a value instead of setting it.
DrivingControlState Input::drivingControls() const {
  DrivingControlState s;
  for (DrivingControl* c : controls_)
    if (c->isActiveAndEnabled()) c->contribute(s);
  s.gas = std::min(s.gas, 1.0f);
  s.brake = std::min(s.brake, 1.0f);
  s.left = std::min(s.left, 1.0f);
  s.right = std::min(s.right, 1.0f);
  s.wheelSteer = std::clamp(s.wheelSteer, -1.0f, 1.0f);
  s.tiltSteer = std::clamp(s.tiltSteer, -1.0f, 1.0f);
  return s;
}

bool Input::overDrivingControl(Vec2 screen) const {
  for (DrivingControl* c : controls_)
    if (c->isActiveAndEnabled() && c->covers(screen)) return true;
  return false;
}

// Closes the frame; `down`, axis values and finger positions carry over.
void Input::afterLateUpdate() {
  // Ended touches go first; otherwise the loop below would turn them into Stationary ones that
  // look held.
  touches_.erase(std::remove_if(touches_.begin(), touches_.end(),
                                [](const Touch& t) {
                                  return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
                                }),
                 touches_.end());
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = Vec2(0);
  }
  // A finger still down does not inherit the pointer; the next one to land takes it.
  if (primaryFinger_ && !findTouch(*primaryFinger_)) primaryFinger_.reset();
  pointerPressed_ = pointerReleased_ = false;
  for (Edge& e : keys_) e.pressed = e.released = false;
  for (Edge& e : buttons_) e.pressed = e.released = false;
}

}  // namespace sky
