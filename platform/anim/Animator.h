#pragma once
// A small state machine of keyframed clips. Each named state may carry a
// clip that moves its own object (local position, Euler angles and scale
// keys, linearly interpolated, optionally looping) and cues that call bound
// operations at times into the state. A state without a clip is still a
// state: code can switch to it and read it back. The animator runs while the
// component is enabled; switching it off freezes the object where it is.
// Times are game seconds.
#include <map>
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace sky {

struct AnimKey {
  float time = 0;
  Vec3 position{0, 0, 0};
  Vec3 euler{0, 0, 0};
  Vec3 scale{1, 1, 1};
};

struct AnimCue {
  float time = 0;
  Ref<Component> target;
  std::string op;
};

struct AnimClip {
  std::vector<AnimKey> keys;  // sorted by time
  bool loop = false;
  bool animateScale = false;
  std::vector<AnimCue> cues;
  std::string next;  // state entered when a non-looping clip ends
  float length() const { return keys.empty() ? 0 : keys.back().time; }
};

class Animator : public Component {
 public:
  std::string defaultState;
  std::map<std::string, AnimClip, std::less<>> clips;

  void play(std::string_view state);
  void Play(std::string state) { play(state); }
  const std::string& currentState() const { return state_; }
  // Game seconds since the current state began.
  double stateTime() const;

 protected:
  void awake() override;
  void update() override;

 private:
  void apply(const AnimClip& clip, float t);
  std::string state_;
  double startedAt_ = 0;
  float lastT_ = -1;
};

}  // namespace sky
