/*
 * Paints square RGBA pictures on the CPU from formulas, each found by name in one table. paint()
 * looks up the entry, runs its painter on a float image and converts the result to bytes. A
 * painter usually fills the image with a function of (u, v) and then lays circles, boxes, polygons
 * or text over it, so later shapes cover earlier ones. The randomness comes from a seeded hash, so
 * a name gives the same picture on every run. The table is built once, on first use.
 */
#include "app/render/TexturePainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>

#include <stb_truetype.h>

#include "app/ui/FontFiles.h"

namespace desktop {

namespace {

// Channels nominally run from 0 to 1 but are not clamped until Img::write(). The default is opaque
// black.
struct Rgba {
  float r = 0, g = 0, b = 0, a = 1;
};

Rgba rgb(float r, float g, float b, float a = 1) { return {r, g, b, a}; }
Rgba grey(float v, float a = 1) { return {v, v, v, a}; }
// Blends all four channels, alpha included. Since t is clamped, callers may pass weights that run
// outside 0..1.
Rgba mix(Rgba a, Rgba b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
// Uses floor, so negative input wraps upwards as well: -0.25 gives 0.75.
float fract(float x) { return x - std::floor(x); }
// Smooth ramp from 0 at e0 to 1 at e1. With e0 above e1 it falls instead: smooth(0.35, 0, r) is 1
// at r = 0 and 0 from r = 0.35 on. The two must differ, or the division is by zero.
float smooth(float e0, float e1, float x) {
  const float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

// Value noise on a periodic lattice, so tiling textures tile seamlessly.
float hash(int x, int y, int seed) {
  // Unsigned arithmetic wraps on overflow by definition; the same products in int would be
  // undefined. The low 16 bits of the mix become a value from 0 to 1, both ends included.
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                    static_cast<std::uint32_t>(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>((h ^ (h >> 16)) & 0xffff) / 65535.0f;
}
// Blends the hashes of the four lattice corners around the point. Corner indices wrap at `period`,
// so with period 4 the column at u = 1 is column 0 again and the edges meet. The second modulo
// brings negative indices into range.
float noise(float u, float v, int period, int seed) {
  const float x = u * period, y = v * period;
  const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  const float fx = x - x0, fy = y - y0;
  auto at = [&](int i, int j) { return hash(((i % period) + period) % period, ((j % period) + period) % period, seed); };
  const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
  const float a = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * sx;
  const float b = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * sx;
  return a + (b - a) * sy;
}
// Three layers of noise with periods base, 2 x base and 8 x base, all whole numbers, so the sum
// still tiles. The weights add up to 1, which keeps the result in 0..1. It uses up seeds seed to
// seed + 2.
float fbm(float u, float v, int seed, int base = 4) {
  return 0.5f * noise(u, v, base, seed) + 0.3f * noise(u, v, base * 2, seed + 1) +
         0.2f * noise(u, v, base * 8, seed + 2);
}

// A picture being painted: pixels with u to the right and v up.
class Img {
 public:
  explicit Img(int n) : n_(n), px_(static_cast<size_t>(n * n)) {}
  int size() const { return n_; }
  // Samples at pixel centres, with row 0 at the bottom: in an 8-pixel image the first u is 0.0625.
  void each(const std::function<Rgba(float u, float v)>& f) {
    for (int y = 0; y < n_; ++y)
      for (int x = 0; x < n_; ++x) px_[static_cast<size_t>(y * n_ + x)] = f((x + 0.5f) / n_, (y + 0.5f) / n_);
  }
  // Blends `c` over the picture with coverage cov(u, v) in 0..1.
  void over(Rgba c, const std::function<float(float u, float v)>& cov) {
    for (int y = 0; y < n_; ++y)
      for (int x = 0; x < n_; ++x) {
        // The colour's own alpha scales the coverage. Alpha in the picture can only rise, so
        // nothing drawn this way makes a pixel more transparent.
        const float k = cov((x + 0.5f) / n_, (y + 0.5f) / n_) * c.a;
        if (k <= 0) continue;
        Rgba& p = px_[static_cast<size_t>(y * n_ + x)];
        p = {p.r + (c.r - p.r) * k, p.g + (c.g - p.g) * k, p.b + (c.b - p.b) * k, p.a + (1 - p.a) * k};
      }
  }
  // Coverage of a signed distance (negative inside), in uv units.
  float edge(float d) const { return std::clamp(0.5f - d * n_, 0.0f, 1.0f); }
  // edge() turns the distance into pixels, so the rim fades over one pixel: a pixel centred
  // exactly on it gets half coverage, and one half a pixel further out gets none.
  void circle(float cu, float cv, float r, Rgba c) {
    over(c, [&](float u, float v) { return edge(std::hypot(u - cu, v - cv) - r); });
  }
  // Each axis gives its distance past the nearer side, negative inside; the larger of the two
  // decides, so a point must be inside on both axes.
  void box(float u0, float v0, float u1, float v1, Rgba c) {
    over(c, [&](float u, float v) {
      const float dx = std::max(u0 - u, u - u1), dy = std::max(v0 - v, v - v1);
      return edge(std::max(dx, dy));
    });
  }
  // Even-odd test: a ray towards larger u flips `in` at each side it crosses, so concave outlines
  // work in either winding and the last point joins the first. The first comparison also skips
  // horizontal sides, whose height would be a zero divisor. Edges are hard, without the one-pixel
  // fade of circle() and box().
  void polygon(const std::vector<std::array<float, 2>>& pts, Rgba c) {
    over(c, [&](float u, float v) {
      bool in = false;
      for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++)
        if ((pts[i][1] > v) != (pts[j][1] > v) &&
            u < (pts[j][0] - pts[i][0]) * (v - pts[i][1]) / (pts[j][1] - pts[i][1]) + pts[i][0])
          in = !in;
      return in ? 1.0f : 0.0f;
    });
  }
  // Text centred on (cu, cv), `height` in uv units, clipped to the picture.
  void text(const std::string& s, float cu, float cv, float height, Rgba c);

  // Adding 0.5 before the cast rounds to the nearest byte. Rows go out bottom first, which is the
  // order glTexImage2D expects for v pointing up.
  void write(std::vector<std::uint8_t>& out) const {
    out.resize(px_.size() * 4);
    auto to8 = [](float f) { return static_cast<std::uint8_t>(std::clamp(f, 0.0f, 1.0f) * 255.0f + 0.5f); };
    for (size_t i = 0; i < px_.size(); ++i) {
      out[i * 4] = to8(px_[i].r);
      out[i * 4 + 1] = to8(px_[i].g);
      out[i * 4 + 2] = to8(px_[i].b);
      out[i * 4 + 3] = to8(px_[i].a);
    }
  }

 private:
  int n_;
  std::vector<Rgba> px_;
};

// The font information points into `bytes` rather than copying it, so the two must live and stay
// together. `ok` stays false when the file cannot be read or parsed.
struct BoldFont {
  std::vector<unsigned char> bytes;
  stbtt_fontinfo info{};
  bool ok = false;
  BoldFont() {
    bytes = fontfiles::read(fontfiles::bold());
    if (bytes.empty()) return;
    ok = stbtt_InitFont(&info, bytes.data(), stbtt_GetFontOffsetForIndex(bytes.data(), 0)) != 0;
  }
};

void Img::text(const std::string& s, float cu, float cv, float height, Rgba c) {
  // Loaded on the first call and kept. Without a font the text is left out and the rest of the
  // picture still paints.
  static BoldFont font;
  if (!font.ok || s.empty()) return;
  const float px = height * n_;
  const float scale = stbtt_ScaleForPixelHeight(&font.info, px);
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&font.info, &ascent, &descent, &gap);
  float width = 0;
  // A first pass adds up the advances, because centring needs the full width before the first
  // glyph is placed.
  for (char ch : s) {
    int adv = 0, lsb = 0;
    stbtt_GetCodepointHMetrics(&font.info, static_cast<unsigned char>(ch), &adv, &lsb);
    width += adv * scale;
  }
  // Pen in pixel rows counted from the top, as stb draws.
  float pen = cu * n_ - width * 0.5f;
  // Puts the middle between ascent and descent at cv; descent is negative. With ascent 1500,
  // descent -500 and scale 0.02 the baseline lies 10 rows below the centre, so the 40-pixel line
  // reaches 20 rows either way.
  const float baseline = (1 - cv) * n_ + (ascent + descent) * scale * 0.5f;
  for (char ch : s) {
    // Each byte is taken as one code point, so only single-byte characters come out right. The
    // cast keeps bytes above 127 from turning negative.
    const int cp = static_cast<unsigned char>(ch);
    int adv = 0, lsb = 0, x0, y0, x1, y1;
    stbtt_GetCodepointHMetrics(&font.info, cp, &adv, &lsb);
    stbtt_GetCodepointBitmapBox(&font.info, cp, scale, scale, &x0, &y0, &x1, &y1);
    const int w = x1 - x0, h = y1 - y0;
    // A space has an empty box: nothing is drawn, but the pen still moves on below.
    if (w > 0 && h > 0) {
      std::vector<unsigned char> bm(static_cast<size_t>(w * h));
      stbtt_MakeCodepointBitmap(&font.info, bm.data(), w, h, w, scale, scale, cp);
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
          // The glyph box is relative to the pen and the baseline, with y0 negative above the
          // baseline. `row` counts from the top, so it is flipped to reach the image's bottom-up
          // rows.
          const int tx = static_cast<int>(pen) + x0 + x, row = static_cast<int>(baseline) + y0 + y;
          const int ty = n_ - 1 - row;
          if (tx < 0 || tx >= n_ || ty < 0 || ty >= n_) continue;
          const float k = bm[static_cast<size_t>(y * w + x)] / 255.0f * c.a;
          Rgba& p = px_[static_cast<size_t>(ty * n_ + tx)];
          p = {p.r + (c.r - p.r) * k, p.g + (c.g - p.g) * k, p.b + (c.b - p.b) * k, p.a + (1 - p.a) * k};
        }
    }
    pen += adv * scale;
  }
}

// Camo: a palette of four and a style.
enum class CamoStyle { Blobs, Digital, Stripes, Hex, Splinter };
// The order of the colours matters: paintCamo() picks c[0] to c[3] by rising noise value. The name
// is also the texture's name in the table.
struct Camo {
  const char* name;
  Rgba c[4];
  CamoStyle style;
  int seed;
};
const Camo kCamos[] = {
    {"camo_woodland", {rgb(0.33f, 0.4f, 0.22f), rgb(0.5f, 0.42f, 0.26f), rgb(0.16f, 0.18f, 0.12f), rgb(0.6f, 0.62f, 0.42f)}, CamoStyle::Blobs, 1},
    {"camo_desert", {rgb(0.82f, 0.7f, 0.5f), rgb(0.7f, 0.55f, 0.36f), rgb(0.55f, 0.42f, 0.28f), rgb(0.9f, 0.82f, 0.65f)}, CamoStyle::Blobs, 2},
    {"camo_urban", {rgb(0.6f, 0.6f, 0.62f), rgb(0.35f, 0.35f, 0.38f), rgb(0.15f, 0.15f, 0.17f), rgb(0.85f, 0.85f, 0.87f)}, CamoStyle::Splinter, 3},
    {"camo_arctic", {rgb(0.92f, 0.94f, 0.97f), rgb(0.7f, 0.76f, 0.82f), rgb(0.45f, 0.5f, 0.58f), rgb(1, 1, 1)}, CamoStyle::Blobs, 4},
    {"camo_digital", {rgb(0.35f, 0.42f, 0.3f), rgb(0.52f, 0.55f, 0.4f), rgb(0.2f, 0.24f, 0.18f), rgb(0.65f, 0.66f, 0.55f)}, CamoStyle::Digital, 5},
    {"camo_tiger", {rgb(0.85f, 0.5f, 0.12f), rgb(0.1f, 0.08f, 0.06f), rgb(0.95f, 0.65f, 0.25f), rgb(0.15f, 0.1f, 0.05f)}, CamoStyle::Stripes, 6},
    {"camo_navy", {rgb(0.2f, 0.3f, 0.5f), rgb(0.1f, 0.16f, 0.3f), rgb(0.45f, 0.55f, 0.7f), rgb(0.05f, 0.08f, 0.16f)}, CamoStyle::Digital, 7},
    {"camo_jungle", {rgb(0.15f, 0.45f, 0.2f), rgb(0.3f, 0.6f, 0.25f), rgb(0.08f, 0.2f, 0.1f), rgb(0.5f, 0.65f, 0.3f)}, CamoStyle::Blobs, 8},
    {"camo_red", {rgb(0.7f, 0.1f, 0.1f), rgb(0.4f, 0.05f, 0.05f), rgb(0.15f, 0.02f, 0.02f), rgb(0.9f, 0.3f, 0.25f)}, CamoStyle::Splinter, 9},
    {"camo_purple", {rgb(0.45f, 0.2f, 0.6f), rgb(0.25f, 0.1f, 0.35f), rgb(0.7f, 0.45f, 0.85f), rgb(0.12f, 0.05f, 0.18f)}, CamoStyle::Blobs, 10},
    {"camo_hex", {rgb(0.3f, 0.32f, 0.35f), rgb(0.18f, 0.2f, 0.22f), rgb(0.5f, 0.52f, 0.55f), rgb(0.1f, 0.1f, 0.12f)}, CamoStyle::Hex, 11},
    {"camo_splinter", {rgb(0.55f, 0.55f, 0.4f), rgb(0.3f, 0.38f, 0.25f), rgb(0.45f, 0.3f, 0.2f), rgb(0.7f, 0.7f, 0.55f)}, CamoStyle::Splinter, 12},
    {"camo_flecktarn", {rgb(0.4f, 0.45f, 0.3f), rgb(0.25f, 0.3f, 0.18f), rgb(0.5f, 0.38f, 0.25f), rgb(0.1f, 0.12f, 0.08f)}, CamoStyle::Digital, 13},
    {"camo_night", {rgb(0.1f, 0.1f, 0.14f), rgb(0.2f, 0.2f, 0.28f), rgb(0.04f, 0.04f, 0.06f), rgb(0.3f, 0.32f, 0.42f)}, CamoStyle::Blobs, 14},
};

// Each style only decides how n is made; one set of thresholds below then turns it into a palette
// colour.
void paintCamo(Img& img, const Camo& c) {
  img.each([&](float u, float v) {
    float n = 0;
    switch (c.style) {
      case CamoStyle::Blobs: n = fbm(u, v, c.seed, 3); break;
      case CamoStyle::Digital: {
        const float q = 48;
        // Snapping u and v to a 48 x 48 grid before sampling gives every pixel of a cell the same
        // noise value, hence square blocks.
        n = fbm(std::floor(u * q) / q, std::floor(v * q) / q, c.seed, 4);
        break;
      }
      // Three bands across u, bent by the noise. Where fract() drops from 1 to 0, c[3] meets c[0]
      // in a sharp line.
      case CamoStyle::Stripes: n = fract(u * 3 + fbm(u, v, c.seed, 2) * 1.2f); break;
      case CamoStyle::Hex: {
        const float q = 10;
        // Odd rows are shifted by half a cell, so the cells interlock like bricks: in row 1, u =
        // 0.06 gives 0.6 + 0.5 and lands in cell 1, not 0.
        const float hx = std::floor(u * q + (static_cast<int>(std::floor(v * q)) & 1) * 0.5f);
        n = hash(static_cast<int>(hx), static_cast<int>(std::floor(v * q)), c.seed);
        break;
      }
      case CamoStyle::Splinter: {
        const float a = (u + v * 0.6f) * 5, b = (u * 0.4f - v) * 4;
        // Slanted cells give the hard-edged shards, and the equal share of smooth noise breaks up
        // their flat colour.
        n = 0.5f * hash(static_cast<int>(std::floor(a)), static_cast<int>(std::floor(b)), c.seed) + 0.5f * fbm(u, v, c.seed, 2);
        break;
      }
    }
    // An evenly spread n gives shares of 40, 12, 11 and 37 percent. fbm() averages several values
    // and so gathers near the middle, which is why the two inner bands are narrow. For example,
    // 0.55 picks c[2].
    return n < 0.4f ? c.c[0] : n < 0.52f ? c.c[1] : n < 0.63f ? c.c[2] : c.c[3];
  });
}

// `style` selects the case in paintVinyl(). `a` is the main accent over the base, `b` a second one
// that some of the styles use.
struct Vinyl {
  const char* name;
  Rgba base, a, b;
  int style;
};
const Vinyl kVinyls[] = {
    {"vinyl_flames", rgb(0.1f, 0.1f, 0.1f), rgb(1, 0.35f, 0.05f), rgb(1, 0.85f, 0.1f), 0},
    {"vinyl_racing_stripes", rgb(1, 1, 1), rgb(0.1f, 0.2f, 0.8f), rgb(1, 1, 1), 1},
    {"vinyl_tribal", rgb(0.9f, 0.9f, 0.9f), rgb(0.05f, 0.05f, 0.05f), rgb(0.5f, 0.5f, 0.5f), 2},
    {"vinyl_lightning", rgb(0.1f, 0.1f, 0.3f), rgb(1, 0.95f, 0.3f), rgb(0.5f, 0.8f, 1), 3},
    {"vinyl_waves", rgb(0.05f, 0.4f, 0.7f), rgb(0.3f, 0.8f, 1), rgb(1, 1, 1), 4},
    {"vinyl_stars", rgb(0.1f, 0.1f, 0.35f), rgb(1, 0.9f, 0.2f), rgb(1, 1, 1), 5},
    {"vinyl_checker", rgb(1, 1, 1), rgb(0.05f, 0.05f, 0.05f), rgb(0.9f, 0.1f, 0.1f), 6},
    {"vinyl_splash", rgb(1, 1, 1), rgb(1, 0.2f, 0.6f), rgb(0.2f, 0.8f, 1), 7},
    {"vinyl_geometric", rgb(0.2f, 0.2f, 0.25f), rgb(1, 0.5f, 0.1f), rgb(0.2f, 0.8f, 0.6f), 8},
    {"vinyl_neon_grid", rgb(0.05f, 0.02f, 0.1f), rgb(1, 0.1f, 0.9f), rgb(0.1f, 0.9f, 1), 9},
    {"vinyl_sunset", rgb(1, 0.4f, 0.2f), rgb(1, 0.8f, 0.2f), rgb(0.5f, 0.1f, 0.5f), 10},
};

void paintVinyl(Img& img, const Vinyl& s) {
  img.each([&](float u, float v) -> Rgba {
    switch (s.style) {
      case 0: {
        // f is the height above the flame's edge, which peaks six times across u. At u = 0 the
        // edge is at v = 0.35; at v = 0.05 f is -0.3, so the colour is nine tenths of the way from
        // b at the edge to a.
        const float f = v - 0.35f - 0.25f * std::fabs(std::sin(u * 18.85f)) * fbm(u, v, 3, 2);
        return f < 0 ? mix(s.b, s.a, -f * 3) : s.base;
      }
      case 1: return std::fabs(u - 0.4f) < 0.06f || std::fabs(u - 0.6f) < 0.06f ? s.a : s.base;
      case 2: return std::sin(u * 12 + std::sin(v * 9) * 2) * std::cos(v * 7) > 0.35f ? s.a : s.base;
      // The inner fract() makes a zigzag of four teeth across u, which pushes two level lines per
      // picture height up and down.
      case 3: return std::fabs(fract(v * 2 + std::fabs(fract(u * 4) - 0.5f)) - 0.5f) < 0.08f ? s.a : s.base;
      case 4: return std::sin(v * 25 + std::sin(u * 12.57f) * 2) > 0.4f ? s.a : (std::sin(v * 25 + 1) > 0.9f ? s.b : s.base);
      // One random value per cell of a 24 x 24 grid; about one cell in ten passes 0.9 and is
      // filled.
      case 5: return hash(static_cast<int>(u * 24), static_cast<int>(v * 24), 5) > 0.9f ? s.a : s.base;
      case 6: return ((static_cast<int>(u * 8) + static_cast<int>(v * 8)) & 1) ? s.a : s.base;
      case 7: {
        const float n = fbm(u, v, 17, 3);
        return n > 0.62f ? s.a : n < 0.36f ? s.b : s.base;
      }
      case 8: {
        const float t = fract(u * 3 + v * 3);
        return t < 0.2f ? s.a : (fract(u * 3 - v * 3) < 0.2f ? s.b : s.base);
      }
      case 9: {
        // Distance from the cell's centre, at most 0.5. Above 0.45 the point is close to a cell
        // border, which draws lines a tenth of a cell wide; where lines cross, a wins.
        const float gu = std::fabs(fract(u * 8) - 0.5f), gv = std::fabs(fract(v * 8) - 0.5f);
        return gu > 0.45f ? s.a : gv > 0.45f ? s.b : s.base;
      }
      // A vertical fade from a at the bottom through base at the middle to b at the top. At v =
      // 0.75 the inner mix is already all base and the outer weight is 0.5, so the colour is half
      // base, half b.
      default: return mix(s.b, mix(s.a, s.base, v * 2), v < 0.5f ? 1.0f : 1 - (v - 0.5f) * 2);
    }
  });
}

// Decals are transparent pictures laid over the body colour.
void paintDecal(Img& img, int which) {
  // Starts fully transparent; the shapes laid on top raise the alpha where they cover.
  img.each([](float, float) { return Rgba{1, 1, 1, 0}; });
  const Rgba ink = rgb(0.08f, 0.08f, 0.1f);
  // The case numbers are positions in the `decals` list in buildTable(), so the two must be
  // reordered together.
  switch (which) {
    case 0: break;  // none
    case 1:         // skull
      img.circle(0.5f, 0.56f, 0.28f, ink);
      img.box(0.36f, 0.2f, 0.64f, 0.36f, ink);
      img.circle(0.4f, 0.58f, 0.08f, Rgba{1, 1, 1, 0});
      img.circle(0.4f, 0.58f, 0.07f, rgb(1, 1, 1));
      img.circle(0.6f, 0.58f, 0.07f, rgb(1, 1, 1));
      img.polygon({{0.5f, 0.46f}, {0.46f, 0.38f}, {0.54f, 0.38f}}, rgb(1, 1, 1));
      break;
    case 2:  // wings
      // Four feathers a side, mirrored by `side`. Each next one is shorter and lower: the tip goes
      // from 0.45 out at v = 0.75 to 0.30 out at v = 0.48.
      for (int side : {-1, 1})
        for (int f = 0; f < 4; ++f)
          img.polygon({{0.5f, 0.5f}, {0.5f + side * (0.45f - f * 0.05f), 0.75f - f * 0.09f},
                       {0.5f + side * (0.4f - f * 0.06f), 0.66f - f * 0.1f}},
                      ink);
      img.circle(0.5f, 0.5f, 0.06f, ink);
      break;
    case 3: img.circle(0.5f, 0.5f, 0.4f, ink); img.text("7", 0.5f, 0.5f, 0.6f, rgb(1, 1, 1)); break;
    case 4:  // dragon: a coiled tail of scales
      for (int i = 0; i < 14; ++i) {
        // Circles along a spiral of about one and a half turns. From t = 0 to 1 the distance from
        // the centre shrinks from 0.38 to 0.08 and the circles from 0.08 to 0.04.
        const float t = i / 13.0f, a = t * 9.4f;
        img.circle(0.5f + std::cos(a) * (0.38f - t * 0.3f), 0.5f + std::sin(a) * (0.38f - t * 0.3f), 0.08f - t * 0.04f, ink);
      }
      break;
    case 5:  // claw
      for (int i = 0; i < 3; ++i) {
        const float o = (i - 1) * 0.17f;
        img.polygon({{0.3f + o, 0.15f}, {0.38f + o, 0.15f}, {0.72f + o, 0.85f}, {0.66f + o, 0.85f}}, ink);
      }
      break;
    case 6: {  // star
      std::vector<std::array<float, 2>> p;
      for (int i = 0; i < 10; ++i) {
        // Starts straight up and steps 36 degrees, with even points on the outer radius and odd
        // ones on the inner, so ten points make five tips.
        const float a = 1.5708f + i * 0.6283f, r = (i & 1) ? 0.18f : 0.42f;
        p.push_back({0.5f + std::cos(a) * r, 0.5f + std::sin(a) * r});
      }
      img.polygon(p, ink);
      break;
    }
    case 7: img.polygon({{0.58f, 0.92f}, {0.25f, 0.45f}, {0.48f, 0.45f}, {0.4f, 0.08f}, {0.76f, 0.56f}, {0.53f, 0.56f}}, ink); break;
    case 8:  // flame
      // The outer flame comes first, so that the smaller yellow one stays visible on top.
      img.polygon({{0.5f, 0.95f}, {0.7f, 0.55f}, {0.66f, 0.2f}, {0.5f, 0.08f}, {0.34f, 0.2f}, {0.3f, 0.55f}}, rgb(0.95f, 0.35f, 0.05f));
      img.polygon({{0.5f, 0.65f}, {0.6f, 0.4f}, {0.5f, 0.15f}, {0.4f, 0.4f}}, rgb(1, 0.85f, 0.2f));
      break;
    case 9: img.polygon({{0.15f, 0.3f}, {0.85f, 0.3f}, {0.55f, 0.85f}}, ink); break;  // shark fin
    case 10: img.box(0.08f, 0.36f, 0.92f, 0.64f, ink); img.text("SKY", 0.5f, 0.5f, 0.22f, rgb(1, 0.8f, 0.1f)); break;
    default:  // crown
      img.polygon({{0.2f, 0.3f}, {0.8f, 0.3f}, {0.88f, 0.75f}, {0.68f, 0.52f}, {0.5f, 0.8f}, {0.32f, 0.52f}, {0.12f, 0.75f}},
                  rgb(1, 0.78f, 0.1f));
      break;
  }
}

// Number plates: a coloured border and stripe per plate style; the
// player's name is drawn on top as text by the scene.
void paintPlate(Img& img, int which) {
  static const Rgba borders[] = {rgb(0.1f, 0.1f, 0.1f), rgb(0.1f, 0.25f, 0.8f), rgb(0.8f, 0.1f, 0.1f),
                                 rgb(0.1f, 0.55f, 0.2f), rgb(1, 0.7f, 0.05f),   rgb(0.5f, 0.1f, 0.6f),
                                 rgb(0.05f, 0.6f, 0.7f), rgb(0.9f, 0.4f, 0.05f), rgb(0.3f, 0.3f, 0.3f)};
  // Clamped to the nine colours listed, so an index outside 0..8 takes the nearest one instead of
  // reading past the array.
  const Rgba border = borders[std::clamp(which, 0, 8)];
  const Rgba face = which == 4 ? rgb(1, 0.92f, 0.4f) : rgb(0.97f, 0.97f, 0.95f);
  img.each([&](float u, float v) {
    // Distance to the nearest side of the picture, which makes the border equally wide all round.
    const float d = std::min({u, v, 1 - u, 1 - v});
    if (d < 0.05f) return border;
    if (u < 0.16f) return border;  // the country strip
    return face;
  });
  // Drawn after the fill, inside the coloured strip: it spans u from 0.045 to 0.115, and the strip
  // ends at 0.16.
  img.circle(0.08f, 0.62f, 0.035f, rgb(1, 0.85f, 0.1f));
}

using Painter = std::function<void(Img&)>;
// `tiles` tells the uploader whether the picture may repeat; it is passed out through paint().
struct Entry {
  std::string name;
  Painter paint;
  bool tiles;
};

// The order of the entries is also the order names() returns. Entries tile unless they pass false.
std::vector<Entry> buildTable() {
  std::vector<Entry> t;
  auto add = [&](std::string name, Painter p, bool tiles = true) { t.push_back({std::move(name), std::move(p), tiles}); };
  add("track_asphalt", [](Img& m) {
    m.each([](float u, float v) {
      // The grain takes one hash per 1/256 of the picture. At 256 pixels that is one value per
      // pixel; smaller pictures sample only some of them.
      Rgba c = grey(0.32f + 0.12f * fbm(u, v, 1, 8) + 0.06f * hash(static_cast<int>(u * 256), static_cast<int>(v * 256), 9));
      if (std::fabs(u - 0.06f) < 0.018f || std::fabs(u - 0.94f) < 0.018f) c = grey(0.95f);
      // v * 2 gives two dashes per repeat, each a quarter of the picture long. Tested after the
      // side lines, on a separate strip of u.
      if (std::fabs(u - 0.5f) < 0.012f && fract(v * 2) < 0.5f) c = rgb(1, 0.85f, 0.2f);
      return c;
    });
  });
  add("track_beam", [](Img& m) {
    m.each([](float u, float v) {
      // Scaling u by 0.2 stretches the noise sideways: about 13 cells across against 64 upwards,
      // which reads as streaks.
      Rgba c = grey(0.62f + 0.08f * noise(u * 0.2f, v, 64, 3));
      if (u < 0.1f || u > 0.9f) c = fract((u + v) * 6) < 0.5f ? rgb(1, 0.8f, 0.1f) : grey(0.1f);
      return c;
    });
    for (float v : {0.25f, 0.75f})
      for (float u : {0.18f, 0.82f}) m.circle(u, v, 0.025f, grey(0.4f));
  });
  add("track_curb", [](Img& m) { m.each([](float, float v) { return fract(v * 2) < 0.5f ? rgb(0.85f, 0.1f, 0.1f) : grey(0.97f); }); });
  add("steel_girder", [](Img& m) {
    m.each([](float u, float v) {
      const float brushed = 0.55f + 0.15f * noise(u * 0.05f, v, 128, 7);
      return grey(std::fmod(v * 4, 1.0f) < 0.03f ? 0.3f : brushed);
    });
    for (float u : {0.1f, 0.9f})
      for (float v : {0.125f, 0.375f, 0.625f, 0.875f}) m.circle(u, v, 0.03f, grey(0.3f));
  });
  add("concrete", [](Img& m) {
    m.each([](float u, float v) {
      const bool seam = std::fmod(u * 2, 1.0f) < 0.01f || std::fmod(v * 2, 1.0f) < 0.01f;
      return grey(seam ? 0.5f : 0.7f + 0.2f * fbm(u, v, 5, 8));
    });
  });
  add("booster_arrows", [](Img& m) {
    m.each([](float u, float v) {
      // Subtracting the distance from the centre line bends the bands into chevrons whose lowest
      // point is at u = 0.5.
      const float f = fract(v * 2 - std::fabs(u - 0.5f) * 1.2f);
      // Bands with f below 0.3 are fully bright. Above that the glow holds at half strength up to
      // f = 0.6 and fades to nothing at 0.75.
      const float glow = smooth(0.45f, 0.3f, std::fabs(f - 0.3f));
      return mix(rgb(0.05f, 0.1f, 0.35f), rgb(0.6f, 1, 1), f < 0.3f ? 1.0f : glow * 0.5f);
    });
  });
  add("checker_banner", [](Img& m) { m.each([](float u, float v) { return grey(((static_cast<int>(u * 8) + static_cast<int>(v * 8)) & 1) ? 0.95f : 0.06f); }); });
  add("checkpoint_banner", [](Img& m) {
    m.each([](float, float v) { return v < 0.1f || v > 0.9f ? grey(1) : rgb(1, 0.55f, 0.1f); });
    m.text("CHECKPOINT", 0.5f, 0.5f, 0.2f, grey(1));
  });
  add("finish_banner", [](Img& m) {
    m.each([](float u, float v) { return grey(((static_cast<int>(u * 16) + static_cast<int>(v * 4)) & 1) ? 0.95f : 0.06f); });
    m.box(0.1f, 0.3f, 0.9f, 0.7f, rgb(0.85f, 0.1f, 0.1f));
    m.text("FINISH", 0.5f, 0.5f, 0.28f, grey(1));
  });
  add("hazard_stripes", [](Img& m) { m.each([](float u, float v) { return fract((u + v) * 2) < 0.5f ? rgb(1, 0.8f, 0.05f) : grey(0.08f); }); });
  add("wood_crate", [](Img& m) {
    m.each([](float u, float v) {
      // The factor on v is a whole number, so the grain is in step again at the top edge; a
      // fraction would leave a seam when the picture repeats.
      Rgba c = mix(rgb(0.8f, 0.58f, 0.32f), rgb(0.6f, 0.4f, 0.2f), fract(v * 7 + fbm(u, v, 23, 4) * 1.5f));
      const float d = std::min({u, v, 1 - u, 1 - v});
      const bool cross = std::fabs(u - v) < 0.07f || std::fabs(u + v - 1) < 0.07f;
      if (d < 0.09f || cross) c = mix(rgb(0.55f, 0.36f, 0.18f), rgb(0.45f, 0.28f, 0.14f), fbm(u, v, 29, 8));
      return c;
    });
  });
  add("gold_coin", [](Img& m) {
    m.each([](float, float) { return rgb(1, 0.85f, 0.3f); });
    // The smaller bright circle covers the middle of the darker one, leaving a ring from 0.36 to
    // 0.42.
    m.circle(0.5f, 0.5f, 0.42f, rgb(0.85f, 0.62f, 0.1f));
    m.circle(0.5f, 0.5f, 0.36f, rgb(1, 0.85f, 0.3f));
    std::vector<std::array<float, 2>> p;
    for (int i = 0; i < 10; ++i) {
      const float a = 1.5708f + i * 0.6283f, r = (i & 1) ? 0.11f : 0.26f;
      p.push_back({0.5f + std::cos(a) * r, 0.5f + std::sin(a) * r});
    }
    m.polygon(p, rgb(0.9f, 0.65f, 0.1f));
  }, false);
  add("lamp_glow", [](Img& m) {
    m.each([](float u, float v) {
      // Capped at 1, so the corners, at about 1.41, get zero alpha instead of brightening again
      // when (1 - r) is squared.
      const float r = std::min(1.0f, std::hypot(u - 0.5f, v - 0.5f) * 2);
      const float a = (1 - r) * (1 - r);
      // The last factor lifts only the core: alpha is 1 at the centre, but at r = 0.5 it is 0.25 x
      // 0.6 = 0.15.
      return Rgba{1, 1, 1, a * (0.6f + 0.4f * smooth(0.35f, 0.0f, r))};
    });
  }, false);
  add("sparkle", [](Img& m) {
    m.each([](float u, float v) {
      const float x = std::fabs(u - 0.5f) * 2, y = std::fabs(v - 0.5f) * 2;
      // Each term is a thin needle: the first reaches the full height but only an eighth of the
      // way sideways, the second the reverse. The max keeps negative values of one from eating
      // into the other.
      const float rays = std::max(0.0f, 1 - x * 8 - y) + std::max(0.0f, 1 - y * 8 - x);
      const float core = std::max(0.0f, 1 - std::hypot(x, y) * 2.2f);
      return Rgba{1, 1, 1, std::clamp(rays + core, 0.0f, 1.0f)};
    });
  }, false);
  add("tyre_tread", [](Img& m) {
    m.each([](float u, float v) {
      const float f = fract(v * 6 + std::fabs(u - 0.5f) * 0.8f);
      return grey(f < 0.55f ? 0.16f : 0.07f);
    });
  });
  add("sky_day", [](Img& m) {
    m.each([](float u, float v) {
      const Rgba sky = mix(rgb(0.62f, 0.8f, 0.97f), rgb(0.2f, 0.45f, 0.9f), v);
      // Clouds appear only where the noise passes 0.55 and reach at most 80 percent white, so some
      // sky colour shows through.
      return mix(sky, grey(1), smooth(0.55f, 0.8f, fbm(u, v, 41, 3)) * 0.8f);
    });
  });
  add("sky_night", [](Img& m) {
    m.each([](float u, float v) {
      const Rgba sky = mix(rgb(0.08f, 0.1f, 0.25f), rgb(0.01f, 0.02f, 0.08f), v);
      // About one cell in 250 becomes a star.
      const float star = hash(static_cast<int>(u * 256), static_cast<int>(v * 256), 77) > 0.996f ? 1.0f : 0.0f;
      return mix(sky, grey(1), star);
    });
  });
  add("sea_waves", [](Img& m) {
    // Ripples from warped noise: crests without a lattice the eye can find.
    m.each([](float u, float v) {
      const float warp = fbm(u, v, 21, 2);
      // Over the whole height v * 2 adds two full turns to the sine, so the wave is in phase again
      // at the top edge.
      const float crest = std::fabs(std::sin((fbm(u + warp * 0.3f, v, 22, 4) * 3 + v * 2) * 6.2832f));
      // Squaring narrows the bright lines to where the sine is near zero; the noise share fills
      // the water between them.
      const float w = 0.55f * (1 - crest) * (1 - crest) + 0.45f * fbm(u, v, 23, 8);
      return mix(rgb(0.1f, 0.42f, 0.7f), rgb(0.35f, 0.7f, 0.9f), w);
    });
  });
  add("grass", [](Img& m) {
    m.each([](float u, float v) {
      // The sum minus 0.3 runs from -0.3 to 1.05, and mix() clamps the ends.
      return mix(rgb(0.25f, 0.55f, 0.2f), rgb(0.45f, 0.72f, 0.3f),
                 fbm(u, v, 11, 4) + 0.35f * hash(static_cast<int>(u * 256), static_cast<int>(v * 256), 2) - 0.3f);
    });
  });
  add("sand", [](Img& m) { m.each([](float u, float v) { return mix(rgb(0.95f, 0.85f, 0.62f), rgb(0.82f, 0.7f, 0.5f), fbm(u, v, 13, 8)); }); });
  add("rock", [](Img& m) {
    m.each([](float u, float v) {
      const float strata = fract(v * 6 + fbm(u, v, 17, 2) * 0.8f);
      return mix(rgb(0.55f, 0.5f, 0.44f), rgb(0.42f, 0.37f, 0.32f), strata * 0.7f + fbm(u, v, 19, 8) * 0.3f);
    });
  });
  add("terrain_detail", [](Img& m) {
    m.each([](float u, float v) {
      // The three parts keep the value between 0.86 and 1, a faint variation rather than a
      // pattern.
      return grey(0.86f + 0.1f * fbm(u, v, 71, 4) + 0.04f * hash(static_cast<int>(u * 256), static_cast<int>(v * 256), 72));
    });
  });
  add("snow", [](Img& m) { m.each([](float u, float v) { return mix(rgb(0.98f, 0.99f, 1), rgb(0.78f, 0.85f, 0.95f), fbm(u, v, 31, 4) - 0.2f); }); });
  add("lava_rock", [](Img& m) {
    m.each([](float u, float v) {
      const float n = fbm(u, v, 37, 4);
      // Cracks follow the line where the noise equals 0.5: full glow on it, half at a difference
      // of 0.015 and none from 0.03, so they come out as thin winding veins.
      const float crack = smooth(0.03f, 0.0f, std::fabs(n - 0.5f));
      return mix(grey(0.1f + 0.08f * fbm(u, v, 38, 8)), rgb(1, 0.45f, 0.05f), crack);
    });
  });
  add("car_paint_flake", [](Img& m) {
    m.each([](float u, float v) { return grey(0.9f + 0.1f * hash(static_cast<int>(u * 256), static_cast<int>(v * 256), 61)); });
  });
  // A diagonal highlight, brightest along u - v = 0.1 and gone 0.2 to either side.
  add("car_glass", [](Img& m) { m.each([](float u, float v) { return grey(0.75f + 0.25f * smooth(0.2f, 0.0f, std::fabs(u - v - 0.1f))); }); });
  add("wheel_rim", [](Img& m) {
    m.each([](float, float) { return grey(0.1f); });
    m.circle(0.5f, 0.5f, 0.34f, grey(0.75f));
    m.circle(0.5f, 0.5f, 0.28f, grey(0.3f));
    for (int i = 0; i < 5; ++i) {
      // Five spokes 72 degrees apart. (ca, sa) points along a spoke and (-sa, ca) across it, so
      // each quad narrows from a half width of 0.04 at the hub to 0.03 at the rim.
      const float a = i * 1.2566f, ca = std::cos(a), sa = std::sin(a);
      m.polygon({{0.5f - sa * 0.04f, 0.5f + ca * 0.04f}, {0.5f + ca * 0.3f - sa * 0.03f, 0.5f + sa * 0.3f + ca * 0.03f},
                 {0.5f + ca * 0.3f + sa * 0.03f, 0.5f + sa * 0.3f - ca * 0.03f}, {0.5f + sa * 0.04f, 0.5f - ca * 0.04f}},
                grey(0.8f));
    }
    // Drawn last to cover the inner ends of the spokes.
    m.circle(0.5f, 0.5f, 0.07f, grey(0.85f));
  }, false);
  // The painters keep a reference, so the loop variable must itself be a reference to the static
  // array; a copy would dangle once the loop moves on. The same holds for the vinyls.
  for (const Camo& c : kCamos) add(c.name, [&c](Img& m) { paintCamo(m, c); });
  for (const Vinyl& s : kVinyls) add(s.name, [&s](Img& m) { paintVinyl(m, s); });
  static const char* decals[] = {"decal_none", "decal_skull", "decal_wings", "decal_number_7", "decal_dragon", "decal_claw",
                                 "decal_star", "decal_bolt",  "decal_flame", "decal_shark",    "decal_sponsor", "decal_crown"};
  // The index is captured by value because `i` is gone when the painter runs. The count must match
  // the list above.
  for (int i = 0; i < 12; ++i) add(decals[i], [i](Img& m) { paintDecal(m, i); }, false);
  for (int i = 0; i < 9; ++i) add("name_plate_" + std::to_string(i), [i](Img& m) { paintPlate(m, i); }, false);
  return t;
}

const std::vector<Entry>& table() {
  static const std::vector<Entry> t = buildTable();
  return t;
}

}  // namespace

// Returns false for an unknown name and leaves both outputs untouched. A size under 8 is raised to
// 8, so `rgba` then holds 256 bytes, more than the caller asked for. The search is linear and the
// first match wins.
bool TexturePainter::paint(const std::string& name, int size, std::vector<std::uint8_t>& rgba, bool& tiles) {
  const auto& t = table();
  const auto it = std::find_if(t.begin(), t.end(), [&](const Entry& e) { return e.name == name; });
  if (it == t.end()) return false;
  Img img(std::max(size, 8));
  it->paint(img);
  img.write(rgba);
  tiles = it->tiles;
  return true;
}

std::vector<std::string> TexturePainter::names() {
  std::vector<std::string> out;
  for (const Entry& e : table()) out.push_back(e.name);
  return out;
}

}  // namespace desktop
