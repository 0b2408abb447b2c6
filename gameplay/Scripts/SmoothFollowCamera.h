#pragma once
// The follow behaviour shared by the menu's two follow cameras (MyCamera in
// the garage, MyCamera1 in the customization view): after every frame's
// updates the camera trails `target` at `distance` behind it, turning toward
// the target's yaw and rising toward its height + `height` with damping, and
// looks at it. Nothing happens without a target.
//
// Tunables: speed (orbit factor, 1), point (orbit centre), distance (10 m),
// height (5 m), rotationDamping and heightDamping (fractions per second, 0:
// that part of the pose stays where it is).
#include "platform/core/Component.h"
#include "platform/core/Registrar.h"

class SmoothFollowCamera : public sky::Component {
 public:
  float speed = 1;
  sky::Vec3 point{0, 0, 0};
  sky::Ref<sky::Object> target;
  float distance = 10;
  float height = 5;
  float rotationDamping = 0;
  float heightDamping = 0;

  // One follow step of `dt` seconds (what lateUpdate does).
  void follow(float dt);

  // Binds the shared fields under the type T that derives from this one.
  template <class T>
  static void bindFollowFields(sky::Binder<T>& b) {
    b.field("speed", static_cast<float T::*>(&T::speed));
    b.field("point", static_cast<sky::Vec3 T::*>(&T::point));
    b.field("target", static_cast<sky::Ref<sky::Object> T::*>(&T::target));
    b.field("distance", static_cast<float T::*>(&T::distance));
    b.field("height", static_cast<float T::*>(&T::height));
    b.field("rotationDamping", static_cast<float T::*>(&T::rotationDamping));
    b.field("heightDamping", static_cast<float T::*>(&T::heightDamping));
  }

 protected:
  void lateUpdate() override;
};
