/*
 * Poses an object from the clip of its current state. Each update works out the time into the
 * state, fires the cues crossed since the last frame, then applies the pose. A state is entered
 * through play, whether from awake, a cue, a finished clip or other code, and play resets the
 * start time and cue marker that update relies on.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"

namespace sky {

void Animator::awake() {
  if (!defaultState.empty()) play(defaultState);
}

void Animator::play(std::string_view state) {
  state_ = std::string(state);
  startedAt_ = engine().time().time;
  // Below zero, so that a cue at time 0 still passes the strict c.time > lastT_ test in the first
  // update.
  lastT_ = -1;
  auto it = clips.find(state_);
  if (it != clips.end() && !it->second.keys.empty()) apply(it->second, 0);
}

double Animator::stateTime() const { return engine().time().time - startedAt_; }

void Animator::apply(const AnimClip& clip, float t) {
  const auto& k = clip.keys;
  if (k.empty()) return;
  AnimKey v = k.front();
  if (t >= k.back().time) {
    v = k.back();
  } else if (t > k.front().time) {
    auto hi = std::upper_bound(k.begin(), k.end(), t, [](float x, const AnimKey& key) { return x < key.time; });
    auto lo = hi - 1;
    const float span = hi->time - lo->time;
    const float f = span > 0 ? (t - lo->time) / span : 1;
    v.position = glm::mix(lo->position, hi->position, f);
    v.euler = glm::mix(lo->euler, hi->euler, f);
    v.scale = glm::mix(lo->scale, hi->scale, f);
  }
  transform().setLocalPosition(v.position);
  transform().setLocalEulerAngles(v.euler);
  if (clip.animateScale) transform().setLocalScale(v.scale);
}

void Animator::update() {
  auto it = clips.find(state_);
  if (it == clips.end()) return;
  const AnimClip& clip = it->second;
  const float len = clip.length();
  float t = static_cast<float>(stateTime());
  if (clip.loop && len > 0) {
    const float wrapped = std::fmod(t, len);
    if (wrapped < lastT_) lastT_ = -1;  // a new lap fires the cues again
    t = wrapped;
  }
  // Cues whose time was crossed since the last frame; a cue may switch state.
  const std::string state = state_;
  for (const AnimCue& c : clip.cues) {
    if (c.time > lastT_ && c.time <= t) {
      if (Component* target = c.target.get()) callOperation(*target, c.op);
      // play has already reset lastT_ for the new state; carrying on would overwrite it, and the
      // pose, with the old clip's values.
      if (state_ != state) return;
    }
  }
  lastT_ = t;
  apply(clip, t);
  // A clip without keys has length 0, so it moves on to next in its first update.
  if (!clip.loop && t >= len && !clip.next.empty()) play(clip.next);
}

SKY_BIND(Animator) {
  b.op("Play", &Animator::Play);
  b.field("defaultState", &Animator::defaultState);
}

}  // namespace sky
