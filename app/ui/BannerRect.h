#pragma once
// Where a visible banner sits in a window of that size: x, y (top-left),
// width, height in pixels. The house-ad viewer draws it there and `ui check`
// looks for text under it.
#include "platform/core/Math.h"

namespace sky {
class BannerView;
}

namespace desktop {

sky::Vec4 bannerRect(const sky::BannerView& view, int width, int height);

}  // namespace desktop
