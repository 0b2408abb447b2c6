#pragma once
// The desktop viewer of the ad stand-in's ads: house ads drawn over the
// game. Banners (the strip, the adaptive strip, the rectangle) sit where
// their view says while visible; full-screen ads take the whole window:
// an interstitial or app-open ad can be closed after closeDelay, a rewarded
// one is watched for watchSeconds with a progress bar, and closing it
// earlier forfeits the reward. Tapping the ad's picture is a click.
//
// Tunables: closeDelay 2 s, watchSeconds 5 s (unscaled game time, so a
// scripted run sees the same timings as a player).
#include <memory>
#include <vector>

#include "app/render/UiBatch.h"
#include "app/render/UiRenderer.h"
#include "platform/core/Engine.h"
#include "platform/sdk/AdViewer.h"

namespace sky {
class BannerView;
class FullScreenAd;
class AdSdk;
}  // namespace sky

namespace desktop {

class HouseAdViewer : public sky::AdViewer {
 public:
  explicit HouseAdViewer(sky::Engine& engine) : engine_(engine) {}
  void present(const std::shared_ptr<sky::FullScreenAd>& ad) override;

  float closeDelay = 2;
  float watchSeconds = 5;

  // True while a full-screen ad is up (it takes every pointer event).
  bool modal() const;
  // Draws banners and the full-screen ad; `scale` is the UI's pixels per
  // canvas unit.
  void draw(sky::AdSdk& ads, UiBatch& batch, UiRenderer& text, Fonts& fonts, int width, int height, float scale);
  // A press at a window pixel; returns whether an ad took it.
  bool press(sky::Vec2 px);
  // The keyboard's Escape closes a full-screen ad when its close is shown.
  bool escape();

 private:
  struct Hit {
    sky::Vec4 rect;  // x, y, w, h in window pixels
    int action;      // 1 close, 2 click ad, 3 click banner
    std::weak_ptr<sky::BannerView> banner;
  };
  double elapsed() const;
  bool closable() const;
  void close();

  sky::Engine& engine_;
  std::weak_ptr<sky::FullScreenAd> ad_;
  double shownAt_ = 0;
  bool clicked_ = false;
  std::vector<Hit> hits_;
};

}  // namespace desktop
