#pragma once
// The menu's ad loading overlay: each time its object is shown, a short bar
// fills while the rectangle banner is up; at 70 % of the bar one
// interstitial is requested (not for a level opened by video), and when the
// bar is full the banners are put back the way the open menu screen wants
// them and the overlay closes 0.75 s later.
//
// Tunables (fixed): a tick every 0.02 s adding 0.01 in single precision, so
// the interstitial comes at the 71st tick (about 1.42 s) and the end at the
// 101st (about 2.02 s).
#include "platform/core/Component.h"
#include "platform/ui/Image.h"

class Loading_for_ads : public sky::Component {
 public:
  static constexpr float tickSeconds = 0.02f;
  static constexpr float closeDelay = 0.75f;
  // The interstitial of the current opening has been requested.
  static inline bool adsshow = false;

  float num = 0;
  int load = 1;
  sky::Ref<sky::Image> loadbar;

  void loadingnum();
  void hide_ads();
  void hide_thiss();

 protected:
  void onEnable() override;

 private:
  void hideMenuMessages();
};
