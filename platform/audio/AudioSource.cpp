/*
 * Tracks a sound as a flag and a start time, and clears the flag once a one-shot has run its
 * length.
 */
#include "platform/audio/AudioSource.h"

#include "platform/core/Engine.h"

namespace sky {

void AudioSource::awake() {
  if (playOnAwake) play();
}

void AudioSource::play() {
  playing_ = true;
  startedAt_ = engine().time().unscaledTime;
}

void AudioSource::stop() { playing_ = false; }

double AudioSource::playhead() const { return playing_ ? engine().time().unscaledTime - startedAt_ : 0; }

void AudioSource::update() {
  // Pitch shortens the run: a clipLength of 3 at pitch 1.5 ends after 2 s.
  if (playing_ && !loop && !Audio::paused() && playhead() >= clipLength / (pitch > 0 ? pitch : 1)) playing_ = false;
}

SKY_BIND(AudioSource) {
  b.op("Play", &AudioSource::play);
  b.op("Stop", &AudioSource::stop);
  b.field("clip", &AudioSource::clip);
  b.field("volume", &AudioSource::volume);
  b.field("loop", &AudioSource::loop);
}

}  // namespace sky
