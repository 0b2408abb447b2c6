/*
 * Lays a label out at its rounded size, then shrinks it and lays it out again until it fits or the
 * tries run out.
 */
#include "app/ui/FittedText.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace desktop {

FittedText fitText(FontAtlas& atlas, int font, const std::string& str, float fontPx, float boxW, float boxH, Align align) {
  FittedText f;
  f.px = static_cast<int>(std::lround(fontPx));
  if (f.px < 4) return f;
  auto widestWord = [&] {
    float widest = 0;
    for (size_t a = 0; a < str.size();) {
      const size_t b = std::min(str.find_first_of(" \n", a), str.size());
      if (b > a) widest = std::max(widest, atlas.measure(font, std::string_view(str).substr(a, b - a), f.px));
      a = b + 1;
    }
    return widest;
  };
  f.layout = atlas.layout(font, str, f.px, boxW, align);
  // The layout breaks overlong words, so word widths are checked as well as the height. Sizes step
  // 40, 36, 32, 28 and stop at 8 or after ten tries.
  for (int i = 0; i < 10 && f.px > 8 && (f.layout.height > boxH * 1.1f || widestWord() > boxW + 0.5f); ++i) {
    f.px = static_cast<int>(f.px * 0.9f);
    f.layout = atlas.layout(font, str, f.px, boxW, align);
  }
  f.offset = std::round((boxH - f.layout.height) * 0.5f);
  return f;
}

}  // namespace desktop
