#pragma once
// The driving camera: moves its own object (the camera rig; the Camera may
// sit on a child) behind and above the target car, turning with the car's
// heading smoothly and keeping a fixed distance, so it never falls behind a
// fast car. Speed widens the view from minFieldOfView at rest to
// maxFieldOfView at fullFovSpeed; other components may change the maximum
// (nitro does). Geometry between the car and the camera pulls the camera
// in, and it never sinks below groundClearance above what is under it,
// nor below minHeight (a floor such as a water surface, which the car may
// sink through while the camera keeps it as its target; then it looks at
// the floor above the car).
// Its pitch (how far it looks down at the car) stays between minPitch and
// maxPitch, so a car that drops far below the smoothed height, or a deck
// overhead that lifts the camera, never turns the view into a top-down one
// that hides the track ahead.
// A drag surface (TouchDragCamera) can orbit it; the orbit eases back when
// let go. Switched off, it leaves the camera where it is.
//
// Tunables: distance, height, lookAtHeight (m); rotationDamping,
// heightDamping, fovDamping (1/s); minFieldOfView, maxFieldOfView
// (degrees); fullFovSpeed (km/h); groundClearance, collisionRadius,
// minHeight (m, world height; the lowest float means no floor);
// collisionMask (layers that block the view); orbitReturnDelay (s),
// orbitReturnSpeed (degrees per second), maxOrbitPitch (degrees),
// minPitch, maxPitch (degrees below the horizontal, looking at the car).
#include <limits>

#include "platform/core/Component.h"
#include "platform/physics/Physics.h"

namespace sky {

class CarController;
class Camera;

class FollowCamera : public Component {
 public:
  Ref<CarController> targetCar;
  Ref<Camera> camera;
  float distance = 6.5f;
  float height = 2.4f;
  float lookAtHeight = 1.0f;
  float rotationDamping = 4;
  float heightDamping = 3;
  float fovDamping = 3;
  float minFieldOfView = 55;
  float maxFieldOfView = 65;
  float fullFovSpeed = 160;
  float groundClearance = 0.6f;
  float minHeight = std::numeric_limits<float>::lowest();
  float collisionRadius = 0.3f;
  int collisionMask = kAllLayers;
  float orbitReturnDelay = 1;
  float orbitReturnSpeed = 90;
  float maxOrbitPitch = 35;
  float minPitch = -5;
  float maxPitch = 38;

  // Orbit offsets (degrees) and whether a finger holds them.
  float orbitYaw = 0;
  float orbitPitch = 0;
  bool orbitHeld = false;

  void setTarget(CarController* car);
  void removeTarget();
  bool hasTarget() const;
  void orbit(float yawDegrees, float pitchDegrees);
  // Jumps to the resting pose behind the target (after a respawn).
  void snap();

 protected:
  void awake() override;
  void onEnable() override;
  void lateUpdate() override;

 private:
  void follow(float dt, bool immediately);
  Vec3 clampPitch(Vec3 pos, Vec3 target, bool outward) const;
  float yaw_ = 0;     // degrees, the smoothed heading
  float camY_ = 0;    // the smoothed height
  bool placed_ = false;
  float releasedFor_ = 0;
};

}  // namespace sky
