#pragma once
// The game's sounds, synthesized at start-up (no sound files ship with the
// game). Each clip name an AudioSource can name is a row of the table in
// SoundBank.cpp; names() lists them. Mono, 16-bit, at the mixer's rate.
//
//   engine / engine_loop (loops, pitched by the car's speed), skid (loop),
//   intro_wind (loop), click, coin, checkpoint, checkpoint_chime, crash,
//   crate_hit, splash, land / landing, nitro, fireworks, win / race_win,
//   fail, countdown, whoosh, slowmo_1..3, intro_music (loop), end_music,
//   menu_music (loop)
#include <cstdint>
#include <string>
#include <vector>

namespace desktop {

class SoundBank {
 public:
  // Samples of `name` at `rate` Hz; empty for a name it does not know.
  static std::vector<std::int16_t> synthesize(const std::string& name, int rate);
  static std::vector<std::string> names();
  // Whether the clip is made to loop seamlessly.
  static bool loops(const std::string& name);
};

}  // namespace desktop
