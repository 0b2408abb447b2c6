#pragma once
// A small billboard particle emitter (fireworks, water splash, hammer smoke
// and cracks, the nitro flame, the garage car effect, landing dust and
// sparks, tyre smoke). Only the state lives
// here: whether it plays, since when, and how it looks; the desktop renderer
// simulates and draws the particles, the headless build never does.
//
// Tunables (units): rate particles/s while playing; burst particles at each
// play(); lifetime s; speed m/s along the emitter's forward, spread degrees
// off it (180 = every direction); sizes m; gravity m/s² (negative rises);
// duration s of emission after play (0: until stopped).
// applyPreset() fills every tunable from the named look of presetNames().
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace sky {

class ParticleSystem : public Component {
 public:
  std::string preset;  // the look last applied; the backend draws its shape
  Color startColor{1, 1, 1, 1};
  Color endColor{1, 1, 1, 0};
  float rate = 20;
  int burst = 0;
  float lifetime = 1.5f;
  float speed = 3;
  float spread = 25;
  float startSize = 0.4f;
  float endSize = 1.2f;
  float gravity = 0;
  float duration = 0;
  bool additive = false;
  bool playOnAwake = true;
  int maxParticles = 400;

  void play();
  void stop();
  bool isPlaying() const { return playing_; }
  // Counts play() calls so a backend can tell a restart from a running one.
  int playCount() const { return playCount_; }
  double playStartedAt() const { return startedAt_; }

  // Looks: "fireworks", "splash", "smoke", "cracks", "flame", "sparkle",
  // "dust", "sparks", "tyresmoke", "mist", "foam".
  // Unknown names are reported and change nothing. Returns whether applied.
  bool applyPreset(const std::string& name);
  static std::vector<std::string> presetNames();

 protected:
  void awake() override;
  void update() override;

 private:
  bool playing_ = false;
  int playCount_ = 0;
  double startedAt_ = 0;
};

}  // namespace sky
