/*
 * Switches which garage cameras and pivots are active, and uses delayed calls to restart camera
 * 0's orbit and to send a hidden camera home. Entries are fetched through at(), so an index
 * outside a list makes that step do nothing. all_camera_transitions() stores cam_number, which
 * rotation_changings() reads when its delay ends.
 */
#include "Scripts/Camera_system.h"

#include "Scripts/MyCamera.h"

namespace {

sky::Object* at(const std::vector<sky::Ref<sky::Object>>& list, int i) {
  return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(i)].get() : nullptr;
}
void showAt(const std::vector<sky::Ref<sky::Object>>& list, int i, bool on) {
  if (sky::Object* o = at(list, i)) o->setActive(on);
}

}  // namespace

void Camera_system::awake() { instance = this; }

void Camera_system::start() {
  showAt(cameras, 0, true);
  setOrbitSpeed(0);
  showAt(centers_points, 0, true);
  for (int i = 1; i < static_cast<int>(cameras.size()); ++i) showAt(cameras, i, false);
}

// Looked up afresh on each call; without camera 0 or its MyCamera the result is null and
// setOrbitSpeed() does nothing.
MyCamera* Camera_system::orbitCamera() const {
  sky::Object* c = at(cameras, 0);
  return c ? c->getComponent<MyCamera>() : nullptr;
}

void Camera_system::setOrbitSpeed(float s) {
  if (MyCamera* c = orbitCamera()) c->speed = s;
}

// Both the camera and the pose must exist, otherwise neither rotation nor position is touched.
void Camera_system::goHome(int camera, int pose) {
  sky::Object* c = at(cameras, camera);
  sky::Object* home = at(camera_rotations, pose);
  if (!c || !home) return;
  c->transform().setRotation(home->transform().rotation());
  c->transform().setPosition(home->transform().position());
}

void Camera_system::play_button() { invoke("rotation_start", orbitStartDelay); }

void Camera_system::rotation_start() { setOrbitSpeed(orbitSpeed); }

void Camera_system::store_back() {
  setOrbitSpeed(0);
  goHome(0, 0);
}

void Camera_system::all_camera_transitions(int camera) {
  // Each listed camera is set on or off here, so an index past the list hides them all.
  for (int i = 0; i < static_cast<int>(cameras.size()); ++i) showAt(cameras, i, i == camera);
  if (camera == 1) {
    showAt(centers_points, 0, false);
    showAt(centers_points, 1, true);
    setOrbitSpeed(0);
  } else if (camera == 0) {
    showAt(centers_points, 0, true);
    showAt(centers_points, 1, false);
    invoke("rotation_start", orbitStartDelay);
  } else {
    showAt(centers_points, 1, false);
    showAt(centers_points, 2, true);
  }
  cam_number = camera;
  invoke("rotation_changings", homePoseDelay);
}

// Value 1 resets camera 0 and any other value resets camera 1, so a switch from camera 0 to camera
// 2 also sends camera 1 home.
void Camera_system::rotation_changings() {
  // The camera just left goes home while it is hidden; the choice is made
  // now, so a second switch within 1.1 s moves camera 1 instead.
  if (cam_number == 1) goHome(0, 0);
  else goHome(1, 1);
}

SKY_BIND(Camera_system) {
  b.staticField("instance", &Camera_system::instance);
  b.op("play_button", &Camera_system::play_button);
  b.op("rotation_start", &Camera_system::rotation_start);
  b.op("store_back", &Camera_system::store_back);
  b.op("all_camera_transitions", &Camera_system::all_camera_transitions);
  b.op("rotation_changings", &Camera_system::rotation_changings);
  b.field("cameras", &Camera_system::cameras);
  b.field("centers_points", &Camera_system::centers_points);
  b.field("camera_rotations", &Camera_system::camera_rotations);
  b.field("cam_number", &Camera_system::cam_number);
}
