/*
 * Animates object transforms from one list of entries per engine. The static starters fill in an
 * entry and pass it through add(), which records the starting pose; beforeUpdate() then advances
 * each running entry, has apply() pose the target relative to that start, and finally drops the
 * finished entries.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>

namespace sky {

Tween& Tween::of(Engine& engine) {
  if (auto* t = engine.system<Tween>()) return *t;
  Tween& t = engine.addSystem<Tween>();
  t.engine_ = &engine;
  return t;
}

TweenHandle& TweenHandle::setLoops(int count) {
  // Zero becomes one run and a negative count never ends. The index names this tween only until
  // beforeUpdate() erases it or an earlier entry.
  if (index_ < kit_.tweens_.size()) kit_.tweens_[index_].loops = count == 0 ? 1 : count;
  return *this;
}

TweenHandle Tween::add(TweenState s) {
  s.startScale = s.target->transform().localScale();
  s.startRotation = s.target->transform().localRotation();
  // The floor keeps a zero duration away from the division and the loop-consuming while in
  // beforeUpdate().
  s.duration = std::max(s.duration, 1e-4f);
  tweens_.push_back(std::move(s));
  return TweenHandle(*this, tweens_.size() - 1);
}

TweenHandle Tween::punchScale(Object& o, Vec3 punch, float duration, int vibrato, float elasticity) {
  TweenState s;
  s.target = &o;
  s.kind = TweenKind::PunchScale;
  s.amount = punch;
  s.duration = duration;
  s.vibrato = vibrato;
  s.elasticity = elasticity;
  return of(o.engine()).add(std::move(s));
}

TweenHandle Tween::shakeScale(Object& o, float duration, Vec3 strength, int vibrato) {
  TweenState s;
  s.target = &o;
  s.kind = TweenKind::ShakeScale;
  s.amount = strength;
  s.duration = duration;
  s.vibrato = vibrato;
  return of(o.engine()).add(std::move(s));
}

TweenHandle Tween::rotateLocal(Object& o, Vec3 degrees, float duration) {
  TweenState s;
  s.target = &o;
  s.kind = TweenKind::RotateLocal;
  s.amount = degrees;
  s.duration = duration;
  return of(o.engine()).add(std::move(s));
}

size_t Tween::kill(Object& o) {
  Tween* kit = o.engine().system<Tween>();
  if (!kit) return 0;
  size_t n = 0;
  for (auto& s : kit->tweens_)
    if (!s.finished && s.target.get() == &o) {
      // Only marked here, so the indices held by handles stay put; beforeUpdate() does the
      // erasing.
      s.finished = true;
      ++n;
    }
  return n;
}

size_t Tween::activeCount() const {
  return static_cast<size_t>(std::count_if(tweens_.begin(), tweens_.end(), [](auto& s) { return !s.finished; }));
}

void Tween::apply(TweenState& s, float t) {
  Transform& tr = s.target->transform();
  const float pi = glm::pi<float>();
  // With vibrato 0 a punch or shake is one swing out and back.
  const float swings = static_cast<float>(std::max(1, s.vibrato));
  switch (s.kind) {
    case TweenKind::PunchScale: {
      // Out and back, the swings decaying with (1 - t) unless fully elastic.
      const float decay = s.elasticity >= 1 ? 1.0f : (1 - t);
      // With a punch of -0.1, one swing and full elasticity, a scale of 1 reaches 0.9 at t = 0.5
      // and is back at 1 when t = 1.
      tr.setLocalScale(s.startScale + s.amount * (std::sin(pi * swings * t) * decay));
      break;
    }
    case TweenKind::ShakeScale:
      tr.setLocalScale(s.startScale + s.amount * std::sin(2 * pi * swings * t));
      break;
    case TweenKind::RotateLocal:
      tr.setLocalRotation(s.startRotation * Transform::fromEuler(s.amount * t));
      break;
  }
}

void Tween::beforeUpdate() {
  const float dt = engine_ ? engine_->time().deltaTime : 0;
  for (auto& s : tweens_) {
    if (s.finished) continue;
    if (!s.target) {
      s.finished = true;
      continue;
    }
    s.elapsed += dt;
    while (s.elapsed >= s.duration && !s.finished) {
      // Subtracting rather than zeroing carries the overshoot into the next loop: with duration 2,
      // elapsed 2.1 becomes 0.1. A long frame can use up several loops here.
      s.elapsed -= s.duration;
      ++s.loopsDone;
      if (s.loops >= 0 && s.loopsDone >= s.loops) {
        // Lands on the exact end pose, whatever time is left over.
        apply(s, 1);
        s.finished = true;
      }
    }
    if (!s.finished) apply(s, s.elapsed / s.duration);
  }
  tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [](auto& s) { return s.finished; }), tweens_.end());
}

}  // namespace sky
