#pragma once
// The browser's audio: Web Audio plays what the scene's AudioSources say,
// as the desktop mixer does (a playing source has a voice, a stopped one
// none; volume times the global volume, the global pause, and the pitch of
// looping sources as the playback rate). Clips come from SoundBank at the
// audio context's rate. Browsers start audio only after a tap or key; the
// page resumes the context on the first one, and until then voices are
// kept in step silently.
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Ref.h"

namespace sky {
class AudioSource;
}

namespace web {

class WebAudio {
 public:
  // Makes the context and the clips; false (silent) without Web Audio.
  bool start();
  bool running() const { return open_; }
  void update(sky::Engine& engine);
  int playingVoices() const { return playing_; }

 private:
  struct Voice {
    sky::Ref<sky::AudioSource> source;
    int id = -1;
    double playhead = 0;
  };
  bool haveClip(const std::string& name);
  void stopVoice(Voice& v);

  bool open_ = false;
  bool paused_ = false;
  int rate_ = 44100;
  int nextId_ = 1;
  int playing_ = 0;
  std::unordered_map<std::string, bool> clips_;
  std::unordered_map<const sky::AudioSource*, Voice> voices_;
  std::vector<std::string> unknown_;
};

}  // namespace web
