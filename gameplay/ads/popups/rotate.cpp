/*
 * Hands PopupEffect a constant row with a watched start and a rotate tween of {0, 0, 7} over 0.8.
 */
#include "ads/popups/rotate.h"

namespace {
const PopupEffectRow kRow{EffectStart::Watch, EffectWatch::Track, EffectTween::Rotate, {0, 0, 7}, 0.8f, false, true};
}  // namespace

rotate::rotate() : PopupEffect(kRow) {}

SKY_BIND(rotate) {
  b.op("playAnimation", &rotate::playAnimation);
  b.field("Main", &rotate::Main);
  b.field("hasPlayed", &rotate::hasPlayed);
  b.field("delay", &rotate::delay);
}
