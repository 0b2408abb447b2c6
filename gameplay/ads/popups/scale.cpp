/*
 * The row picks a rotate tween, not a scaling one, started on the first run.
 */
#include "ads/popups/scale.h"

namespace {
const PopupEffectRow kRow{EffectStart::FirstRun, EffectWatch::None, EffectTween::Rotate, {45, 0, 0}, 1, false, true};
}  // namespace

scale::scale() : PopupEffect(kRow) {}

SKY_BIND(scale) {
  b.op("playAnimation", &scale::playAnimation);

}
