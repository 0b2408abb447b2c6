#pragma once
// The popup effects: tiny components that pulse, shake, tilt or spin their
// own object through the tween kit to draw the eye to a button or badge.
// One behaviour, driven by a row per component:
//   start   - FirstRun: the tween starts once, at the first frame;
//             Watch: it starts each time the watched canvas `Main` becomes
//             active (again);
//   watch   - what the per-frame watch does: nothing, log only, or log and
//             track `hasPlayed` from `Main` (without starting anything);
//   tween   - punch scale, shake scale or a rotation about the local axes,
//             its vector, duration in seconds (or the `duration` field), and
//             whether it loops endlessly.
// The per-frame lines are debug log output (development builds only).
// Every start first stops the tweens this object already runs and puts it
// back to the scale and rotation it had before its first effect, so a
// popup shown for the fifth time looks as it did the first (loops that
// were never stopped would stack, and the scale run away).
#include "platform/core/Component.h"

enum class EffectStart { FirstRun, Watch };
enum class EffectWatch { None, LogOnly, Track };
enum class EffectTween { Punch, Shake, Rotate };

struct PopupEffectRow {
  EffectStart start;
  EffectWatch watch;
  EffectTween tween;
  sky::Vec3 amount;
  float seconds;      // < 0: take the `duration` field
  bool useXyz;        // the vector comes from the x, y, z fields
  bool endless;
};

class PopupEffect : public sky::Component {
 public:
  sky::Ref<sky::Object> Main;
  bool hasPlayed = false;
  float duration = 1;
  float x = 0, y = 0, z = 0;
  float delay = 0;

  void playAnimation();

 protected:
  explicit PopupEffect(const PopupEffectRow& row) : row_(row) {}
  void onEnable() override;
  void start() override;
  void update() override;

 private:
  const PopupEffectRow& row_;
  bool rested_ = false;  // the resting pose below is known
  sky::Vec3 restScale_{1, 1, 1};
  sky::Quat restRotation_{1, 0, 0, 0};
};
