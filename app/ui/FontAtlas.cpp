/*
 * Turns UTF-8 text into placed quads over a shared glyph texture. Text is decoded to code points,
 * broken into lines and aligned; each code point goes through glyph(), which rasterises it on
 * first use, finds it a place in the atlas and queues its bitmap for the renderer. Even measuring
 * can therefore fill the atlas. Once it is full, new inked glyphs come back blank until
 * beginFrame() empties it, so that call belongs before the frame's first layout.
 */
#include "app/ui/FontAtlas.h"

#include <algorithm>
#include <cmath>

#include <stb_truetype.h>

#include "app/ui/FontFiles.h"
#include "platform/core/Log.h"

namespace desktop {

// `info` keeps pointers into `bytes`, so the bytes must stay in place and unchanged for as long as
// the font is used.
struct FontAtlas::FontData {
  std::vector<unsigned char> bytes;
  stbtt_fontinfo info{};
  int ascent = 0, descent = 0, lineGap = 0;
};

FontAtlas::FontAtlas() = default;

FontAtlas::~FontAtlas() = default;

int FontAtlas::addFont(const std::string& path) {
  auto f = std::make_unique<FontData>();
  f->bytes = fontfiles::read(path);
  if (f->bytes.empty()) {
    sky::logError("text: cannot read font " + path + " (install fonts-dejavu-core)");
    return -1;
  }
  if (!stbtt_InitFont(&f->info, f->bytes.data(), stbtt_GetFontOffsetForIndex(f->bytes.data(), 0))) {
    sky::logError("text: " + path + " is not a usable TrueType font");
    return -1;
  }
  stbtt_GetFontVMetrics(&f->info, &f->ascent, &f->descent, &f->lineGap);
  fonts_.push_back(std::move(f));
  return static_cast<int>(fonts_.size()) - 1;
}

// Malformed input gives U+FFFD instead of failing, and each pass consumes at least one byte. C3 A9
// becomes (3 << 6) | 0x29 = 0xE9; E2 82 41 becomes U+FFFD and then 'A', as decoding resumes at the
// byte that broke the sequence.
std::vector<std::uint32_t> FontAtlas::decode(std::string_view s) {
  std::vector<std::uint32_t> out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    std::uint32_t cp = 0xFFFD;
    size_t len = 1;
    if (c < 0x80) cp = c;
    else if ((c >> 5) == 6) cp = c & 0x1F, len = 2;
    else if ((c >> 4) == 14) cp = c & 0x0F, len = 3;
    else if ((c >> 3) == 30) cp = c & 0x07, len = 4;
    if (len > 1) {
      if (i + len > s.size()) {
        cp = 0xFFFD;
        len = s.size() - i;
      } else {
        for (size_t k = 1; k < len; ++k) {
          const unsigned char cc = static_cast<unsigned char>(s[i + k]);
          if ((cc & 0xC0) != 0x80) {
            cp = 0xFFFD;
            len = k;
            break;
          }
          cp = (cp << 6) | (cc & 0x3F);
        }
      }
    }
    out.push_back(cp);
    i += len;
  }
  return out;
}

float FontAtlas::lineHeight(int font, int px) const {
  if (!hasFont(font)) return static_cast<float>(px);
  const FontData& f = *fonts_[font];
  const float scale = stbtt_ScaleForMappingEmToPixels(&f.info, static_cast<float>(px));
  // stb_truetype gives the descent as a negative number, below the baseline, so subtracting it
  // adds to the height.
  return (f.ascent - f.descent + f.lineGap) * scale;
}

float FontAtlas::ascent(int font, int px) const {
  if (!hasFont(font)) return static_cast<float>(px);
  const FontData& f = *fonts_[font];
  return f.ascent * stbtt_ScaleForMappingEmToPixels(&f.info, static_cast<float>(px));
}

// Fills shelves left to right and top to bottom, each as tall as its tallest glyph, with one empty
// texel between neighbours. x and y are set only on success.
bool FontAtlas::pack(int w, int h, int& x, int& y) {
  if (w + 2 > size_ || h + 2 > size_) return false;
  if (shelfX_ + w + 1 > size_) {
    shelfY_ += shelfH_ + 1;
    shelfX_ = 1;
    shelfH_ = 0;
  }
  if (shelfY_ + h + 1 > size_) return false;
  x = shelfX_;
  y = shelfY_;
  shelfX_ += w + 1;
  shelfH_ = std::max(shelfH_, h);
  return true;
}

const Glyph& FontAtlas::glyph(int font, std::uint32_t cp, int px) {
  static const Glyph none;
  if (!hasFont(font)) return none;
  px = std::clamp(px, 6, 256);
  // Font from bit 48, size from bit 32, code point below. The size is clamped first, so sizes 3
  // and 6 share one entry.
  const std::uint64_t key = (static_cast<std::uint64_t>(font) << 48) | (static_cast<std::uint64_t>(px) << 32) | cp;
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
  FontData& f = *fonts_[font];
  int index = stbtt_FindGlyphIndex(&f.info, static_cast<int>(cp));
  if (index == 0 && cp > 32) index = stbtt_FindGlyphIndex(&f.info, 0xFFFD);
  const float scale = stbtt_ScaleForMappingEmToPixels(&f.info, static_cast<float>(px));
  Glyph g;
  int adv = 0, lsb = 0;
  stbtt_GetGlyphHMetrics(&f.info, index, &adv, &lsb);
  g.advance = adv * scale;
  int x0, y0, x1, y1;
  stbtt_GetGlyphBitmapBox(&f.info, index, scale, scale, &x0, &y0, &x1, &y1);
  const int w = x1 - x0, h = y1 - y0;
  if (w > 0 && h > 0 && !full_) {
    int ax = 0, ay = 0;
    if (pack(w, h, ax, ay)) {
      // The bitmap goes up with a ring of empty texels round it: filtering
      // at the glyph's edge reads that ring, which may still hold a glyph of
      // the atlas's previous fill.
      Pending& p = pending_.emplace_back();
      p.x = ax - 1;
      p.y = ay - 1;
      p.w = w + 2;
      p.h = h + 2;
      p.pixels.assign(static_cast<size_t>(p.w) * p.h, 0);
      // Skips the ring's top row and left column: a 10x12 glyph has a 12x14 bitmap and starts at
      // pixel 13.
      stbtt_MakeGlyphBitmap(&f.info, &p.pixels[static_cast<size_t>(p.w) + 1], w, h, p.w, scale, scale, index);
      g.visible = true;
      g.x0 = static_cast<float>(x0);
      g.y0 = static_cast<float>(y0);
      g.x1 = static_cast<float>(x1);
      g.y1 = static_cast<float>(y1);
      const float inv = 1.0f / static_cast<float>(size_);
      g.u0 = ax * inv;
      g.v0 = ay * inv;
      g.u1 = (ax + w) * inv;
      g.v1 = (ay + h) * inv;
    } else {
      full_ = true;  // drawn blank this frame; the atlas restarts next frame
      return none;
    }
  } else if (w > 0 && h > 0) {
    // Not cached, so the glyph is tried again once the atlas has been cleared; until then it has
    // no advance either.
    return none;
  }
  // Glyphs without ink, such as a space, are cached too, for their advance. Later insertions leave
  // the returned reference valid; clearing the map ends it.
  return glyphs_.emplace(key, g).first->second;
}

float FontAtlas::measure(int font, std::string_view utf8, int px) {
  float w = 0, best = 0;
  for (std::uint32_t cp : decode(utf8)) {
    if (cp == '\n') {
      best = std::max(best, w);
      w = 0;
      continue;
    }
    w += glyph(font, cp, px).advance;
  }
  return std::max(best, w);
}

TextLayout FontAtlas::layout(int font, std::string_view utf8, int px, float maxWidth, Align align) {
  TextLayout out;
  if (!hasFont(font)) return out;
  px = std::clamp(px, 6, 256);
  const std::vector<std::uint32_t> cps = decode(utf8);
  FontData& f = *fonts_[font];
  const float scale = stbtt_ScaleForMappingEmToPixels(&f.info, static_cast<float>(px));
  const float lh = lineHeight(font, px);
  const float asc = ascent(font, px);

  // Break into lines: explicit newlines, then greedy wrapping at spaces.
  std::vector<std::pair<size_t, size_t>> lines;
  size_t start = 0;
  // The <= gives text that ends in a newline a last empty line, and empty text one line.
  while (start <= cps.size()) {
    size_t end = start;
    float w = 0;
    size_t lastSpace = std::string::npos;
    bool skip = true;  // the newline or the space the line broke at
    while (end < cps.size() && cps[end] != '\n') {
      const float adv = glyph(font, cps[end], px).advance;
      // `end > start` lets a line take its first glyph however narrow the box is; without it
      // `start` would never advance.
      if (maxWidth > 0 && w + adv > maxWidth + 0.5f && end > start) {
        if (lastSpace != std::string::npos) end = lastSpace;
        else skip = false;  // one long word: break inside it
        break;
      }
      if (cps[end] == ' ') lastSpace = end;
      w += adv;
      ++end;
    }
    lines.emplace_back(start, end);
    if (end >= cps.size()) break;
    start = skip ? end + 1 : end;
  }

  float y = 0;
  for (auto [a, b] : lines) {
    float w = 0;
    for (size_t i = a; i < b; ++i) w += glyph(font, cps[i], px).advance;
    // Trailing blanks do not count for alignment.
    for (size_t i = b; i > a && cps[i - 1] == ' '; --i) w -= glyph(font, ' ', px).advance;
    out.width = std::max(out.width, w);
    float x = 0;
    const float room = maxWidth > 0 ? maxWidth : 0;
    if (align == Align::Center) x = (room - w) * 0.5f;
    else if (align == Align::Right) x = room - w;
    x = std::round(x);
    const float baseline = std::round(y + asc);
    for (size_t i = a; i < b; ++i) {
      const Glyph& g = glyph(font, cps[i], px);
      if (g.visible) {
        // Only the drawn position is rounded to whole pixels; x keeps its fraction, so rounding
        // errors do not add up along the line.
        const float gx = std::round(x);
        out.glyphs.push_back({gx + g.x0, baseline + g.y0, gx + g.x1, baseline + g.y1, g.u0, g.v0, g.u1, g.v1});
      }
      x += g.advance;
      if (i + 1 < b) {
        x += scale * static_cast<float>(stbtt_GetCodepointKernAdvance(&f.info, static_cast<int>(cps[i]),
                                                                       static_cast<int>(cps[i + 1])));
      }
    }
    y += lh;
    ++out.lines;
  }
  out.height = y;
  return out;
}

// Clearing frees all places in the atlas for reuse, so layouts made before it no longer point at
// their glyphs. Waiting bitmaps are dropped too, since their places are given out anew.
void FontAtlas::beginFrame() {
  if (!full_) return;
  glyphs_.clear();
  pending_.clear();
  shelfX_ = shelfY_ = 1;
  shelfH_ = 0;
  full_ = false;
}

}  // namespace desktop
