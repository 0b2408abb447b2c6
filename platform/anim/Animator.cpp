#include "platform/anim/Animator.h"

#include "platform/core/Engine.h"

namespace sky {

void Animator::awake() {
  if (!defaultState.empty()) play(defaultState);
}

void Animator::play(std::string_view state) {
  state_ = std::string(state);
  startedAt_ = engine().time().time;
}

double Animator::stateTime() const { return engine().time().time - startedAt_; }

SKY_BIND(Animator) {
  b.op("Play", &Animator::Play);
  b.field("defaultState", &Animator::defaultState);
}

}  // namespace sky
