#pragma once
// The tween kit: short procedural animations of an object's transform, run
// by the engine each frame in game time. Loops restart from the start value
// (a looped swing goes back to where it began, it does not add up).
//
//   Tween::punchScale(obj, {-0.1f, -0.1f, -0.1f}, 2.0f).setLoops(-1);
#include <vector>

#include "platform/core/Engine.h"

namespace sky {

enum class TweenKind { PunchScale, ShakeScale, RotateLocal };

struct TweenState {
  Ref<Object> target;
  TweenKind kind = TweenKind::PunchScale;
  Vec3 amount{0, 0, 0};  // punch vector, shake strength or Euler angles
  float duration = 1;    // seconds per loop
  int vibrato = 0;
  float elasticity = 1;
  int loops = 1;         // -1: endless
  Vec3 startScale{1, 1, 1};
  Quat startRotation{1, 0, 0, 0};
  float elapsed = 0;
  int loopsDone = 0;
  bool finished = false;
};

class Tween;

// A handle to a running tween, for chaining settings right after creation.
class TweenHandle {
 public:
  TweenHandle(Tween& kit, size_t index) : kit_(kit), index_(index) {}
  TweenHandle& setLoops(int count);

 private:
  Tween& kit_;
  size_t index_;
};

class Tween : public EngineSystem {
 public:
  static Tween& of(Engine& engine);

  static TweenHandle punchScale(Object& o, Vec3 punch, float duration, int vibrato = 0, float elasticity = 1);
  static TweenHandle shakeScale(Object& o, float duration, Vec3 strength, int vibrato = 0);
  // Adds `degrees` about the object's own axes over `duration`.
  static TweenHandle rotateLocal(Object& o, Vec3 degrees, float duration);

  // Stops every tween of `o` where it stands; returns how many there were.
  static size_t kill(Object& o);

  size_t activeCount() const;
  void beforeUpdate() override;
  void sceneUnloading() override { tweens_.clear(); }

 private:
  friend class TweenHandle;
  TweenHandle add(TweenState s);
  void apply(TweenState& s, float t);
  std::vector<TweenState> tweens_;
  Engine* engine_ = nullptr;
};

}  // namespace sky
