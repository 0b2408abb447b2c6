/*
 * Shakes its object's scale in an endless loop, started by PopupEffect each time the watched
 * canvas Main becomes active.
 */
#include "ads/popups/Fade.h"

namespace {
// The amount and the 1 second come from this row, not from the fields.
const PopupEffectRow kRow{EffectStart::Watch, EffectWatch::Track, EffectTween::Shake, {0.4f, 0.3f, 0}, 1, false, true};
}  // namespace

Fade::Fade() : PopupEffect(kRow) {}

SKY_BIND(Fade) {
  b.op("playAnimation", &Fade::playAnimation);
  b.field("Main", &Fade::Main);
  b.field("hasPlayed", &Fade::hasPlayed);
  b.field("duration", &Fade::duration);
  b.field("x", &Fade::x);
  b.field("y", &Fade::y);
  b.field("z", &Fade::z);
}
