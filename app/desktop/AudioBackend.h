#pragma once
// The desktop audio: SDL2_mixer plays what the scene's AudioSources say
// (a playing source has a channel, a stopped one none), with each source's
// volume times the global volume, the global pause, and the pitch of looping
// sources (the engine sound follows the car's speed) through a resampling
// channel effect. Clips come from SoundBank, made when the backend starts.
// Without an audio device the backend stays silent and the game runs on.
#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/audio/AudioVoices.h"
#include "platform/core/Engine.h"

struct Mix_Chunk;

namespace desktop {

class AudioBackend : private AudioVoices::Output {
 public:
  AudioBackend();
  ~AudioBackend();
  AudioBackend(const AudioBackend&) = delete;
  AudioBackend& operator=(const AudioBackend&) = delete;

  // Opens the device and synthesizes the clips; false (silent) without one.
  bool start();
  bool running() const { return open_; }
  // Brings the mixer in line with the scene's sources; once per frame.
  void update(sky::Engine& engine);
  int playingChannels() const { return voices_.playing(); }

  // Channel effect state of a pitched loop (read on the audio thread).
  struct Pitched {
    const std::int16_t* samples = nullptr;
    std::size_t frames = 0;
    int channels = 2;
    double position = 0;
    std::atomic<float> rate{1};
  };

 private:
  struct Clip {
    std::vector<std::int16_t> pcm;  // interleaved in the device format
    Mix_Chunk* chunk = nullptr;
    bool loops = false;
  };
  Clip* clip(const std::string& name);
  bool haveClip(const std::string& name) override { return clip(name) != nullptr; }
  int play(const std::string& clip, bool loop, double volume, double rate) override;
  void set(int channel, double volume, double rate) override;
  bool ended(int channel) override;
  void stop(int channel) override;
  void pause(bool paused) override;

  bool open_ = false;
  int rate_ = 44100;
  int channels_ = 2;
  bool warnedNoDevice_ = false;
  std::map<std::string, Clip> clips_;
  // The resampling state of each looping channel.
  std::unordered_map<int, std::unique_ptr<Pitched>> pitched_;
  AudioVoices voices_;
};

}  // namespace desktop
