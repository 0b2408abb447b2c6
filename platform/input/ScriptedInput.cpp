/*
 * Parses one console command, already split into words, and carries it out on an Input. run picks
 * a branch by the first word; the branch checks the word count, converts its arguments into locals
 * and only then calls the feeding operation or sets the value. The small helpers return an error
 * text, with an empty string meaning success, so each check can hand its message straight back to
 * the caller. Nothing is kept between commands: touches and held keys live in the Input.
 */
#include "platform/input/ScriptedInput.h"

#include <cmath>

#include "platform/core/FieldTraits.h"
#include "platform/input/Input.h"

namespace sky {

namespace {

// n counts the command word too, so "key NAME down" needs 3. Surplus words are refused as well as
// missing ones.
std::string needCount(const std::vector<std::string>& w, std::size_t n, const char* usage) {
  return w.size() == n ? std::string() : std::string("usage: input ") + usage;
}

// The finite check is separate because text that parses as a float may still give an infinity or
// NaN, which must not reach positions, axes or the screen size.
std::string number(const std::string& word, float& out) {
  if (!parseFloat(word, out) || !std::isfinite(out)) return "'" + word + "' is not a number";
  return {};
}

std::string upDown(const std::string& word, bool& down) {
  if (word == "down") down = true;
  else if (word == "up") down = false;
  else return "'" + word + "' is neither down nor up";
  return {};
}

}  // namespace

const char* ScriptedInput::usage() {
  return "input key NAME down|up | button NAME down|up | axis NAME VALUE | tilt X Y Z | "
         "touch ID X Y down|move|up|cancel | mouse X Y down|move|up | multitouch on|off | screen W H | clear";
}

std::string ScriptedInput::run(Input& in, const std::vector<std::string>& w) {
  if (w.empty()) return std::string("usage: ") + usage();
  const std::string& what = w[0];
  if (what == "key" || what == "button") {
    const bool isKey = what == "key";
    if (auto e = needCount(w, 3, isKey ? "key NAME down|up" : "button NAME down|up"); !e.empty()) return e;
    bool down = false;
    if (auto e = upDown(w[2], down); !e.empty()) return e;
    // The name is checked by the Input itself: a false return leaves it unchanged, and the reply
    // then lists the names that would work.
    if (isKey ? !in.keyEvent(w[1], down) : !in.buttonEvent(w[1], down))
      return "unknown " + what + " '" + w[1] + "'; " + what + "s are " +
             (isKey ? Input::keyNameList() : Input::buttonNameList());
    return {};
  }
  if (what == "axis") {
    if (auto e = needCount(w, 3, "axis NAME VALUE"); !e.empty()) return e;
    float v = 0;
    if (auto e = number(w[2], v); !e.empty()) return e;
    if (!in.axisEvent(w[1], v)) return "unknown axis '" + w[1] + "'; axes are " + Input::axisNameList();
    return {};
  }
  if (what == "tilt") {
    if (auto e = needCount(w, 4, "tilt X Y Z"); !e.empty()) return e;
    Vec3 g;
    // The three parts are gathered in a local first, so a bad Z cannot leave X and Y already
    // applied.
    for (int i = 0; i < 3; ++i)
      if (auto e = number(w[static_cast<std::size_t>(i) + 1], g[i]); !e.empty()) return e;
    in.tiltEvent(g);
    return {};
  }
  if (what == "touch" || what == "mouse") {
    const bool mouse = what == "mouse";
    // Index of the X word. A touch has its finger id in front, so X, Y and the phase are words 2,
    // 3 and 4 of 5; for the mouse they are words 1, 2 and 3 of 4.
    const std::size_t base = mouse ? 1 : 2;
    if (auto e = needCount(w, base + 3, mouse ? "mouse X Y down|move|up" : "touch ID X Y down|move|up|cancel");
        !e.empty())
      return e;
    int id = Input::kMouseFinger;
    if (!mouse && !parseInt(w[1], id)) return "'" + w[1] + "' is not a finger id";
    Vec2 p;
    if (auto e = number(w[base], p.x); !e.empty()) return e;
    if (auto e = number(w[base + 1], p.y); !e.empty()) return e;
    const std::string& ph = w[base + 2];
    // Has no value until a branch below sets it; the last branch returns, so touchEvent is not
    // reached with it unset.
    TouchPhase phase;
    if (ph == "down") phase = TouchPhase::Began;
    else if (ph == "move") phase = TouchPhase::Moved;
    else if (ph == "up") phase = TouchPhase::Ended;
    else if (ph == "cancel" && !mouse) phase = TouchPhase::Canceled;
    else return "'" + ph + "' is not one of down, move, up" + (mouse ? "" : ", cancel");
    in.touchEvent(id, p, phase);
    return {};
  }
  if (what == "multitouch") {
    if (auto e = needCount(w, 2, "multitouch on|off"); !e.empty()) return e;
    if (w[1] != "on" && w[1] != "off") return "'" + w[1] + "' is neither on nor off";
    in.multiTouchEnabled = w[1] == "on";
    return {};
  }
  if (what == "screen") {
    if (auto e = needCount(w, 3, "screen W H"); !e.empty()) return e;
    Vec2 s;
    if (auto e = number(w[1], s.x); !e.empty()) return e;
    if (auto e = number(w[2], s.y); !e.empty()) return e;
    // Fractions below one, zero and negative sizes stop here, before setScreenSize sees them.
    if (s.x < 1 || s.y < 1) return "the screen must be at least 1x1 pixels";
    in.setScreenSize(s);
    return {};
  }
  if (what == "clear") {
    if (auto e = needCount(w, 1, "clear"); !e.empty()) return e;
    in.releaseAll();
    return {};
  }
  return "unknown input command '" + what + "'; " + usage();
}

}  // namespace sky
