#pragma once
// The events an input backend collected between frames, in the order they
// came, handed to Input at the frame's start. The desktop's SDL backend and
// the browser's backend fill one each from their own events.
#include <string>
#include <vector>

#include "platform/input/Input.h"

namespace desktop {

class InputQueue {
 public:
  void key(const std::string& name, bool down) { pending_.push_back({Pending::Key, name, down}); }
  void button(const std::string& name, bool down) { pending_.push_back({Pending::Button, name, down}); }
  void axis(const std::string& name, float value);
  // `position` in Input's screen pixels (y up).
  void touch(int finger, sky::Vec2 position, sky::TouchPhase phase);
  void clear() { pending_.clear(); }
  // Sends everything queued to `input`, oldest first, and empties the queue.
  void deliver(sky::Input& input);
  // The device lying flat, rolled `sideways` (-1..1, the sine of the roll).
  static void tilt(sky::Input& input, float sideways);

 private:
  struct Pending {
    enum Kind { Key, Button, Axis, Touch } kind;
    std::string name;
    bool down = false;
    float value = 0;
    int finger = 0;
    sky::Vec2 position{0};
    sky::TouchPhase phase = sky::TouchPhase::Began;
  };
  std::vector<Pending> pending_;
};

}  // namespace desktop
