/*
 * Builds sounds from sines and filtered noise and turns them into 16-bit samples. Each table row
 * pairs a clip name with a function that fills a float Buffer at the requested rate, mostly by
 * adding notes and noise bursts on top of each other. synthesize() looks up the row, runs its
 * function and only then brings the level into range, so the makers may let their sums exceed 1.
 * Nothing is cached here: each call computes the clip again, and the fixed noise seed makes the
 * result repeatable.
 */
#include "app/audio/SoundBank.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

namespace desktop {

namespace {

constexpr float kTau = 6.28318530718f;

// One mono clip under construction, zeroed at first so that the add functions can mix into it. It
// holds at least one sample, even when the length times the rate is below 1.
struct Buffer {
  int rate;
  std::vector<float> s;
  Buffer(int r, float seconds) : rate(r), s(static_cast<size_t>(std::max(1.0f, seconds * r)), 0.0f) {}
  float t(size_t i) const { return static_cast<float>(i) / rate; }
};

// A small deterministic noise source.
struct Noise {
  // The state must not be zero, because xorshift would then return zero bits for ever. A new Noise
  // starts from this same seed, so a clip sounds the same each time it is made.
  std::uint32_t state = 0x12345678u;
  float next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    // Dividing by 2^31 maps the 32-bit state to 0..2, and the subtraction moves that to -1..1.
    return static_cast<float>(state) / 2147483648.0f - 1.0f;
  }
};

// Rises in a straight line to 1 over `attack` seconds, then falls exponentially. `decay` is the
// time to drop to about 37%, not the time to silence, so callers choose a length of several decays
// or cut the tail themselves. `attack` must be above zero for the division.
float envelope(float t, float attack, float decay) {
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / decay);
}

// Equal temperament: 12 semitones double the frequency, so 0 gives 440 Hz, 12 gives 880 and -24
// gives 110.
float note(int semitonesFromA4) { return 440.0f * std::pow(2.0f, semitonesFromA4 / 12.0f); }

// A soft square-ish tone: odd harmonics, quickly rolled off.
float tone(float phase) {
  return std::sin(phase) + 0.3f * std::sin(3 * phase) + 0.12f * std::sin(5 * phase);
}

// Mixes a note into the buffer from `start` seconds on. Samples past the buffer's end are dropped
// rather than making it longer, so the caller has to size the buffer for its last note.
void addNote(Buffer& b, float start, float length, float freq, float gain, float decay = 0.25f) {
  const size_t a = static_cast<size_t>(start * b.rate);
  const size_t n = static_cast<size_t>(length * b.rate);
  for (size_t i = 0; i < n && a + i < b.s.size(); ++i) {
    const float t = static_cast<float>(i) / b.rate;
    // Fades the last 20 ms to zero so that a note cut off mid-decay does not click. With a length
    // of 0.2 s, the factor at 0.19 s is 0.01 / 0.02 = 0.5.
    const float release = std::min(1.0f, (length - t) / 0.02f);
    b.s[a + i] += gain * tone(kTau * freq * t) * envelope(t, 0.005f, decay) * std::max(release, 0.0f);
  }
}

void addChime(Buffer& b, float start, float freq, float gain, float decay) {
  const size_t a = static_cast<size_t>(start * b.rate);
  for (size_t i = 0; a + i < b.s.size(); ++i) {
    const float t = static_cast<float>(i) / b.rate;
    const float e = envelope(t, 0.002f, decay);
    if (e < 1e-4f) break;
    b.s[a + i] += gain * e * (std::sin(kTau * freq * t) + 0.4f * std::sin(kTau * freq * 2.76f * t) * std::exp(-t * 8));
  }
}

// Noise through a one-pole low-pass. `smooth` is the share of the gap to the new value closed per
// sample: near 1 the noise stays bright, near 0 it turns dull and quieter. The generator is passed
// by reference, so successive bursts in a clip continue its sequence instead of repeating the same
// grains.
void addNoiseBurst(Buffer& b, float start, float length, float gain, float decay, float smooth, Noise& n) {
  const size_t a = static_cast<size_t>(start * b.rate);
  float lp = 0;
  for (size_t i = 0; i < static_cast<size_t>(length * b.rate) && a + i < b.s.size(); ++i) {
    const float t = static_cast<float>(i) / b.rate;
    lp += (n.next() - lp) * smooth;
    b.s[a + i] += gain * lp * envelope(t, 0.002f, decay);
  }
}

// A looping music bed: bass, chords and an arpeggio over a progression.
Buffer music(int rate, const std::vector<std::vector<int>>& chords, float bpm, float gain, bool bright) {
  const float beat = 60.0f / bpm;
  const float bar = beat * 4;
  // The length is a whole number of bars, which keeps the beat steady across the loop point. Four
  // chords at 112 bpm give 4 * 4 * 60 / 112, about 8.6 s. The notes below all end inside their own
  // bar, so none is cut at the seam.
  Buffer b(rate, bar * chords.size());
  for (size_t c = 0; c < chords.size(); ++c) {
    const float t0 = bar * c;
    const auto& ch = chords[c];
    // The bass plays the chord's first note two octaves down, once per beat.
    for (int k = 0; k < 4; ++k) addNote(b, t0 + k * beat, beat * 0.9f, note(ch[0] - 24), gain * 0.5f, 0.3f);
    for (int v : ch) addNote(b, t0, bar * 0.98f, note(v), gain * 0.12f, 1.2f);
    // Eighth notes walk through the chord and wrap round: a triad gives notes 0 1 2 0 1 2 0 1. A
    // chord must not be empty, as its size is the divisor.
    for (int k = 0; k < 8; ++k)
      addNote(b, t0 + k * beat * 0.5f, beat * 0.45f, note(ch[k % ch.size()] + (bright ? 12 : 0)), gain * 0.18f, 0.12f);
  }
  return b;
}

using Maker = std::function<Buffer(int rate)>;

Buffer engineHum(int r) {
  // Whole cycles of every partial fit in the loop, so it repeats without a
  // click; the mixer changes its pitch with the speed.
  Buffer b(r, 1.0f);
  Noise n;
  float lp = 0;
  for (size_t i = 0; i < b.s.size(); ++i) {
    const float t = b.t(i);
    const float f = 60;
    float v = 0.5f * std::sin(kTau * f * t) + 0.3f * std::sin(kTau * 2 * f * t) + 0.18f * std::sin(kTau * 3 * f * t) +
              0.1f * std::sin(kTau * 5 * f * t);
    // Swings the level between 0.5 and 1.0 fifteen times a second, again a whole number of cycles.
    v *= 0.75f + 0.25f * std::sin(kTau * 15 * t);  // firing pulses
    lp += (n.next() - lp) * 0.05f;
    b.s[i] = 0.45f * v + 0.25f * lp;
  }
  return b;
}

Buffer thump(int r) {
  Buffer b(r, 0.4f);
  Noise n;
  for (size_t i = 0; i < b.s.size(); ++i) {
    const float t = b.t(i);
    // The pitch falls as the thump dies: the phase 70t - 40t^2 means a momentary 70 - 80t Hz, from
    // 70 Hz down to 38 Hz at 0.4 s.
    b.s[i] = 0.8f * std::sin(kTau * (70 - 40 * t) * t) * envelope(t, 0.002f, 0.09f);
  }
  addNoiseBurst(b, 0, 0.1f, 0.3f, 0.02f, 0.6f, n);
  return b;
}

Buffer jingle(int r) {
  Buffer b(r, 1.8f);
  const int seq[] = {3, 7, 10, 15};
  for (int k = 0; k < 4; ++k) addNote(b, 0.12f * k, 0.2f, note(seq[k]), 0.3f, 0.15f);
  // The same four notes return together as a closing chord, which ends at 1.75 s, just inside the
  // buffer.
  for (int v : {3, 7, 10, 15}) addNote(b, 0.55f, 1.2f, note(v), 0.15f, 0.6f);
  return b;
}

Buffer chime(int r) {
  Buffer b(r, 1.2f);
  addChime(b, 0.0f, note(15), 0.3f, 0.5f);
  addChime(b, 0.1f, note(19), 0.3f, 0.5f);
  addChime(b, 0.2f, note(22), 0.3f, 0.7f);
  return b;
}

// A deep whoosh for the slow-motion moments; `depth` lowers it.
Buffer slowWhoosh(int r, float depth) {
  Buffer b(r, 1.5f);
  Noise n;
  float lp = 0;
  for (size_t i = 0; i < b.s.size(); ++i) {
    const float t = b.t(i);
    lp += (n.next() - lp) * (0.03f * depth);
    // Half a sine over the 1.5 s, so the sound swells from silence and returns to it without a
    // click.
    const float e = std::sin(3.14159f * std::min(t / 1.5f, 1.0f));
    b.s[i] = e * (0.7f * lp + 0.3f * std::sin(kTau * (90 * depth - 30 * t) * t));
  }
  return b;
}

struct Clip {
  const char* name;
  bool loop;
  Maker make;
};

// Built on the first call and kept for the program's life, so references and iterators into it
// stay valid. Lookups compare names in order and take the first match.
const std::vector<Clip>& table() {
  static const std::vector<Clip> clips = {
      {"engine", true, engineHum},
      {"engine_loop", true, engineHum},
      {"skid", true,
       [](int r) {
         Buffer b(r, 1.0f);
         Noise n;
         float lp = 0;
         for (size_t i = 0; i < b.s.size(); ++i) {
           lp += (n.next() - lp) * 0.35f;
           b.s[i] = 0.35f * lp * (0.8f + 0.2f * std::sin(kTau * 7 * b.t(i)));
         }
         return b;
       }},
      {"click", false,
       [](int r) {
         Buffer b(r, 0.08f);
         for (size_t i = 0; i < b.s.size(); ++i) b.s[i] = 0.6f * std::sin(kTau * 1800 * b.t(i)) * envelope(b.t(i), 0.001f, 0.012f);
         return b;
       }},
      {"coin", false,
       [](int r) {
         Buffer b(r, 0.45f);
         addNote(b, 0, 0.08f, note(14), 0.35f, 0.1f);
         // The higher note starts 10 ms before the first one ends, so the two join without a gap.
         addNote(b, 0.07f, 0.35f, note(19), 0.35f, 0.15f);
         return b;
       }},
      {"checkpoint", false,
       [](int r) {
         Buffer b(r, 0.5f);
         addNote(b, 0, 0.12f, note(10), 0.3f, 0.1f);
         addNote(b, 0.1f, 0.35f, note(17), 0.3f, 0.18f);
         return b;
       }},
      {"checkpoint_chime", false, chime},
      {"slowmo_1", false, [](int r) { return slowWhoosh(r, 1.0f); }},
      {"slowmo_2", false, [](int r) { return slowWhoosh(r, 0.8f); }},
      {"slowmo_3", false, [](int r) { return slowWhoosh(r, 0.6f); }},
      {"intro_wind", true,
       [](int r) {
         // Two seconds of gusts; the gust rate fits the loop exactly.
         Buffer b(r, 2.0f);
         Noise n;
         float lp = 0, lp2 = 0;
         for (size_t i = 0; i < b.s.size(); ++i) {
           const float t = b.t(i);
           lp += (n.next() - lp) * 0.02f;
           // A second low-pass takes more hiss off the noise; the factor 2.5 below makes up for
           // the level lost in filtering.
           lp2 += (lp - lp2) * 0.3f;
           b.s[i] = lp2 * 2.5f * (0.6f + 0.4f * std::sin(kTau * 0.5f * t));
         }
         return b;
       }},
      {"crate_hit", false,
       [](int r) {
         Buffer b(r, 0.35f);
         Noise n;
         for (size_t i = 0; i < b.s.size(); ++i) {
           const float t = b.t(i);
           b.s[i] = 0.5f * std::sin(kTau * 180 * t) * envelope(t, 0.001f, 0.05f) +
                    0.3f * std::sin(kTau * 430 * t) * envelope(t, 0.001f, 0.03f);
         }
         addNoiseBurst(b, 0, 0.2f, 0.5f, 0.03f, 0.4f, n);
         return b;
       }},
      {"crash", false,
       [](int r) {
         Buffer b(r, 1.0f);
         Noise n;
         addNoiseBurst(b, 0, 1.0f, 0.9f, 0.25f, 0.5f, n);
         addNoiseBurst(b, 0.05f, 0.6f, 0.5f, 0.12f, 0.9f, n);
         for (size_t i = 0; i < b.s.size(); ++i) b.s[i] += 0.6f * std::sin(kTau * 55 * b.t(i)) * envelope(b.t(i), 0.002f, 0.15f);
         return b;
       }},
      {"splash", false,
       [](int r) {
         Buffer b(r, 1.0f);
         Noise n;
         addNoiseBurst(b, 0, 1.0f, 0.7f, 0.3f, 0.25f, n);
         for (int k = 0; k < 8; ++k)
           addChime(b, 0.1f + 0.08f * k, 500.0f + 180.0f * ((k * 7) % 5), 0.08f, 0.05f);  // bubbles
         return b;
       }},
      {"land", false, thump},
      {"landing", false, thump},
      {"nitro", false,
       [](int r) {
         Buffer b(r, 1.4f);
         Noise n;
         float lp = 0;
         for (size_t i = 0; i < b.s.size(); ++i) {
           const float t = b.t(i);
           // The filter opens over the first second, from 0.05 to 0.35, so the rush grows brighter
           // as it goes on.
           lp += (n.next() - lp) * (0.05f + 0.3f * std::min(t, 1.0f));
           // Fades in over 0.15 s, holds until 0.9 s, then decays; at the end, 1.4 s, e^-3 or
           // about 5% is left.
           const float e = std::min(t / 0.15f, 1.0f) * std::exp(-std::max(0.0f, t - 0.9f) * 6);
           b.s[i] = e * (0.5f * lp + 0.2f * std::sin(kTau * (200 + 300 * t) * t));
         }
         return b;
       }},
      {"fireworks", false,
       [](int r) {
         Buffer b(r, 2.0f);
         Noise n;
         for (int k = 0; k < 6; ++k) {
           // Every second burst comes 50 ms late, which breaks up the even beat: 0, 0.30, 0.50,
           // 0.80, 1.00, 1.30 s. The last crackle ends near 1.75 s, inside the buffer.
           const float at = 0.25f * k + 0.05f * (k % 2);
           addNoiseBurst(b, at, 0.5f, 0.7f, 0.06f, 0.7f, n);
           for (int c = 0; c < 10; ++c) addNoiseBurst(b, at + 0.15f + 0.03f * c, 0.03f, 0.25f, 0.008f, 0.9f, n);
         }
         return b;
       }},
      {"win", false, jingle},
      {"race_win", false, jingle},
      {"fail", false,
       [](int r) {
         Buffer b(r, 1.2f);
         const int seq[] = {5, 4, 3, -2};
         // The last note is held longer; it starts at 0.66 s and ends at 1.16 s of the 1.2 s.
         for (int k = 0; k < 4; ++k) addNote(b, 0.22f * k, k == 3 ? 0.5f : 0.2f, note(seq[k] - 12), 0.35f, 0.25f);
         return b;
       }},
      {"countdown", false,
       [](int r) {
         Buffer b(r, 0.3f);
         addNote(b, 0, 0.25f, note(3), 0.3f, 0.08f);
         return b;
       }},
      {"whoosh", false,
       [](int r) {
         Buffer b(r, 0.6f);
         Noise n;
         float lp = 0;
         for (size_t i = 0; i < b.s.size(); ++i) {
           const float t = b.t(i);
           // Filter and volume both follow a half sine over 0.6 s, so the whoosh is brightest and
           // loudest in the middle.
           lp += (n.next() - lp) * (0.02f + 0.4f * std::sin(3.14159f * t / 0.6f));
           b.s[i] = 0.6f * lp * std::sin(kTau * 0.5f * t / 0.6f);
         }
         return b;
       }},
      {"intro_music", true,
       [](int r) { return music(r, {{-9, -5, -2}, {-4, 0, 3}, {-7, -3, 0}, {-2, 2, 5}}, 112, 0.5f, false); }},
      {"menu_music", true,
       [](int r) { return music(r, {{3, 7, 10}, {-2, 2, 5}, {0, 3, 7}, {-4, 0, 3}}, 100, 0.4f, true); }},
      {"end_music", false,
       [](int r) {
         Buffer b = music(r, {{3, 7, 10}, {8, 12, 15}, {10, 14, 17}, {15, 19, 22}}, 128, 0.5f, true);
         const size_t fade = static_cast<size_t>(r * 0.6f);
         // Counts back from the end: the last sample is multiplied by 0 and the one `fade` samples
         // earlier by nearly 1. The clip does not loop, so its final chord has to die away here.
         for (size_t i = 0; i < fade && i < b.s.size(); ++i) b.s[b.s.size() - 1 - i] *= static_cast<float>(i) / fade;
         return b;
       }},
  };
  return clips;
}

}  // namespace


std::vector<std::int16_t> SoundBank::synthesize(const std::string& name, int rate) {
  const auto& t = table();
  const auto it = std::find_if(t.begin(), t.end(), [&](const Clip& c) { return name == c.name; });
  if (it == t.end()) return {};
  Buffer b = it->make(rate);
  // Normalise below full scale; a soft limit keeps sums from clipping.
  float peak = 0;
  for (float v : b.s) peak = std::max(peak, std::fabs(v));
  // Only turns loud clips down: a peak of 1.8 gets gain 0.5, while a peak of 0.4 keeps its level,
  // so quiet clips stay quiet beside loud ones.
  const float gain = peak > 0.9f ? 0.9f / peak : 1.0f;
  std::vector<std::int16_t> out(b.s.size());
  // A peak of 0.9 becomes tanh(0.99) * 30000, about 22,700. As tanh stays within -1..1, samples
  // keep within 30000 either way.
  for (size_t i = 0; i < b.s.size(); ++i)
    out[i] = static_cast<std::int16_t>(std::clamp(std::tanh(b.s[i] * gain * 1.1f) * 30000.0f, -32767.0f, 32767.0f));
  return out;
}

std::vector<std::string> SoundBank::names() {
  std::vector<std::string> out;
  for (const Clip& c : table()) out.emplace_back(c.name);
  return out;
}

// An unknown name counts as not looping.
bool SoundBank::loops(const std::string& name) {
  const auto& t = table();
  const auto it = std::find_if(t.begin(), t.end(), [&](const Clip& c) { return name == c.name; });
  return it != t.end() && it->loop;
}

}  // namespace desktop
