/*
 * Plays voices through the browser's Web Audio. The JavaScript functions share Module.skyAudio,
 * which sky_audio_open creates, so start must succeed before the others run. From then on update
 * lets AudioVoices drive the private output methods, which pass each voice on by its id.
 */
#include "app/web/WebAudio.h"

#include <emscripten.h>

#include <cstdint>

#include "app/audio/SoundBank.h"
#include "platform/core/Log.h"

// The JavaScript side: one AudioContext, buffers by clip name, voices by id
// (a buffer source through a gain node).
EM_JS(int, sky_audio_open, (), {
  const C = window.AudioContext || window.webkitAudioContext;
  if (!C) return 0;
  try {
    const ctx = new C();
    Module.skyAudio = {ctx : ctx, clips : {}, voices : {}};
    return ctx.sampleRate | 0;
  } catch (e) {
    return 0;
  }
});
// HEAP16 is indexed in 16-bit units, hence the halved byte address. The samples are copied and
// scaled, 16384 becoming 0.5, so the caller may free its own. A buffer needs at least one frame.
EM_JS(void, sky_audio_clip, (const char* name, const int16_t* pcm, int frames), {
  const a = Module.skyAudio;
  const buffer = a.ctx.createBuffer(1, Math.max(frames, 1), a.ctx.sampleRate);
  const out = buffer.getChannelData(0);
  const src = HEAP16.subarray(pcm >> 1, (pcm >> 1) + frames);
  for (let i = 0; i < frames; ++i) out[i] = src[i] / 32768;
  a.clips[UTF8ToString(name)] = buffer;
});
// An unknown clip creates no voice, and sky_audio_ended then reports its id as ended.
EM_JS(void, sky_audio_play, (int id, const char* name, int loop, double volume, double rate), {
  const a = Module.skyAudio;
  const buffer = a.clips[UTF8ToString(name)];
  if (!buffer) return;
  const src = a.ctx.createBufferSource();
  src.buffer = buffer;
  src.loop = !!loop;
  src.playbackRate.value = rate;
  const gain = a.ctx.createGain();
  gain.gain.value = volume;
  src.connect(gain).connect(a.ctx.destination);
  const v = {src : src, gain : gain, ended : false};
  src.onended = () => { v.ended = true; };
  a.voices[id] = v;
  src.start();
});
EM_JS(void, sky_audio_set, (int id, double volume, double rate), {
  const v = Module.skyAudio.voices[id];
  if (!v) return;
  v.gain.gain.value = volume;
  v.src.playbackRate.value = rate;
});
EM_JS(int, sky_audio_ended, (int id), {
  const v = Module.skyAudio.voices[id];
  return !v || v.ended ? 1 : 0;
});
// With the entry deleted, later calls for this id do nothing and it counts as ended.
EM_JS(void, sky_audio_stop, (int id), {
  const a = Module.skyAudio;
  const v = a.voices[id];
  if (!v) return;
  try { v.src.stop(); } catch (e) {}
  v.src.disconnect();
  delete a.voices[id];
});
// Unpausing resumes the context only once unlocked is set; before that it is left as it is.
EM_JS(void, sky_audio_pause, (int paused), {
  const ctx = Module.skyAudio.ctx;
  Module.skyAudio.paused = !!paused;
  if (paused) ctx.suspend(); else if (Module.skyAudio.unlocked) ctx.resume();
});

namespace web {

using namespace sky;

bool WebAudio::start() {
  rate_ = sky_audio_open();
  if (rate_ <= 0) {
    logInfo("audio: this browser has no Web Audio; the game runs silent");
    return false;
  }
  open_ = true;
  // Needs rate_ from above, as the clips are synthesized at the context's rate.
  for (const std::string& name : desktop::SoundBank::names()) haveClip(name);
  return true;
}

// Failures are remembered too, so a name without samples is synthesized only once.
bool WebAudio::haveClip(const std::string& name) {
  if (auto it = clips_.find(name); it != clips_.end()) return it->second;
  const std::vector<std::int16_t> mono = desktop::SoundBank::synthesize(name, rate_);
  if (!mono.empty()) sky_audio_clip(name.c_str(), mono.data(), static_cast<int>(mono.size()));
  return clips_[name] = !mono.empty();
}

int WebAudio::play(const std::string& clip, bool loop, double volume, double rate) {
  // Ids are not reused, so a stale id cannot reach a newer voice.
  const int id = nextId_++;
  sky_audio_play(id, clip.c_str(), loop ? 1 : 0, volume, rate);
  return id;
}

void WebAudio::set(int id, double volume, double rate) { sky_audio_set(id, volume, rate); }

bool WebAudio::ended(int id) { return sky_audio_ended(id) != 0; }

void WebAudio::stop(int id) { sky_audio_stop(id); }

void WebAudio::pause(bool paused) { sky_audio_pause(paused ? 1 : 0); }

void WebAudio::update(Engine& engine) {
  // Without an open context Module.skyAudio is not set, and the calls into it would throw.
  if (open_) voices_.update(engine, *this);
}

}  // namespace web
