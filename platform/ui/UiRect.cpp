#include "platform/ui/UiRect.h"

#include <algorithm>

namespace sky {

void UiRect::resolve(Vec2 parentMin, Vec2 parentSize, Vec2& outMin, Vec2& outSize, Vec2 canvasSize) const {
  const Vec2 aMin = parentMin + parentSize * anchorMin;
  const Vec2 aMax = parentMin + parentSize * anchorMax;
  outSize = (aMax - aMin) + sizeDelta;
  const Vec2 anchorPoint = aMin + (aMax - aMin) * pivot;
  outMin = anchorPoint + anchoredPosition - outSize * pivot;
  if (avoidAds == 0) return;
  // A gap of 4 dp between an element and the ad it keeps clear of.
  const float gap = 4 * dpUnits(canvasSize);
  auto meets = [&](Vec4 ad) {
    return outMin.x < ad.x + ad.z + gap && ad.x - gap < outMin.x + outSize.x && outMin.y < ad.y + ad.w + gap &&
           ad.y - gap < outMin.y + outSize.y;
  };
  if (avoidAds & kAvoidTopBanner) {
    const Vec4 ad = topBannerRect(canvasSize);
    if (meets(ad)) outMin.y = std::min(outMin.y, ad.y - gap - outSize.y);
  }
  if (avoidAds & kFitBelowTopBanner) {
    const float top = std::min(topBannerRect(canvasSize).y - gap, parentMin.y + parentSize.y);
    const float room = top - parentMin.y;
    if (outSize.y > room) outMin.y = parentMin.y + (room - outSize.y) * 0.5f;
    else if (outMin.y + outSize.y > top) outMin.y = top - outSize.y;
  }
  if (avoidAds & kAvoidRectBanner) {
    const Vec4 ad = rectBannerRect(canvasSize);
    if (meets(ad)) outMin.x = std::max(outMin.x, ad.x + ad.z + gap);
  }
}

float UiRect::fitScale(Vec2 parentMin, Vec2 parentSize, Vec2 outSize, Vec2 canvasSize) const {
  if (!(avoidAds & kFitBelowTopBanner) || outSize.x <= 0 || outSize.y <= 0) return 1;
  const float gap = 4 * dpUnits(canvasSize);
  const float room = std::min(topBannerRect(canvasSize).y - gap, parentMin.y + parentSize.y) - parentMin.y;
  // Sideways, room too for a close control standing out past the corner.
  const float sideRoom = parentSize.x - 2 * (gap + 40);
  return std::clamp(std::min(room / outSize.y, sideRoom / outSize.x), 0.1f, 1.0f);
}

SKY_BIND(UiRect) { b.field("sortOrder", &UiRect::sortOrder); }

}  // namespace sky
