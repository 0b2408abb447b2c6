/*
 * Punches its object's scale by -0.1 on each axis, endlessly from the first frame; Main only
 * drives hasPlayed.
 */
#include "ads/popups/customscale.h"

namespace {
// PopupEffect keeps a reference to this row, so the row must outlive the component.
const PopupEffectRow kRow{EffectStart::FirstRun, EffectWatch::Track, EffectTween::Punch, {-0.1f, -0.1f, -0.1f}, -1, false, true};
}  // namespace

customscale::customscale() : PopupEffect(kRow) {}

SKY_BIND(customscale) {
  b.op("playAnimation", &customscale::playAnimation);
  b.field("Main", &customscale::Main);
  b.field("hasPlayed", &customscale::hasPlayed);
  b.field("duration", &customscale::duration);
}
