#include "platform/ui/UiRect.h"

#include <algorithm>

namespace sky {

void UiRect::resolve(Vec2 parentMin, Vec2 parentSize, Vec2& outMin, Vec2& outSize, Vec2 canvasSize,
                     float* outScale) const {
  const Vec2 aMin = parentMin + parentSize * anchorMin;
  const Vec2 aMax = parentMin + parentSize * anchorMax;
  outSize = (aMax - aMin) + sizeDelta;
  const Vec2 anchorPoint = aMin + (aMax - aMin) * pivot;
  outMin = anchorPoint + anchoredPosition - outSize * pivot;
  if (outScale) *outScale = 1;
  if (avoidAds == 0) return;
  // A gap of 4 dp between an element and the ad it keeps clear of; a
  // window keeps 40 units more from the sides for a close control standing
  // out past its corner.
  const float gap = 4 * dpUnits(canvasSize);
  const float side = 40;
  auto meets = [&](Vec4 ad) {
    return outMin.x < ad.x + ad.z + gap && ad.x - gap < outMin.x + outSize.x && outMin.y < ad.y + ad.w + gap &&
           ad.y - gap < outMin.y + outSize.y;
  };
  const bool fit = avoidAds & kFitBelowTopBanner;
  float scale = 1;
  if (avoidAds & kAvoidTopBanner) {
    const Vec4 ad = topBannerRect(canvasSize);
    if (meets(ad)) outMin.y = std::min(outMin.y, ad.y - gap - belowBannerRoom - outSize.y);
  }
  if (fit) {
    const float top = std::min(topBannerRect(canvasSize).y - gap, parentMin.y + parentSize.y);
    const float room = top - parentMin.y;
    if (outSize.y > room) {
      outMin.y = parentMin.y + (room - outSize.y) * 0.5f;
      scale = room / outSize.y;
    } else if (outMin.y + outSize.y > top) {
      outMin.y = top - outSize.y;
    }
    scale = std::min(scale, (parentSize.x - 2 * (gap + side)) / outSize.x);
  }
  if (avoidAds & kAvoidRectBanner) {
    const Vec4 ad = rectBannerRect(canvasSize);
    if (meets(ad)) {
      // The room right of the banner; a window too wide for it is centred
      // there and drawn smaller.
      const float lo = ad.x + ad.z + gap, hi = parentMin.x + parentSize.x - gap - (fit ? side : 0);
      if (outSize.x * scale <= hi - lo) {
        outMin.x = std::max(outMin.x + outSize.x * (1 - scale) * 0.5f, lo) - outSize.x * (1 - scale) * 0.5f;
      } else {
        outMin.x = (lo + hi) * 0.5f - outSize.x * 0.5f;
        if (fit) scale = (hi - lo) / outSize.x;
      }
    }
  }
  if (outScale) *outScale = fit ? std::clamp(scale, 0.1f, 1.0f) : 1;
}

SKY_BIND(UiRect) { b.field("sortOrder", &UiRect::sortOrder); }

}  // namespace sky
