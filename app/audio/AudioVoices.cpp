/*
 * Matches the mixer's voices to the scene on each update: it collects the sources that should
 * sound, drops voices that no longer belong, then starts or adjusts one voice per remaining
 * source. voices_ carries handles and playheads from one update to the next. Dropping comes before
 * starting, so a stopped voice can make room for a new one.
 */
#include "app/audio/AudioVoices.h"

#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"

namespace desktop {

using namespace sky;

void AudioVoices::stopVoice(Voice& v, Output& out) {
  if (v.handle >= 0) out.stop(v.handle);
  v.handle = -1;
}

void AudioVoices::update(Engine& engine, Output& out) {
  if (Audio::paused() != paused_) {
    paused_ = Audio::paused();
    out.pause(paused_);
  }
  // Every source that should sound now.
  std::unordered_map<const AudioSource*, AudioSource*> wanted;
  for (Object* o : engine.allObjects()) {
    if (!o->activeInHierarchy()) continue;
    for (const auto& c : o->components())
      if (auto* s = dynamic_cast<AudioSource*>(c.get()); s && s->enabled() && s->isPlaying() && !s->clip.empty())
        wanted.emplace(s, s);
  }
  for (auto it = voices_.begin(); it != voices_.end();) {
    Voice& v = it->second;
    // An entry whose clip was unknown never got a source, so it is dropped here and set up afresh
    // below.
    const bool gone = !v.source || !wanted.count(it->first);
    const bool ended = v.handle >= 0 && out.ended(v.handle);
    if (gone || (ended && !v.source->loop)) {
      stopVoice(v, out);
      it = voices_.erase(it);
    } else {
      ++it;
    }
  }
  playing_ = 0;
  for (auto& [key, s] : wanted) {
    Voice& v = voices_[key];
    // A playhead that went back means play() was called again: restart.
    const double head = s->playhead();
    // The margin absorbs rounding: a playhead of 2.0 after 2.5 restarts, an equal one does not.
    if (v.handle >= 0 && head + 1e-6 < v.playhead) stopVoice(v, out);
    v.playhead = head;
    const double volume = std::clamp(s->volume * Audio::volume(), 0.0f, 1.0f);
    const double rate = s->loop ? std::clamp(s->pitch, 0.1f, 4.0f) : 1.0;
    if (v.handle < 0) {
      if (!out.haveClip(s->clip)) {
        if (std::find(unknown_.begin(), unknown_.end(), s->clip) == unknown_.end()) {
          unknown_.push_back(s->clip);
          logWarning(s->describe() + ": no sound named '" + s->clip + "'");
        }
        continue;
      }
      v.source = s;
      v.handle = out.play(s->clip, s->loop, volume, rate);
      // The entry keeps handle -1 and is tried again next update while its source is wanted.
      if (v.handle < 0) continue;  // every voice busy
    } else {
      out.set(v.handle, volume, rate);
    }
    ++playing_;
  }
}

}  // namespace desktop
