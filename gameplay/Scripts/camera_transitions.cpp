/*
 * Runs two camera sequences as chains of delayed calls made by name. In the tour each step shows
 * its camera and schedules the next blank, the blank schedules the next cut, and the fourth step
 * schedules the start again. The customization switch uses the same blank screen and delays but
 * runs once in each direction. Both share the component's pending calls and the blank screen, so
 * cancelling everything affects both.
 */
#include "Scripts/camera_transitions.h"

namespace {

constexpr float kCutAfterBlank = 1;      // the blank screen covers 1 s before the cut
constexpr float kBlankShows = 2.5f;      // ... and 1.5 s after it
// These run from a camera's cut to the next blank screen. The cut follows kCutAfterBlank later, so
// 10 s here keeps a camera on for 11 s.
constexpr float kFirstCameraSeconds = 10;
constexpr float kSecondCameraSeconds = 8;
constexpr float kThirdCameraSeconds = 10;
constexpr float kFourthCameraSeconds = 10;
constexpr float kTourAfterCustomization = 10;

// The steps of the tour loop, cancelled when it restarts.
constexpr const char* kTourSteps[] = {"camera_transitions_start", "active_first_cam", "blank_2", "blank_3",
                                      "blank_4", "active_2nd_cam", "active_3rd_cam", "active_4th_cam",
                                      "hid_blankscreen"};

void show(const sky::Ref<sky::Object>& o, bool on) {
  if (sky::Object* p = o.get()) p->setActive(on);
}
void showAll(const std::vector<sky::Ref<sky::Object>>& list, bool on) {
  for (const auto& o : list) show(o, on);
}

}  // namespace

// Begins with the tour cameras, custom cameras and blank screen off; the tour itself waits for a
// call to camera_transitions_start.
void camera_transitions::start() {
  instance = this;
  cam_number = 0;
  showAll(custom_cameras, false);
  showAll(cameras, false);
  show(blank_screen, false);
}

// An index with no matching entry turns all the tour cameras off.
void camera_transitions::showOnlyTourCamera(int index) {
  for (std::size_t i = 0; i < cameras.size(); ++i) show(cameras[i], static_cast<int>(i) == index);
}

// Schedules both the cut and the end of the blank screen from the same moment, so the new camera
// is already on for 1.5 s when the screen clears.
void camera_transitions::blankThen(const char* next) {
  show(blank_screen, true);
  invoke(next, kCutAfterBlank);
  invoke("hid_blankscreen", kBlankShows);
}

void camera_transitions::camera_transitions_start() {
  // Drops steps left from an earlier run, including a delayed start, so only one chain remains.
  // The customization calls are not in the list and stay pending, apart from the shared
  // hid_blankscreen.
  for (const char* step : kTourSteps) cancelInvoke(step);
  blankThen("active_first_cam");
}

void camera_transitions::active_first_cam() {
  // The menu camera is hidden here and not at the start of the tour, so it stays on until the
  // blank screen covers the change.
  show(Main_camera, false);
  showOnlyTourCamera(0);
  invoke("blank_2", kFirstCameraSeconds);
}

void camera_transitions::blank_2() { blankThen("active_2nd_cam"); }
void camera_transitions::blank_3() { blankThen("active_3rd_cam"); }
void camera_transitions::blank_4() { blankThen("active_4th_cam"); }

void camera_transitions::active_2nd_cam() {
  showOnlyTourCamera(1);
  invoke("blank_3", kSecondCameraSeconds);
}

void camera_transitions::active_3rd_cam() {
  showOnlyTourCamera(2);
  invoke("blank_4", kThirdCameraSeconds);
}

void camera_transitions::active_4th_cam() {
  showOnlyTourCamera(3);
  // Closes the loop through the start step, whose own 1 s blank leads back to the first camera.
  invoke("camera_transitions_start", kFourthCameraSeconds);
}

void camera_transitions::hid_blankscreen() { show(blank_screen, false); }

// Only stores the choice. avtive_custom_cams reads it at the cut, so it must be set before then,
// at the latest within 1 s of camera_custom_transition.
void camera_transitions::custom_cam(int camera) { cam_number = camera; }

// Leaves pending tour steps alone, and one of them could turn a tour camera back on. A caller that
// cancels them with cancel_allinvoke_for_custom must do so first, as a later cancel would also
// drop the three calls made here.
void camera_transitions::camera_custom_transition() {
  show(blank_screen, true);
  invoke("hide_main_cam", kCutAfterBlank);
  invoke("avtive_custom_cams", kCutAfterBlank);
  invoke("hid_blankscreen", kBlankShows);
}

void camera_transitions::hide_main_cam() { show(Main_camera, false); }

// Also turns the tour cameras off, because the switch can happen in the middle of a tour.
void camera_transitions::avtive_custom_cams() {
  showAll(cameras, false);
  for (std::size_t i = 0; i < custom_cameras.size(); ++i) show(custom_cameras[i], static_cast<int>(i) == cam_number);
}

// Mirrors camera_custom_transition: the menu camera returns and the custom cameras go off behind
// the blank screen. The tour does not resume from here.
void camera_transitions::back_camera_custom_transition() {
  show(blank_screen, true);
  invoke("show_main_cam", kCutAfterBlank);
  invoke("disavtive_custom_cams", kCutAfterBlank);
  invoke("hid_blankscreen", kBlankShows);
}

void camera_transitions::show_main_cam() { show(Main_camera, true); }
void camera_transitions::disavtive_custom_cams() { showAll(custom_cameras, false); }

// The first tour camera appears 11 s after this call: 10 s of waiting plus 1 s of blank screen.
void camera_transitions::camera_transitions_after_customization_back() {
  invoke("camera_transitions_start", kTourAfterCustomization);
}

void camera_transitions::banks_screen(int on) { show(blank_screen, on != 0); }

// Ends any sequence and returns to the menu camera. The custom cameras and the blank screen keep
// their current state.
void camera_transitions::cancel_allinvoke() {
  cancelInvoke();
  show(Main_camera, true);
  showAll(cameras, false);
}

// Unlike cancel_allinvoke, this and stop_transtions change no camera: whichever is on stays on.
void camera_transitions::cancel_allinvoke_for_custom() { cancelInvoke(); }
void camera_transitions::stop_transtions() { cancelInvoke(); }

// Every step name passed to invoke is also bound here, so a renamed method needs its strings and
// its binding changed together.
SKY_BIND(camera_transitions) {
  b.staticField("instance", &camera_transitions::instance);
  b.op("camera_transitions_start", &camera_transitions::camera_transitions_start);
  b.op("active_first_cam", &camera_transitions::active_first_cam);
  b.op("blank_2", &camera_transitions::blank_2);
  b.op("blank_3", &camera_transitions::blank_3);
  b.op("blank_4", &camera_transitions::blank_4);
  b.op("active_2nd_cam", &camera_transitions::active_2nd_cam);
  b.op("active_3rd_cam", &camera_transitions::active_3rd_cam);
  b.op("active_4th_cam", &camera_transitions::active_4th_cam);
  b.op("hid_blankscreen", &camera_transitions::hid_blankscreen);
  b.op("custom_cam", &camera_transitions::custom_cam);
  b.op("camera_custom_transition", &camera_transitions::camera_custom_transition);
  b.op("hide_main_cam", &camera_transitions::hide_main_cam);
  b.op("avtive_custom_cams", &camera_transitions::avtive_custom_cams);
  b.op("back_camera_custom_transition", &camera_transitions::back_camera_custom_transition);
  b.op("show_main_cam", &camera_transitions::show_main_cam);
  b.op("disavtive_custom_cams", &camera_transitions::disavtive_custom_cams);
  b.op("camera_transitions_after_customization_back",
       &camera_transitions::camera_transitions_after_customization_back);
  b.op("banks_screen", &camera_transitions::banks_screen);
  b.op("cancel_allinvoke", &camera_transitions::cancel_allinvoke);
  b.op("cancel_allinvoke_for_custom", &camera_transitions::cancel_allinvoke_for_custom);
  b.op("stop_transtions", &camera_transitions::stop_transtions);
  b.field("cameras", &camera_transitions::cameras);
  b.field("Main_camera", &camera_transitions::Main_camera);
  b.field("blank_screen", &camera_transitions::blank_screen);
  b.field("custom_cameras", &camera_transitions::custom_cameras);
  b.field("cam_number", &camera_transitions::cam_number);
}
