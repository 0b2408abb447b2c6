#include "app/ui/BannerRect.h"

#include <algorithm>

#include "platform/sdk/BannerView.h"

namespace desktop {

using namespace sky;

Vec4 bannerRect(const BannerView& view, int width, int height) {
  const float W = static_cast<float>(width), H = static_cast<float>(height);
  // A density-independent pixel: a landscape phone is about 360 dp tall.
  const float dp = H / 360.0f;
  const AdSize size = view.size();
  float w = size.width * dp, h = size.height * dp;
  if (size.format == AdFormat::AdaptiveBanner) w = W;
  w = std::min(w, W);
  h = std::min(h, H);
  float x = (W - w) * 0.5f, y = 0;
  switch (view.position()) {
    case AdPosition::Top: y = 0; break;
    case AdPosition::Bottom: y = H - h; break;
    case AdPosition::TopLeft: x = 0; break;
    case AdPosition::TopRight: x = W - w; break;
    case AdPosition::BottomLeft: x = 0, y = H - h; break;
    case AdPosition::BottomRight: x = W - w, y = H - h; break;
    case AdPosition::Center: y = (H - h) * 0.5f; break;
  }
  return {x, y, w, h};
}

Vec4 adCardRect(int width, int height, float scale) {
  const float W = static_cast<float>(width), H = static_cast<float>(height), u = scale > 0 ? scale : 1;
  const float cw = std::min(W * 0.8f, H * 1.4f), ch = std::min(H * 0.72f, cw * 0.62f);
  return {(W - cw) * 0.5f, (H - ch) * 0.5f - 20 * u, cw, ch};
}

Vec4 adCloseRect(int width, int height, float scale) {
  const Vec4 card = adCardRect(width, height, scale);
  // Never smaller than a finger: 48 dp (a landscape phone is about 360 dp
  // tall), however small the UI scale makes the rest of the card.
  const float dp = static_cast<float>(height) / 360.0f;
  const float cs = std::max(64 * (scale > 0 ? scale : 1), 48 * dp);
  return {card.x + card.z - cs * 0.6f, card.y - cs * 0.4f, cs, cs};
}

}  // namespace desktop
