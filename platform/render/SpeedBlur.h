#pragma once
// The speed-blur overlay: while a SpeedBlur is active and enabled, the
// renderer smears the 3D view radially out of `center` (viewport fractions).
// The nitro's blur object carries one and is shown and hidden by the game.
//
// Tunables: strength 0..1 (1 = the longest streaks).
#include "platform/core/Component.h"

namespace sky {

class SpeedBlur : public Component {
 public:
  float strength = 0.6f;
  Vec2 center{0.5f, 0.5f};

  // The strongest active blur of the scene (0 when none). The renderer asks
  // every frame, so it looks only at the blurs that are on (kept as they
  // are switched on and off), not at every object.
  static float activeStrength(Engine& engine, Vec2* center = nullptr);

 protected:
  void onEnable() override;
  void onDisable() override;
};

}  // namespace sky
