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

#include "app/audio/AudioVoices.h"
#include "platform/core/Engine.h"

namespace web {

class WebAudio : private desktop::AudioVoices::Output {
 public:
  // Makes the context and the clips; false (silent) without Web Audio.
  bool start();
  bool running() const { return open_; }
  void update(sky::Engine& engine);
  int playingVoices() const { return voices_.playing(); }

 private:
  bool haveClip(const std::string& name) override;
  int play(const std::string& clip, bool loop, double volume, double rate) override;
  void set(int id, double volume, double rate) override;
  bool ended(int id) override;
  void stop(int id) override;
  void pause(bool paused) override;

  bool open_ = false;
  int rate_ = 44100;
  int nextId_ = 1;
  std::unordered_map<std::string, bool> clips_;
  desktop::AudioVoices voices_;
};

}  // namespace web
