#pragma once
// The garage camera rig: switches between the garage cameras and starts and
// stops the slow orbit of camera 0 (its MyCamera). Cameras and pivots go
// together by index; the home poses put cameras 0 and 1 back where they
// started while they are hidden.
//
// Tunables (fixed): the orbit starts 0.35 s after the garage opens or camera
// 0 is chosen again, at speed 0.7; the camera just left returns to its home
// pose 1.1 s after a switch.
#include <vector>

#include "platform/core/Component.h"

class MyCamera;

class Camera_system : public sky::Component {
 public:
  static constexpr float orbitStartDelay = 0.35f;
  static constexpr float orbitSpeed = 0.7f;
  static constexpr float homePoseDelay = 1.1f;

  static inline sky::Ref<Camera_system> instance;

  std::vector<sky::Ref<sky::Object>> cameras;          // camera 0 carries a MyCamera
  std::vector<sky::Ref<sky::Object>> centers_points;   // pivots 0, 1, 2
  std::vector<sky::Ref<sky::Object>> camera_rotations;  // home poses of cameras 0 and 1
  int cam_number = 0;

  void play_button();
  void rotation_start();
  void store_back();
  void all_camera_transitions(int camera);
  void rotation_changings();

 protected:
  void awake() override;
  void start() override;

 private:
  MyCamera* orbitCamera() const;
  void setOrbitSpeed(float s);
  // Camera `camera` takes the rotation, then the position, of home pose `pose`.
  void goHome(int camera, int pose);
};
