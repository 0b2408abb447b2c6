/*
 * Hands PopupEffect a punch tween of -0.1 on each axis, started on the first run and combined with
 * the Track watch.
 */
#include "ads/popups/scaling.h"

namespace {
const PopupEffectRow kRow{EffectStart::FirstRun, EffectWatch::Track, EffectTween::Punch, {-0.1f, -0.1f, -0.1f}, 2, false, true};
}  // namespace

scaling::scaling() : PopupEffect(kRow) {}

SKY_BIND(scaling) {
  b.op("playAnimation", &scaling::playAnimation);
  b.field("Main", &scaling::Main);
  b.field("hasPlayed", &scaling::hasPlayed);
  b.field("delay", &scaling::delay);
}
