#pragma once
// Where a visible banner sits in a window of that size: x, y (top-left),
// width, height in pixels. The house-ad viewer draws it there and `ui check`
// looks for text and controls under it; `ui touch` measures the close
// control of a full-screen ad.
#include "platform/core/Math.h"

namespace sky {
class BannerView;
}

namespace desktop {

sky::Vec4 bannerRect(const sky::BannerView& view, int width, int height);
// Where a full-screen ad's card and its close control are drawn (x, y
// top-left, w, h) in a window of width x height at UI scale `scale`.
sky::Vec4 adCardRect(int width, int height, float scale);
sky::Vec4 adCloseRect(int width, int height, float scale);

}  // namespace desktop
