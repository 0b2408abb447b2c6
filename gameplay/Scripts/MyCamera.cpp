/*
 * Turns the camera about a centre that onEnable() samples from the target; update() reads the
 * stored point, not the target itself.
 */
#include "Scripts/MyCamera.h"

#include "platform/core/Engine.h"

void MyCamera::awake() {
  instance = this;
  // The flags are static and outlive a camera, so each new one clears them here.
  isDrag = false;
  inverse = false;
}

void MyCamera::onEnable() {
  if (sky::Object* t = target.get()) {
    point = t->transform().position();
    transform().lookAt(point);
  }
}

void MyCamera::update() {
  if (isDrag) return;
  const sky::Vec3 axis = inverse ? sky::Vec3(0, -1, 0) : sky::Vec3(0, 1, 0);
  transform().rotateAround(point, axis, engine().time().deltaTime * 3 * speed);
}

SKY_BIND(MyCamera) {
  SmoothFollowCamera::bindFollowFields(b);
  b.staticField("instance", &MyCamera::instance);
  b.staticField("isDrag", &MyCamera::isDrag);
  b.staticField("inverse", &MyCamera::inverse);
}
