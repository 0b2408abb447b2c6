#pragma once
// The menu's camera tour: cuts between four tour cameras behind a blank
// screen, looping every 42 s (cameras 0, 1, 2, 3 on for 11, 9, 11 and 11 s;
// each cut covered from 1 s before to 1.5 s after it), with the normal menu
// camera hidden while it loops; and the customization tour, which swaps the
// menu camera for one of the custom cameras behind the same blank screen.
// Every wait is a scheduled call of this component, so cancelling stops the
// tour at once.
//
// Starting the tour again while it runs restarts it from its first step
// rather than running two interleaved tours.
#include <vector>

#include "platform/core/Component.h"

class camera_transitions : public sky::Component {
 public:
  static inline sky::Ref<camera_transitions> instance;

  std::vector<sky::Ref<sky::Object>> cameras;  // the four tour cameras
  sky::Ref<sky::Object> Main_camera;
  sky::Ref<sky::Object> blank_screen;
  std::vector<sky::Ref<sky::Object>> custom_cameras;
  int cam_number = 0;

  void camera_transitions_start();
  void active_first_cam();
  void blank_2();
  void blank_3();
  void blank_4();
  void active_2nd_cam();
  void active_3rd_cam();
  void active_4th_cam();
  void hid_blankscreen();
  void custom_cam(int camera);
  void camera_custom_transition();
  void hide_main_cam();
  void avtive_custom_cams();
  void back_camera_custom_transition();
  void show_main_cam();
  void disavtive_custom_cams();
  void camera_transitions_after_customization_back();
  void banks_screen(int show);
  void cancel_allinvoke();
  void cancel_allinvoke_for_custom();
  void stop_transtions();

 protected:
  void start() override;

 private:
  void showOnlyTourCamera(int index);
  void blankThen(const char* next);
};
