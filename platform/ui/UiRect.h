#pragma once
// Anchored rectangle of a UI element, in a reference canvas of 1920x1080
// (landscape) that the renderer scales to the window. Anchors are fractions of the parent rectangle; the pivot is a
// fraction of the element's own size; anchoredPosition offsets the pivot from
// the anchor point, in canvas units.
#include <cmath>

#include "platform/core/Component.h"

namespace sky {

// The reference canvas every UI position is given in.
inline constexpr float kCanvasWidth = 1920;
inline constexpr float kCanvasHeight = 1080;

// Canvas units per density-independent pixel (dp) on a canvas of this size.
// The screen is taken as 360 dp tall, as the ad views are sized (a banner is
// 320x50 dp); the canvas keeps 1920x1080's area at every aspect, so a dp
// is 3 units at 16:9 and more on squarer screens, where the ads take a
// larger share of the canvas.
inline float dpUnits(Vec2 canvasSize) {
  return canvasSize.x > 0 && canvasSize.y > 0 ? 4.0f * std::sqrt(canvasSize.y / canvasSize.x) : 3.0f;
}

// What UiRect::avoidAds keeps clear of.
enum AvoidAd : int {
  kAvoidTopBanner = 1,   // the 320x50 dp banner at the top centre
  kAvoidRectBanner = 2,  // the 300x250 dp rectangle banner at the bottom left
  // A window that fits below the top banner: moved down clear of it and,
  // where the room left is shorter than the window, centred in that room
  // and drawn smaller (resolve's outScale) so all of it shows.
  kFitBelowTopBanner = 4,
};

// The ad views' rectangles in canvas units (lower-left corner, size).
inline Vec4 topBannerRect(Vec2 canvasSize) {
  const float dp = dpUnits(canvasSize);
  return {canvasSize.x * 0.5f - 160 * dp, canvasSize.y - 50 * dp, 320 * dp, 50 * dp};
}
inline Vec4 rectBannerRect(Vec2 canvasSize) {
  const float dp = dpUnits(canvasSize);
  return {0, 0, 300 * dp, 250 * dp};
}

class UiRect : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{0, 0};
  Vec2 sizeDelta{100, 100};
  // Draw order among siblings follows the object tree; this only lifts a
  // whole canvas above others.
  int sortOrder = 0;
  // Ad views this element keeps clear of (AvoidAd flags). The ads are sized
  // in dp, not canvas units, so the room they take changes with the
  // screen's aspect: when the resolved rectangle would meet an ad's
  // rectangle (plus a small gap), it moves just clear of it: below the top
  // banner, right of the bottom-left rectangle banner. Its children move
  // with it.
  int avoidAds = 0;
  // Extra room, in canvas units, kept between the top banner and this
  // element when it has to move below it: the height of a row of controls
  // that moves below the banner first and that the element stands under.
  float belowBannerRoom = 0;

  // Position of the lower-left corner and the size, in canvas units, given
  // the parent rectangle (lower-left corner and size) and the whole canvas
  // (for the ad views' places).
  void resolve(Vec2 parentMin, Vec2 parentSize, Vec2& outMin, Vec2& outSize,
               Vec2 canvasSize = {kCanvasWidth, kCanvasHeight}, float* outScale = nullptr) const;
  // outScale: the scale (at most 1, about the rectangle's centre) a
  // kFitBelowTopBanner element is drawn at so it fits the room left by the
  // ads and the parent's width; 1 for every other element.
};

}  // namespace sky
