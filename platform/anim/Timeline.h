#pragma once
// A timed sequence: a list of cues at times (seconds of game time from the
// start), each calling a bound operation on a target or running a callback,
// with played and stopped events. Stopping early (stop()) raises stopped too;
// reaching the end stops it by itself.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace sky {

struct TimelineCue {
  float at = 0;  // seconds from play()
  Ref<Component> target;
  std::string op;
  OpArg arg;
  std::function<void()> action;  // run instead of target/op when set
};

class Timeline : public Component {
 public:
  float duration = 5;  // game seconds
  bool playOnAwake = false;
  std::vector<TimelineCue> cues;

  void play();
  void stop();
  bool isPlaying() const { return playing_; }
  float time() const { return time_; }

  void addCue(float at, Component* target, std::string op, OpArg arg = {});
  void addCue(float at, std::function<void()> action);
  // Listeners; they run on the main thread inside the frame.
  int onPlayed(std::function<void()> f);
  int onStopped(std::function<void()> f);

 protected:
  void awake() override;
  void update() override;

 private:
  void fire(const TimelineCue& c);
  bool playing_ = false;
  float time_ = 0;
  size_t nextCue_ = 0;
  std::vector<std::function<void()>> played_;
  std::vector<std::function<void()>> stopped_;
};

}  // namespace sky
