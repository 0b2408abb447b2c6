/*
 * Holds an effect's look and its playing state. applyPreset() copies a named row of the look table
 * into the component's fields, which can still be changed afterwards, and leaves playback alone.
 * play() marks the start time, and update() measures against it to end an effect of limited
 * duration.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace sky {

namespace {

// The rows of kLooks fill these fields by position, so a field added or moved here needs the same
// change in each row.
struct Look {
  const char* name;
  Color start, end;
  float rate;
  int burst;
  float lifetime, speed, spread, startSize, endSize, gravity, duration;
  bool additive;
};

// One table for every look the game's effects use.
constexpr Look kLooks[] = {
    // name        start colour                 end colour                  rate burst life spd  sprd  size0 size1 grav  dur   add
    {"fireworks", {1.0f, 0.8f, 0.3f, 1}, {1.0f, 0.2f, 0.6f, 0}, 0, 90, 1.8f, 14, 180, 0.5f, 0.2f, 6.0f, 0.1f, true},
    {"splash", {0.85f, 0.93f, 1.0f, 0.9f}, {0.6f, 0.8f, 1.0f, 0}, 0, 110, 1.1f, 12, 30, 0.55f, 1.1f, 12.0f, 0.1f, false},
    {"smoke", {0.75f, 0.72f, 0.68f, 0.7f}, {0.5f, 0.5f, 0.5f, 0}, 18, 6, 2.2f, 1.2f, 40, 0.8f, 3.0f, -0.4f, 1.5f, false},
    {"cracks", {0.2f, 0.17f, 0.15f, 1}, {0.2f, 0.17f, 0.15f, 0}, 0, 14, 1.6f, 3.5f, 70, 0.35f, 0.3f, 9.0f, 0.1f, false},
    {"flame", {1.0f, 0.95f, 0.75f, 1}, {1.0f, 0.3f, 0.05f, 0}, 260, 0, 0.16f, 10, 7, 0.62f, 0.2f, 0, 0, false},
    {"sparkle", {1.0f, 1.0f, 0.7f, 1}, {0.6f, 0.8f, 1.0f, 0}, 40, 30, 1.2f, 2.5f, 180, 0.25f, 0.05f, -0.5f, 1.5f, true},
    {"dust", {0.72f, 0.66f, 0.58f, 0.75f}, {0.6f, 0.58f, 0.55f, 0}, 0, 36, 1.4f, 5, 80, 0.9f, 3.2f, -0.3f, 0.1f, false},
    {"sparks", {1.0f, 0.9f, 0.55f, 1}, {1.0f, 0.35f, 0.05f, 0}, 0, 70, 0.6f, 11, 70, 0.14f, 0.05f, 9.0f, 0.1f, true},
    {"tyresmoke", {0.9f, 0.9f, 0.92f, 0.55f}, {0.8f, 0.8f, 0.82f, 0}, 45, 0, 1.6f, 1.2f, 60, 0.6f, 2.8f, -0.6f, 0, false},
    {"mist", {0.9f, 0.95f, 1.0f, 0.6f}, {0.85f, 0.92f, 1.0f, 0}, 0, 40, 1.8f, 4, 85, 1.2f, 4.0f, -0.2f, 0.1f, false},
    {"foam", {1.0f, 1.0f, 1.0f, 0.85f}, {0.9f, 0.95f, 1.0f, 0}, 0, 36, 2.2f, 6, 90, 1.0f, 2.4f, 0, 0.1f, false},
};

}  // namespace

// The name must match exactly, including case. An unknown one logs a warning and leaves the
// current look untouched.
bool ParticleSystem::applyPreset(const std::string& name) {
  const auto* it = std::find_if(std::begin(kLooks), std::end(kLooks), [&](const Look& l) { return name == l.name; });
  if (it == std::end(kLooks)) {
    logWarning(describe() + ": no particle look named '" + name + "'");
    return false;
  }
  preset = it->name;
  startColor = it->start;
  endColor = it->end;
  rate = it->rate;
  burst = it->burst;
  lifetime = it->lifetime;
  speed = it->speed;
  spread = it->spread;
  startSize = it->startSize;
  endSize = it->endSize;
  gravity = it->gravity;
  duration = it->duration;
  additive = it->additive;
  return true;
}

// Names come in table order, and each is accepted by applyPreset().
std::vector<std::string> ParticleSystem::presetNames() {
  std::vector<std::string> out;
  for (const Look& l : kLooks) out.emplace_back(l.name);
  return out;
}

void ParticleSystem::awake() {
  if (playOnAwake) play();
}

void ParticleSystem::play() {
  playing_ = true;
  // Goes up even when the effect is already playing, a restart that playing_ alone would not show.
  ++playCount_;
  // Playing again midway restarts the clock, so the full duration runs from the latest call.
  startedAt_ = engine().time().time;
}

// Clears only the flag; the start time and count stay until the next play().
void ParticleSystem::stop() { playing_ = false; }

// Smoke lasts 1.5 + 2.2 = 3.7 seconds. A duration of 0, as for flame and tyresmoke, skips this
// test and plays until stop().
void ParticleSystem::update() {
  // A finite emission ends on its own once its last particle has faded.
  if (playing_ && duration > 0 && engine().time().time - startedAt_ >= duration + lifetime) playing_ = false;
}

SKY_BIND(ParticleSystem) {
  b.op("Play", &ParticleSystem::play);
  b.op("Stop", &ParticleSystem::stop);
  b.field("preset", &ParticleSystem::preset);
  b.field("rate", &ParticleSystem::rate);
  b.field("burst", &ParticleSystem::burst);
  b.field("startColor", &ParticleSystem::startColor);
}

}  // namespace sky
