/*
 * Hands PopupEffect the same kind of row as rotate, but with 360 on the third axis and the last
 * flag off.
 */
#include "ads/popups/rotation.h"

namespace {
const PopupEffectRow kRow{EffectStart::Watch, EffectWatch::Track, EffectTween::Rotate, {0, 0, 360}, 0.8f, false, false};
}  // namespace

rotation::rotation() : PopupEffect(kRow) {}

SKY_BIND(rotation) {
  b.op("playAnimation", &rotation::playAnimation);
  b.field("Main", &rotation::Main);
  b.field("hasPlayed", &rotation::hasPlayed);
  b.field("delay", &rotation::delay);
}
