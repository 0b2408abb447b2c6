/*
 * Punches its object's scale endlessly from the first frame, with strength and time set in the
 * scene.
 */
#include "ads/popups/customscalePoints.h"

namespace {
// The zero vector is a filler: useXyz is true, so x, y and z are read instead, and -1 selects the
// duration field.
const PopupEffectRow kRow{EffectStart::FirstRun, EffectWatch::LogOnly, EffectTween::Punch, {0, 0, 0}, -1, true, true};
}  // namespace

customscalePoints::customscalePoints() : PopupEffect(kRow) {}

SKY_BIND(customscalePoints) {
  b.op("playAnimation", &customscalePoints::playAnimation);
  b.field("Main", &customscalePoints::Main);
  b.field("hasPlayed", &customscalePoints::hasPlayed);
  b.field("duration", &customscalePoints::duration);
  b.field("x", &customscalePoints::x);
  b.field("y", &customscalePoints::y);
  b.field("z", &customscalePoints::z);
}
