#include "platform/render/Camera.h"

#include "platform/core/Engine.h"

namespace sky {

Camera* Camera::main(Engine& engine) {
  Camera* best = nullptr;
  for (Object* o : engine.allObjects()) {
    if (!o->activeInHierarchy()) continue;
    for (auto& c : o->components()) {
      auto* cam = dynamic_cast<Camera*>(c.get());
      if (cam && cam->enabled() && !cam->isDestroyed() && (!best || cam->depth > best->depth)) best = cam;
    }
  }
  return best;
}

SKY_BIND(Camera) {
  b.field("fieldOfView", &Camera::fieldOfView);
  b.field("orthographicSize", &Camera::orthographicSize);
  b.field("depth", &Camera::depth);
}

}  // namespace sky
