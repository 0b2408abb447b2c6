#include "platform/render/Billboard.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"

namespace sky {

void Billboard::lateUpdate() {
  Camera* cam = Camera::main(engine());
  if (!cam) return;
  Vec3 target = cam->transform().position();
  const Vec3 here = transform().position();
  if (verticalOnly) target.y = here.y;
  if (glm::length(target - here) < 1e-5f) return;
  transform().lookAt(target);
}

SKY_BIND(Billboard) { b.field("verticalOnly", &Billboard::verticalOnly); }

}  // namespace sky
