#pragma once
// A sound emitter. The headless build keeps only the state (a playing source
// stays "playing" until stopped or, for one-shots, until its clip length has
// passed); the desktop audio backend mixes the sources it finds playing.
#include <string>

#include "platform/core/Component.h"

namespace sky {

class AudioSource : public Component {
 public:
  std::string clip;     // name of a procedural sound
  float volume = 1;     // 0..1
  float pitch = 1;      // playback rate
  bool loop = false;
  bool playOnAwake = false;
  float clipLength = 1;  // seconds, for one-shots

  void play();
  void stop();
  bool isPlaying() const { return playing_; }
  // Seconds since play() in unscaled time (the backend's playhead).
  double playhead() const;

 protected:
  void awake() override;
  void update() override;

 private:
  bool playing_ = false;
  double startedAt_ = 0;
};

// Global audio state: pause of all sources and the master volume.
class Audio {
 public:
  static bool paused() { return paused_; }
  static void setPaused(bool p) { paused_ = p; }
  static float volume() { return volume_; }
  static void setVolume(float v) { volume_ = v < 0 ? 0 : (v > 1 ? 1 : v); }

 private:
  static inline bool paused_ = false;
  static inline float volume_ = 1;
};

}  // namespace sky
