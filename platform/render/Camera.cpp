/*
 * Keeps a list of enabled cameras per engine, made on first use, and picks the main one from it by
 * depth. Enabling adds a camera and disabling removes it, so the plain pointers in the list are
 * dropped when a camera is switched off.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <vector>

#include "platform/core/Engine.h"

namespace sky {

namespace {

// The enabled cameras on active objects of one engine, in the order they
// were switched on.
class CameraList : public EngineSystem {
 public:
  std::vector<Camera*> cameras;
  static CameraList& of(Engine& e) {
    auto* list = e.system<CameraList>();
    return list ? *list : e.addSystem<CameraList>();
  }
};

}  // namespace

void Camera::onEnable() { CameraList::of(engine()).cameras.push_back(this); }

void Camera::onDisable() {
  auto& cams = CameraList::of(engine()).cameras;
  cams.erase(std::remove(cams.begin(), cams.end(), this), cams.end());
}

Camera* Camera::main(Engine& engine) {
  Camera* best = nullptr;
  // The strict comparison lets the camera enabled first win a tie in depth; with no usable camera
  // the result is null.
  for (Camera* cam : CameraList::of(engine).cameras)
    if (!cam->isDestroyed() && cam->isActiveAndEnabled() && (!best || cam->depth > best->depth)) best = cam;
  return best;
}

SKY_BIND(Camera) {
  b.field("fieldOfView", &Camera::fieldOfView);
  b.field("orthographicSize", &Camera::orthographicSize);
  b.field("depth", &Camera::depth);
}

}  // namespace sky
