#pragma once
// A state-machine stand-in: remembers which named state it was told to play
// and for how long it has played it. Scenes attach the visible motion to the
// state name (a tween, a timeline); code only switches states.
#include <string>

#include "platform/core/Component.h"

namespace sky {

class Animator : public Component {
 public:
  std::string defaultState;

  void play(std::string_view state);
  void Play(std::string state) { play(state); }
  const std::string& currentState() const { return state_; }
  // Game seconds since the current state began.
  double stateTime() const;

 protected:
  void awake() override;

 private:
  std::string state_;
  double startedAt_ = 0;
};

}  // namespace sky
