#include "scenery/lightFlareEffect.h"

#include <algorithm>

#include "Scripts/MenuManager.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"

using namespace sky;

void lightFlareEffect::update() {
  if (MenuManager::forlense) return;
  // While a change runs the ray decides nothing that shows: it only marks
  // goneZero, and a change toward 1 that a later clear ray starts from 1
  // ends in its first frame. After a change the next frame casts at once.
  if (inTransition) {
    sinceCheck_ = 1 << 20;
    return;
  }
  if (++sinceCheck_ < std::max(1, checkEvery)) return;
  sinceCheck_ = 0;
  Camera* cam = Camera::main(engine());
  if (!cam) return;
  const Vec3 from = transform().position();
  const float reach = glm::length(cam->transform().position() - from);
  const Vec3 scale = transform().localScale();
  if (Physics::raycast(from, transform().forward(), hit, reach)) {
    goneZero = true;
    if (!inTransition && scale != Vec3(0)) startRoutine(changeScale(Vec3(0)));
  } else if ((goneZero || scale == Vec3(0)) && !inTransition) {
    startRoutine(changeScale(Vec3(1)));
    goneZero = false;
  }
}

Routine lightFlareEffect::changeScale(Vec3 target) {
  inTransition = true;
  float t = 0;
  rate = time_ > 0 ? 1.0f / time_ : 1e6f;
  for (;;) {
    Vec3 scale = transform().localScale();
    const Vec3 d = target - scale;
    if (glm::dot(d, d) < 1e-10f) {
      transform().setLocalScale(target);
      inTransition = false;
      co_return;
    }
    t += rate * engine().time().deltaTime;
    const float f = std::clamp(curve_.evaluate(t), 0.0f, 1.0f);
    transform().setLocalScale(scale + d * f);
    co_await nextFrame();
  }
}

SKY_BIND(lightFlareEffect) {
  b.field("time_", &lightFlareEffect::time_);
  b.field("checkEvery", &lightFlareEffect::checkEvery);
  b.field("rate", &lightFlareEffect::rate);
  b.field("goneZero", &lightFlareEffect::goneZero);
  b.field("inTransition", &lightFlareEffect::inTransition);
}
