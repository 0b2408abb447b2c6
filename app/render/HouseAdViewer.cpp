/*
 * Draws the banners and one full-screen ad into the UI batch, and turns presses into ad actions.
 * present() notes the ad and its start time without keeping it alive. draw() paints the visible
 * banners, then the ad while it is Showing, and rebuilds hits_, the pressable rectangles that
 * press() searches; presses are therefore judged against the last drawn picture. Action 1 closes
 * the ad, 2 clicks it and 3 clicks a banner. Delays and countdowns run on the engine's unscaled
 * time.
 */
#include "app/render/HouseAdViewer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/render/Pictures.h"
#include "app/ui/BannerRect.h"
#include "platform/sdk/AdSdk.h"
#include "platform/sdk/BannerView.h"
#include "platform/sdk/FullScreenAd.h"

namespace desktop {

using namespace sky;

namespace {

// Boxes are given in window pixels with y down; the batch takes them
// through a frame that flips y.
const Affine2 kScreen{1, 0, 0, -1, 0, 0};
// r holds the top-left corner, the width and the height. The batch wants the lowest y in its
// flipped frame, so a box at y 10 with height 20 is placed at -30.
void box(UiBatch& b, Vec4 r, Color c, Shape s = Shape::Solid, float a = 0, float bb = 0) {
  b.shape(kScreen, Vec2(r.x, -(r.y + r.w)), Vec2(r.z, r.w), c, s, a, bb);
}
bool inside(Vec4 r, Vec2 p) { return p.x >= r.x && p.y >= r.y && p.x <= r.x + r.z && p.y <= r.y + r.w; }

// The house ad's own art: the game's name over a stylised track at sunset.
void art(UiBatch& b, UiRenderer& text, Fonts& fonts, Vec4 r, const char* headline, const char* tagline, float t) {
  const Vec2 mn(r.x, -(r.y + r.w)), sz(r.z, r.w);
  b.gradient(kScreen, mn, sz, Color{0.98f, 0.55f, 0.2f, 1}, Color{0.35f, 0.1f, 0.45f, 1}, Shape::RoundBox, 18);
  PictureContext pc{b, fonts.atlas, fonts.ui};
  const float s = std::min(sz.x, sz.y);
  Pictures::draw(pc, "sun", kScreen, mn + Vec2(sz.x * 0.7f, sz.y * 0.45f), Vec2(s * 0.35f), Color{1, 0.9f, 0.6f, 1});
  for (int i = 0; i < 6; ++i) {
    const float x = mn.x + sz.x * (i / 6.0f), y = mn.y + sz.y * (0.2f + 0.12f * std::fabs(std::sin(i * 1.3f + t * 0.5f)));
    // Each of the six segments is one unit wider than a sixth of the card, so neighbours overlap
    // and no seam shows.
    b.shape(kScreen, Vec2(x, y), Vec2(sz.x / 6 + 1, sz.y * 0.04f), Color{0.12f, 0.08f, 0.2f, 1}, Shape::Solid);
  }
  // The car moves 80 units a second and jumps back after 60% of the width: on a card 400 wide that
  // is 240 units, or 3 seconds.
  Pictures::draw(pc, "car", kScreen, mn + Vec2(sz.x * 0.12f + std::fmod(t * 80.0f, sz.x * 0.6f), sz.y * 0.22f),
                 Vec2(s * 0.22f), Color{1, 1, 1, 1});
  text.text(kScreen, mn + Vec2(0, sz.y * 0.62f), Vec2(sz.x, sz.y * 0.2f), headline, sz.y * 0.12f, Color{1, 1, 1, 1},
            Align::Center, fonts.ui);
  text.text(kScreen, mn + Vec2(0, sz.y * 0.5f), Vec2(sz.x, sz.y * 0.1f), tagline, sz.y * 0.055f, Color{1, 0.95f, 0.85f, 1},
            Align::Center, fonts.ui);
}

}  // namespace

void HouseAdViewer::present(const std::shared_ptr<FullScreenAd>& ad) {
  ad_ = ad;
  shownAt_ = engine_.time().unscaledTime;
  // Clears the mark left by the previous ad, since press() passes on just one click per
  // presentation.
  clicked_ = false;
}

double HouseAdViewer::elapsed() const { return engine_.time().unscaledTime - shownAt_; }

bool HouseAdViewer::modal() const {
  auto ad = ad_.lock();
  return ad && ad->state() == FullScreenAd::State::Showing;
}

bool HouseAdViewer::closable() const {
  auto ad = ad_.lock();
  if (!ad) return false;
  if (isRewardedFormat(ad->format())) return true;  // early close forfeits
  if (ad->format() == AdFormat::AppOpen) return true;
  // The remaining formats must have been up for closeDelay before they can be closed.
  return elapsed() >= closeDelay;
}

void HouseAdViewer::close() {
  auto ad = ad_.lock();
  if (!ad) return;
  // Only a rewarded format can count as unwatched, when it is closed before watchSeconds have
  // passed.
  const bool watched = !isRewardedFormat(ad->format()) || elapsed() >= watchSeconds;
  // The member is cleared before dismiss(), so an ad presented during that call would not be wiped
  // out afterwards. The local pointer keeps the old ad alive until then.
  ad_.reset();
  ad->dismiss(watched);
}

bool HouseAdViewer::escape() {
  // Returns false when no ad is up. While an ad is still in its closing delay it returns true: the
  // key is used up, but nothing closes.
  if (!modal() || !closable()) return modal();
  close();
  return true;
}

bool HouseAdViewer::press(Vec2 px) {
  // Searched from the last rectangle added, which was drawn on top: the close control wins over
  // the card where they overlap, and the card over banners.
  for (auto it = hits_.rbegin(); it != hits_.rend(); ++it) {
    if (!inside(it->rect, px)) continue;
    if (it->action == 1) {
      close();
    } else if (it->action == 2) {
      if (auto ad = ad_.lock(); ad && !clicked_) {
        // Later presses on the card do not reach the ad again, but still count as handled.
        clicked_ = true;
        ad->click();
      }
    } else if (auto banner = it->banner.lock()) {
      banner->click();
    }
    // The press is used up even if the ad or banner behind the rectangle no longer exists.
    return true;
  }
  // A press that hits no rectangle is still held back while a full-screen ad shows.
  return modal();
}

void HouseAdViewer::draw(AdSdk& ads, UiBatch& b, UiRenderer& text, Fonts& fonts, int width, int height, float scale) {
  hits_.clear();
  const float W = static_cast<float>(width), H = static_cast<float>(height);
  const double t = engine_.time().unscaledTime;
  // Banner measures are in 360ths of the window's height, so one unit is 3 pixels at 1080.
  const float dp = H / 360.0f;
  for (const auto& view : ads.visibleBanners()) {
    const AdSize size = view->size();
    const Vec4 r = bannerRect(*view, width, height);
    const float x = r.x, y = r.y, w = r.z, h = r.w;
    if (size.format == AdFormat::MediumRectangle) {
      box(b, r, Color{1, 1, 1, 1}, Shape::RoundBox, 8 * dp);
      art(b, text, fonts, Vec4(x + 4 * dp, y + 4 * dp, w - 8 * dp, h - 40 * dp), "SKY STUNT", "Tracks above the clouds", static_cast<float>(t));
      box(b, Vec4(x + w * 0.2f, y + h - 32 * dp, w * 0.6f, 26 * dp), Color{0.15f, 0.55f, 1, 1}, Shape::RoundBox, 13 * dp);
      // The button's top is 32 units above the banner's bottom and it is 26 high, so its lower
      // edge, where the text box starts, is 6 above.
      text.text(kScreen, Vec2(x + w * 0.2f, -(y + h - 6 * dp)), Vec2(w * 0.6f, 26 * dp), "PLAY NOW", 14 * dp,
                Color{1, 1, 1, 1}, Align::Center, fonts.ui);
    } else {
      b.gradient(kScreen, Vec2(x, -(y + h)), Vec2(w, h), Color{0.12f, 0.16f, 0.32f, 1}, Color{0.05f, 0.07f, 0.16f, 1});
      PictureContext pc{b, fonts.atlas, fonts.ui};
      Pictures::draw(pc, "car", kScreen, Vec2(x + 6 * dp, -(y + h) + 4 * dp), Vec2(h - 8 * dp), Color{1, 1, 1, 1});
      // The text runs from the square holding the car to a 90-unit strip on the right, in which
      // the 76-wide button leaves a margin of 8.
      text.text(kScreen, Vec2(x + h, -(y + h)), Vec2(w - h - 90 * dp, h), "Sky Stunt: race above the clouds!", 15 * dp,
                Color{1, 1, 1, 1}, Align::Left, fonts.ui);
      box(b, Vec4(x + w - 84 * dp, y + h * 0.2f, 76 * dp, h * 0.6f), Color{1, 0.6f, 0.1f, 1}, Shape::RoundBox, h * 0.3f);
      text.text(kScreen, Vec2(x + w - 84 * dp, -(y + h * 0.8f)), Vec2(76 * dp, h * 0.6f), "INSTALL", 12 * dp,
                Color{1, 1, 1, 1}, Align::Center, fonts.ui);
      box(b, Vec4(x, y, 18 * dp, 10 * dp), Color{1, 0.8f, 0.1f, 1});
      text.text(kScreen, Vec2(x, -(y + 10 * dp)), Vec2(18 * dp, 10 * dp), "Ad", 7 * dp, Color{0.1f, 0.1f, 0.1f, 1},
                Align::Center, fonts.ui, false);
    }
    hits_.push_back({r, 3, view});
  }

  auto ad = ad_.lock();
  if (!ad || ad->state() != FullScreenAd::State::Showing) {
    // An ad that stopped showing by some way other than close() is dropped here, so the viewer
    // forgets it at the next draw.
    ad_.reset();
    return;
  }
  const bool rewarded = isRewardedFormat(ad->format());
  const bool appOpen = ad->format() == AdFormat::AppOpen;
  const float e = static_cast<float>(elapsed());
  // A scale of zero or less would collapse the whole card, so 1 stands in for it.
  const float u = scale > 0 ? scale : 1;
  box(b, Vec4(0, 0, W, H), Color{0.02f, 0.02f, 0.05f, 0.94f});
  const Vec4 card = adCardRect(width, height, u);
  const float cw = card.z;
  const char* headline = appOpen ? "WELCOME BACK" : rewarded ? "SKY STUNT PRO" : "SKY STUNT";
  const char* tagline = appOpen ? "Your tracks are waiting" : rewarded ? "Watch to the end for your reward" : "New tracks every week";
  art(b, text, fonts, card, headline, tagline, e);
  hits_.push_back({card, 2, {}});
  // The ad badge.
  box(b, Vec4(card.x + 16 * u, card.y + 16 * u, 60 * u, 34 * u), Color{1, 0.8f, 0.1f, 1}, Shape::RoundBox, 8 * u);
  text.text(kScreen, Vec2(card.x + 16 * u, -(card.y + 50 * u)), Vec2(60 * u, 34 * u), "Ad", 24 * u, Color{0.1f, 0.08f, 0.02f, 1},
            Align::Center, fonts.ui, false);

  const float barY = card.y + card.w + 40 * u;
  if (rewarded) {
    // The clamp keeps the bar within its track once the ad has been up longer than watchSeconds.
    const float k = std::clamp(e / watchSeconds, 0.0f, 1.0f);
    box(b, Vec4(card.x, barY, cw, 22 * u), Color{1, 1, 1, 0.2f}, Shape::RoundBox, 11 * u);
    box(b, Vec4(card.x, barY, cw * k, 22 * u), Color{0.3f, 0.9f, 0.4f, 1}, Shape::RoundBox, 11 * u);
    char msg[64];
    // Rounding up means 2.1 seconds left reads as 3, and the text never says 0 while the reward is
    // still to come.
    if (k < 1) std::snprintf(msg, sizeof msg, "Reward in %d s", static_cast<int>(std::ceil(watchSeconds - e)));
    else std::snprintf(msg, sizeof msg, "Reward earned - close to collect");
    text.text(kScreen, Vec2(card.x, -(barY + 80 * u)), Vec2(cw, 50 * u), msg, 34 * u, Color{1, 1, 1, 1}, Align::Center, fonts.ui);
  }
  // The close control: shown at once for rewarded and app-open ads, after
  // the delay for interstitials (a countdown stands there until then).
  const Vec4 closeRect = adCloseRect(width, height, u);
  const float cs = closeRect.z;
  if (closable()) {
    box(b, closeRect, Color{0, 0, 0, 0.75f}, Shape::Ellipse);
    box(b, closeRect, Color{1, 1, 1, 0.9f}, Shape::Ring, 3 * u);
    PictureContext pc{b, fonts.atlas, fonts.ui};
    Pictures::draw(pc, "close", kScreen, Vec2(closeRect.x + cs * 0.25f, -(closeRect.y + cs * 0.75f)), Vec2(cs * 0.5f),
                   Color{1, 1, 1, 1});
    hits_.push_back({closeRect, 1, {}});
  } else {
    box(b, closeRect, Color{0, 0, 0, 0.6f}, Shape::Ellipse);
    char n[8];
    std::snprintf(n, sizeof n, "%d", static_cast<int>(std::ceil(closeDelay - e)));
    text.text(kScreen, Vec2(closeRect.x, -(closeRect.y + cs)), Vec2(cs, cs), n, 34 * u, Color{1, 1, 1, 1}, Align::Center, fonts.ui);
  }
  if (appOpen) {
    const Vec4 go(card.x + cw * 0.3f, barY, cw * 0.4f, 70 * u);
    box(b, go, Color{0.15f, 0.55f, 1, 1}, Shape::RoundBox, 35 * u);
    text.text(kScreen, Vec2(go.x, -(go.y + go.w)), Vec2(go.z, go.w), "Continue to the game", 30 * u, Color{1, 1, 1, 1},
              Align::Center, fonts.ui);
    // Uses the same action as the close control, so both end the ad through close().
    hits_.push_back({go, 1, {}});
  }
}

}  // namespace desktop
