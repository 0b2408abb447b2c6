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

}  // namespace desktop
