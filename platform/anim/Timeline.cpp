/*
 * Runs a list of timed cues against game time. play sorts the cues and rewinds, update adds the
 * frame's delta and fires what has come due, and stop ends the run and tells the listeners,
 * whether it was called by other code or by update at the end.
 */
#include "platform/anim/Timeline.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace sky {

void Timeline::awake() {
  if (playOnAwake) play();
}

void Timeline::addCue(float at, Component* target, std::string op, OpArg arg) {
  cues.push_back({at, Ref<Component>(target), std::move(op), std::move(arg), {}});
}

void Timeline::addCue(float at, std::function<void()> action) { cues.push_back({at, {}, {}, {}, std::move(action)}); }

int Timeline::onPlayed(std::function<void()> f) {
  played_.push_back(std::move(f));
  return static_cast<int>(played_.size());
}

int Timeline::onStopped(std::function<void()> f) {
  stopped_.push_back(std::move(f));
  return static_cast<int>(stopped_.size());
}

void Timeline::play() {
  // update walks the cues with a single index, so they must be in time order; the stable sort
  // keeps cues with equal times in the order they were added.
  std::stable_sort(cues.begin(), cues.end(), [](auto& a, auto& b) { return a.at < b.at; });
  playing_ = true;
  time_ = 0;
  nextCue_ = 0;
  auto listeners = played_;
  for (auto& f : listeners) f();
}

void Timeline::stop() {
  if (!playing_) return;
  playing_ = false;
  // Copy: a listener may add listeners or destroy the timeline's object.
  auto listeners = stopped_;
  for (auto& f : listeners) f();
}

void Timeline::fire(const TimelineCue& c) {
  if (c.action) {
    c.action();
  } else if (Component* t = c.target.get()) {
    callOperation(*t, c.op, c.arg);
  } else if (!c.op.empty()) {
    logWarning(describe() + ": cue '" + c.op + "' has no target");
  }
}

void Timeline::update() {
  if (!playing_) return;
  time_ += engine().time().deltaTime;
  while (playing_ && nextCue_ < cues.size() && cues[nextCue_].at <= time_) fire(cues[nextCue_++]);
  // Tested after the cues, so one placed exactly at duration fires before the stopped listeners
  // run.
  if (playing_ && time_ >= duration) stop();
}

SKY_BIND(Timeline) {
  b.op("Play", &Timeline::play);
  b.op("Stop", &Timeline::stop);
  b.field("duration", &Timeline::duration);
}

}  // namespace sky
