/*
 * Lays out the UI, fits each shown text to its box with the font atlas and compares the resulting
 * ink with the box and the visible banners. The ink rectangles are gathered on the way and handed
 * to checkOverlaps, whose lines follow the text lines. The touch target check uses the layout
 * alone and needs no fonts.
 */
#include "app/ui/UiTextCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/ui/FontFiles.h"
#include "app/ui/BannerRect.h"
#include "app/ui/FittedText.h"
#include "app/console/Refs.h"
#include "app/ui/UiLayout.h"
#include "app/ui/UiOverlapCheck.h"
#include "platform/sdk/BannerView.h"
#include "platform/sdk/SdkServices.h"
#include "platform/ui/Text.h"

namespace desktop {

using ui::UiLayout;
using ui::UiNode;

using namespace sky;

namespace {

// Strict comparisons: boxes that only share an edge, such as x 0 to 10 and 10 to 20, do not
// overlap.
bool overlaps(Vec4 a, Vec4 b) { return a.x < b.x + b.z && b.x < a.x + a.z && a.y < b.y + b.w && b.y < a.y + a.w; }

}  // namespace

std::vector<std::string> checkUiText(Engine& engine, Fonts& fonts, int width, int height) {
  std::vector<std::string> out;
  UiLayout layout;
  layout.build(engine, width, height);
  std::vector<Vec4> banners;
  for (const auto& view : SdkServices::of(engine).ads().visibleBanners())
    banners.push_back(bannerRect(*view, width, height));
  constexpr float kSlack = 1.5f;  // pixels of rounding allowed past an edge
  std::vector<ui::TextInk> inks;
  for (const UiNode& n : layout.nodes()) {
    const auto* t = n.object->getComponent<Text>();
    if (!t || !t->enabled() || t->text.empty() || t->color.a <= 0.001f) continue;
    const float ps = n.frame.scale();
    if (ps <= 0) continue;
    const Align a = t->align == TextAlign::Left ? Align::Left : t->align == TextAlign::Right ? Align::Right : Align::Center;
    // Box and font size are scaled by the same factor, so the fit and its glyph positions are in
    // window pixels.
    const float boxW = n.size.x * ps, boxH = n.size.y * ps;
    const FittedText fit = fitText(fonts.atlas, fonts.ui, t->text, t->fontSize * ps, boxW, boxH, a);
    // A text that fits only below 4 px gets no line here and no ink for the overlap check.
    if (fit.px < 4 || fit.layout.glyphs.empty()) continue;
    // The ink of the glyphs, from the box's top-left, in window pixels.
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const PlacedGlyph& g : fit.layout.glyphs) {
      x0 = std::min(x0, g.x0), x1 = std::max(x1, g.x1);
      y0 = std::min(y0, g.y0 + fit.offset), y1 = std::max(y1, g.y1 + fit.offset);
    }
    // The largest excess over the four sides, or 0 inside the box. With boxW 100, x0 -2 and x1 105
    // it is 5, which is above the slack and reported.
    const float past = std::max({-x0, x1 - boxW, -y0, y1 - boxH, 0.0f});
    // The path a REF takes, so a listed text can be pasted into `text` or `uirect`.
    const std::string label = console::objectPath(*n.object) + " \"" + t->text + "\"";
    if (past > kSlack) {
      char by[32];
      std::snprintf(by, sizeof by, " by %.0f px", static_cast<double>(past));
      out.push_back("overflow " + label + by);
    }
    const Vec4 box = layout.pixelBounds(n);
    // Ink is clipped to the box, so an overflowing part is not counted again as covering a
    // neighbour.
    const Vec4 ink(box.x + std::max(x0, 0.0f), box.y + std::max(y0, 0.0f), std::min(x1, boxW) - std::max(x0, 0.0f),
                   std::min(y1, boxH) - std::max(y0, 0.0f));
    // Stored before the hidden test, which skips only the banner lines below.
    inks.push_back({n.object, ink, label});
    // The index comes from pointer distance, so n must stay a reference into nodes().
    if (ui::hidden(layout, static_cast<int>(&n - layout.nodes().data()), ink)) continue;
    for (const Vec4& b : banners)
      if (overlaps(ink, b)) {
        out.push_back("under banner " + label);
        // One line per text, even under two banners.
        break;
      }
  }
  for (std::string& line : ui::checkOverlaps(layout, banners, inks)) out.push_back(std::move(line));
  return out;
}

std::vector<std::string> checkTouchTargets(Engine& engine, int width, int height, float minPixels) {
  UiLayout layout;
  layout.build(engine, width, height);
  return ui::touchTargets(layout, minPixels, {{"ad close", adCloseRect(width, height, layout.scale())}});
}

Fonts& headlessFonts() {
  static Fonts fonts;
  // A negative ui index marks the set as not loaded; later calls return the same fonts.
  if (fonts.ui < 0) {
    fonts.ui = fonts.atlas.addFont(fontfiles::bold());
    fonts.regular = fonts.atlas.addFont(fontfiles::regular());
    fonts.mono = fonts.atlas.addFont(fontfiles::mono());
  }
  return fonts;
}

}  // namespace desktop
