/*
 * Plays the game's sounds on SDL_mixer channels. Once start() has opened the device, update()
 * hands the scene to voices_, which works the channels through the Output methods implemented
 * here. Clips are synthesized once and cached in clips_; mixer chunks and looping channels point
 * into their samples, so a clip must outlive its playback. A looping channel also has a Pitched
 * state shared with the audio thread: set() writes its rate, and pitchEffect reads the rate and
 * advances the position.
 */
#include "app/desktop/AudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "app/audio/SoundBank.h"
#include "platform/core/Log.h"

namespace desktop {

using namespace sky;

namespace {

// Replaces the channel's stream with the clip read at the source's pitch.
void pitchEffect(int, void* stream, int len, void* udata) {
  auto* p = static_cast<AudioBackend::Pitched*>(udata);
  auto* out = static_cast<std::int16_t*>(stream);
  const int frames = len / static_cast<int>(sizeof(std::int16_t) * p->channels);
  const float rate = p->rate.load();
  // Returning early leaves the mixer's own unpitched samples in the stream.
  if (!p->samples || p->frames < 2) return;
  for (int i = 0; i < frames; ++i) {
    // Blends two neighbouring frames by the fractional position: 10.25 takes three quarters of
    // frame 10 and one quarter of frame 11. The last frame blends into frame 0, which keeps the
    // loop's seam smooth.
    const std::size_t a = static_cast<std::size_t>(p->position) % p->frames;
    const std::size_t b = (a + 1) % p->frames;
    const float f = static_cast<float>(p->position - std::floor(p->position));
    for (int c = 0; c < p->channels; ++c) {
      const float va = p->samples[a * p->channels + c], vb = p->samples[b * p->channels + c];
      out[i * p->channels + c] = static_cast<std::int16_t>(va + (vb - va) * f);
    }
    p->position += rate;
    if (p->position >= static_cast<double>(p->frames)) p->position -= static_cast<double>(p->frames);
  }
}

}  // namespace

AudioBackend::AudioBackend() = default;

AudioBackend::~AudioBackend() {
  // Nothing to undo here when start() failed, as it closes the subsystem itself. Otherwise
  // playback stops before the memory it reads goes away. Mix_FreeChunk leaves the samples alone,
  // because quick-loaded chunks do not own them; they go with clips_.
  if (!open_) return;
  Mix_HaltChannel(-1);
  for (auto& [channel, p] : pitched_) Mix_UnregisterAllEffects(channel);
  for (auto& [k, c] : clips_)
    if (c.chunk) Mix_FreeChunk(c.chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

namespace {

// Whether this machine has anything to play sound on. Probing ALSA where
// there is no sound card fills the terminal with its complaints, so a
// machine with no card and no sound server is silent without asking.
bool soundHardwareLikely() {
  namespace fs = std::filesystem;
  std::error_code ec;
  // Either variable counts as a yes, even on a machine without a card.
  if (std::getenv("SDL_AUDIODRIVER") || std::getenv("PULSE_SERVER")) return true;
  if (fs::exists("/dev/snd", ec)) return true;
  if (const char* run = std::getenv("XDG_RUNTIME_DIR"); run && *run)
    return fs::exists(fs::path(run) / "pulse" / "native", ec) || fs::exists(fs::path(run) / "pipewire-0", ec);
  return false;
}

}  // namespace

bool AudioBackend::start() {
  if (!soundHardwareLikely()) {
    logInfo("audio: no sound card or sound server; the game runs silent");
    return false;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    logInfo(std::string("audio: no audio device (") + SDL_GetError() + "); the game runs silent");
    return false;
  }
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    logInfo(std::string("audio: cannot open the audio device (") + Mix_GetError() + "); the game runs silent");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Uint16 format = 0;
  // clip() builds samples for this rate and channel count, so the device's real values must be
  // known before the loop below fills the cache.
  Mix_QuerySpec(&rate_, &format, &channels_);
  Mix_AllocateChannels(32);
  open_ = true;
  for (const std::string& name : SoundBank::names()) clip(name);
  return true;
}

// Returns null for a name that yields no samples. That empty result is cached too, so synthesis is
// tried once per name. Map entries do not move when others are added, so returned pointers stay
// valid.
AudioBackend::Clip* AudioBackend::clip(const std::string& name) {
  if (auto it = clips_.find(name); it != clips_.end()) return it->second.chunk ? &it->second : nullptr;
  Clip c;
  const std::vector<std::int16_t> mono = SoundBank::synthesize(name, rate_);
  if (!mono.empty()) {
    c.pcm.resize(mono.size() * static_cast<size_t>(channels_));
    for (size_t i = 0; i < mono.size(); ++i)
      for (int ch = 0; ch < channels_; ++ch) c.pcm[i * channels_ + ch] = mono[i];
    c.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(c.pcm.data()), static_cast<Uint32>(c.pcm.size() * sizeof(std::int16_t)));
    c.loops = SoundBank::loops(name);
  }
  auto& stored = clips_[name] = std::move(c);
  // QuickLoad keeps a pointer into pcm: point it at the stored copy.
  if (stored.chunk) stored.chunk->abuf = reinterpret_cast<Uint8*>(stored.pcm.data());
  return stored.chunk ? &stored : nullptr;
}

int AudioBackend::play(const std::string& name, bool loop, double volume, double rate) {
  Clip* c = clip(name);
  if (!c) return -1;
  // The first -1 takes any free channel, the second loops without end. With no channel free the
  // call fails and play() returns -1.
  const int channel = Mix_PlayChannel(-1, c->chunk, loop ? -1 : 0);
  if (channel < 0) return -1;
  if (loop) {
    auto p = std::make_unique<Pitched>();
    p->samples = c->pcm.data();
    p->channels = channels_;
    p->frames = c->pcm.size() / static_cast<size_t>(channels_);
    Mix_RegisterEffect(channel, pitchEffect, nullptr, p.get());
    pitched_[channel] = std::move(p);
  }
  // The global pause reached only the channels that existed then, so one started during it must be
  // paused here.
  if (voices_.paused()) Mix_Pause(channel);
  set(channel, volume, rate);
  return channel;
}

// The rate affects looping channels only, as one-shots have no Pitched state. Volume is scaled to
// the mixer's 0 to 128, so 0.5 becomes 64.
void AudioBackend::set(int channel, double volume, double rate) {
  if (auto it = pitched_.find(channel); it != pitched_.end()) it->second->rate = static_cast<float>(rate);
  Mix_Volume(channel, static_cast<int>(static_cast<float>(volume) * MIX_MAX_VOLUME));
}

// Mix_Playing still counts a paused channel as playing, so a pause is not taken for the end of a
// sound.
bool AudioBackend::ended(int channel) { return !Mix_Playing(channel); }

// The effect is removed before its Pitched state is erased, because the audio thread holds a bare
// pointer to that state.
void AudioBackend::stop(int channel) {
  Mix_UnregisterAllEffects(channel);
  Mix_HaltChannel(channel);
  pitched_.erase(channel);
}

void AudioBackend::pause(bool paused) {
  if (paused) Mix_Pause(-1);
  else Mix_Resume(-1);
}

void AudioBackend::update(Engine& engine) {
  if (open_) voices_.update(engine, *this);
}

}  // namespace desktop
