#pragma once
// Keeps an audio output in step with the scene's AudioSources, once per
// frame: a playing source has a voice, a stopped or gone one none; a voice
// whose clip ended stops unless it loops; a playhead that went back (play()
// again) restarts the voice. Volume is the source's times the global volume
// (0..1); looping sources play at their pitch (0.1..4, the engine sound
// follows the car's speed), others at 1. The desktop mixer and the browser's
// Web Audio are two Outputs of this one bookkeeping.
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Ref.h"

namespace sky {
class AudioSource;
}

namespace desktop {

class AudioVoices {
 public:
  // What a platform's mixer does with a voice; a voice is the handle play gives.
  class Output {
   public:
    virtual ~Output() = default;
    virtual bool haveClip(const std::string& name) = 0;
    // The new voice's handle, or -1 when none is free.
    virtual int play(const std::string& clip, bool loop, double volume, double rate) = 0;
    virtual void set(int voice, double volume, double rate) = 0;
    virtual bool ended(int voice) = 0;
    virtual void stop(int voice) = 0;
    virtual void pause(bool paused) = 0;
  };

  void update(sky::Engine& engine, Output& out);
  int playing() const { return playing_; }
  bool paused() const { return paused_; }

 private:
  struct Voice {
    sky::Ref<sky::AudioSource> source;
    int handle = -1;
    double playhead = 0;
  };
  void stopVoice(Voice& v, Output& out);

  bool paused_ = false;
  int playing_ = 0;
  std::unordered_map<const sky::AudioSource*, Voice> voices_;
  std::vector<std::string> unknown_;
};

}  // namespace desktop
