/*
 * Draws a level seen from above as a PNG file, with no window or engine involved. runLevelMap
 * turns the option's text into a generated LevelLayout, drawLevelMap paints it into an RgbImage
 * and encodePng turns the pixels into the bytes written to disk. Painting goes through Canvas,
 * which maps world metres to pixels and sends every shape down to single clipped pixels. Later
 * shapes cover earlier ones, so the order of the drawing steps decides what stays visible.
 */
#include "app/console/LevelMap.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <ostream>

#include <stb_image_write.h>

#include "content/levels/LevelGenerator.h"
#include "content/levels/LevelLayout.h"
#include "platform/core/FieldTraits.h"

namespace console {

using content::LevelLayout;
using sky::Vec2;
using sky::Vec3;

namespace {

struct Rgb {
  std::uint8_t r, g, b;
};

// Paints on an image it only borrows: the image must outlive the canvas and have its final size
// and pixels before the first shape is drawn. World positions go through toPx and lengths through
// px; the shape methods other than bar take pixels.
class Canvas {
 public:
  // The bounds hold min x, min z, max x, max z. Only min x and max z are kept, because the image's
  // origin is its top-left corner and z grows upwards on the map.
  Canvas(RgbImage& img, const sky::Vec4& bounds, float scale, float margin)
      : img_(img), minX_(bounds.x - margin), maxZ_(bounds.w + margin), scale_(scale) {}

  // Height is dropped and z is flipped. With minX_ -40, maxZ_ 140 and scale 2, the point (10, 5,
  // 100) lands on pixel (100, 80).
  Vec2 toPx(Vec3 p) const { return {(p.x - minX_) * scale_, (maxZ_ - p.z) * scale_}; }
  float px(float metres) const { return metres * scale_; }

  // Pixels outside the image are dropped here, and the other methods count on it: disc, ring and
  // text do no clipping of their own.
  void put(int x, int y, Rgb c, float alpha = 1) {
    if (x < 0 || y < 0 || x >= img_.width || y >= img_.height) return;
    // Rows from the top, three bytes a pixel, no padding: x 2, y 1 in an image 100 wide starts at
    // byte 306. The casts come before the multiplication so that it is done in size_t.
    std::uint8_t* p = &img_.pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(img_.width) + static_cast<std::size_t>(x)) * 3];
    // Moves each channel towards c by alpha: from 100 towards 200 at 0.75 gives 175. Alpha must
    // stay within 0 to 1 for the result to fit the byte.
    p[0] = static_cast<std::uint8_t>(p[0] + (c.r - p[0]) * alpha);
    p[1] = static_cast<std::uint8_t>(p[1] + (c.g - p[1]) * alpha);
    p[2] = static_cast<std::uint8_t>(p[2] + (c.b - p[2]) * alpha);
  }
  // A convex polygon (in pixels).
  void fill(const std::vector<Vec2>& poly, Rgb c, float alpha = 1) {
    // The box starts inside out, so an empty polygon leaves nothing to loop over.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (Vec2 v : poly) {
      x0 = std::min(x0, v.x), y0 = std::min(y0, v.y), x1 = std::max(x1, v.x), y1 = std::max(y1, v.y);
    }
    // Twice the signed area; only its sign is used, so corners may come in either winding. The
    // square (0,0), (2,0), (2,2), (0,2) gives 8, and the reverse order -8.
    float area = 0;
    for (std::size_t i = 0; i < poly.size(); ++i) {
      const Vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
      area += a.x * b.y - b.x * a.y;
    }
    const float sign = area >= 0 ? 1.0f : -1.0f;
    // Clamped to the image, so a polygon reaching far outside costs no more than its visible part.
    for (int y = std::max(0, static_cast<int>(y0)); y <= std::min(img_.height - 1, static_cast<int>(y1) + 1); ++y)
      for (int x = std::max(0, static_cast<int>(x0)); x <= std::min(img_.width - 1, static_cast<int>(x1) + 1); ++x) {
        const Vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
        bool inside = true;
        for (std::size_t i = 0; i < poly.size() && inside; ++i) {
          const Vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
          // The cross product tells on which side of the edge the pixel centre lies. The small
          // tolerance counts centres on an edge as inside, so neighbouring road quads leave no gap
          // between them.
          inside = sign * ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) >= -0.01f;
        }
        if (inside) put(x, y, c, alpha);
      }
  }
  // Covers the pixels whose centres lie within r. A radius of 1.5 around a pixel corner fills a
  // block of 2 by 2, which is why callers set a lower limit on the radius.
  void disc(Vec2 c, float r, Rgb col, float alpha = 1) {
    for (int y = static_cast<int>(c.y - r) - 1; y <= static_cast<int>(c.y + r) + 1; ++y)
      for (int x = static_cast<int>(c.x - r) - 1; x <= static_cast<int>(c.x + r) + 1; ++x) {
        const float dx = static_cast<float>(x) + 0.5f - c.x, dy = static_cast<float>(y) + 0.5f - c.y;
        if (dx * dx + dy * dy <= r * r) put(x, y, col, alpha);
      }
  }
  // Paints a band of width w centred on r. The box reaches 2 pixels beyond r, which limits how
  // wide the band can be; the turntables use a width of 2.
  void ring(Vec2 c, float r, float w, Rgb col) {
    for (int y = static_cast<int>(c.y - r) - 2; y <= static_cast<int>(c.y + r) + 2; ++y)
      for (int x = static_cast<int>(c.x - r) - 2; x <= static_cast<int>(c.x + r) + 2; ++x) {
        const float d = std::hypot(static_cast<float>(x) + 0.5f - c.x, static_cast<float>(y) + 0.5f - c.y);
        if (std::abs(d - r) <= w * 0.5f) put(x, y, col);
      }
  }
  void line(Vec2 a, Vec2 b, float w, Rgb c) {
    const Vec2 d = b - a;
    // The lower limit avoids a division by zero when both ends coincide.
    const float len = std::max(1e-3f, std::hypot(d.x, d.y));
    // Half the width, at right angles to the line: for d (10, 0) and w 4, n is (0, 2), so the quad
    // is 4 pixels high.
    const Vec2 n(-d.y / len * w * 0.5f, d.x / len * w * 0.5f);
    fill({a + n, b + n, b - n, a - n}, c);
  }
  // A bar across the track at p, facing heading.
  void bar(Vec3 p, float heading, float width, float depth, Rgb c) {
    // Width runs across the heading and depth along it, both in metres: at heading 0, a bar of 14
    // by 2.5 covers 14 m in x and 2.5 m in z.
    const Vec3 f = forward(heading) * (depth * 0.5f), r = right(heading) * (width * 0.5f);
    fill({toPx(p - r - f), toPx(p + r - f), toPx(p + r + f), toPx(p - r + f)}, c);
  }
  // Headings are in degrees from +z towards +x, so 0 points up the map and 90 to the right.
  static Vec3 forward(float h) { return {std::sin(glm::radians(h)), 0, std::cos(glm::radians(h))}; }
  static Vec3 right(float h) { return {std::cos(glm::radians(h)), 0, -std::sin(glm::radians(h))}; }

  // A 3x5 pixel font for the title: digits and the few capitals it needs.
  void text(int x, int y, const std::string& s, int size, Rgb c) {
    // x and y are the top-left corner and size is the side of one font cell. Each character
    // advances 4 cells, 3 drawn and 1 blank, so at size 5 it takes 20 pixels.
    for (char ch : s) {
      const std::uint16_t g = glyph(ch);
      for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 3; ++col)
          if (g & (1u << (14 - (row * 3 + col))))
            for (int yy = 0; yy < size; ++yy)
              for (int xx = 0; xx < size; ++xx) put(x + col * size + xx, y + row * size + yy, c);
      x += 4 * size;
    }
  }

 private:
  // Fifteen bits, read in threes as rows from the top, the highest bit being the top-left cell:
  // '1' is 010, 110, 010, 010, 111. A character without a case, the space among them, comes out
  // blank but still takes its width, so labels must be in capitals.
  static std::uint16_t glyph(char c) {
    switch (c) {
      case '0': return 0b111101101101111;
      case '1': return 0b010110010010111;
      case '2': return 0b111001111100111;
      case '3': return 0b111001111001111;
      case '4': return 0b101101111001001;
      case '5': return 0b111100111001111;
      case '6': return 0b111100111101111;
      case '7': return 0b111001001001001;
      case '8': return 0b111101111101111;
      case '9': return 0b111101111001111;
      case 'L': return 0b100100100100111;
      case 'E': return 0b111100110100111;
      case 'V': return 0b101101101101010;
      case 'P': return 0b111101111100100;
      case 'A': return 0b010101111101101;
      case 'R': return 0b110101110101101;
      case 'K': return 0b101101110101101;
      case 'C': return 0b111100100100111;
      case 'M': return 0b101111111101101;
      case 'F': return 0b111100110100100;
      case 'I': return 0b111010010010111;
      case 'N': return 0b101111111111101;
      case 'S': return 0b111100111001111;
      case 'H': return 0b101101111101101;
      case 'T': return 0b111010010010010;
      case 'O': return 0b111101101101111;
      case 'B': return 0b110101110101110;
      case 'W': return 0b101101111111101;
      case 'U': return 0b101101101101111;
      case 'G': return 0b111100101101111;
      case 'D': return 0b110101101101110;
      case 'Y': return 0b101101010010010;
      case '-': return 0b000000111000000;
      default: return 0;
    }
  }
  RgbImage& img_;
  float minX_, maxZ_, scale_;
};

// Higher road is lighter: grey from 95 to 215 with slightly more blue, or a blue tone for narrow
// pieces. Halfway up, a wide piece is 155, 155, 165. A level with no height difference uses the
// middle shade, which avoids dividing by zero.
Rgb heightShade(float y, float lo, float hi, bool narrow) {
  const float t = hi > lo ? std::clamp((y - lo) / (hi - lo), 0.0f, 1.0f) : 0.5f;
  if (narrow) return {static_cast<std::uint8_t>(120 + 60 * t), static_cast<std::uint8_t>(150 + 60 * t), static_cast<std::uint8_t>(190 + 50 * t)};
  const auto v = static_cast<std::uint8_t>(95 + 120 * t);
  return {v, v, static_cast<std::uint8_t>(v + 10)};
}

}  // namespace

// Returns an empty vector when the size is not positive, the pixels are too few for it, or the
// encoder fails. Surplus pixels are ignored.
std::vector<std::uint8_t> encodePng(const RgbImage& img) {
  if (img.width <= 0 || img.height <= 0 ||
      img.pixels.size() < static_cast<std::size_t>(img.width) * static_cast<std::size_t>(img.height) * 3)
    return {};
  std::vector<std::uint8_t> out;
  // stb takes a plain function pointer, so the lambda cannot capture out and receives it through
  // context. It appends, since the data may arrive in several pieces.
  auto append = [](void* context, void* data, int size) {
    auto* bytes = static_cast<std::uint8_t*>(data);
    static_cast<std::vector<std::uint8_t>*>(context)->insert(static_cast<std::vector<std::uint8_t>*>(context)->end(),
                                                             bytes, bytes + size);
  };
  if (!stbi_write_png_to_func(append, &out, img.width, img.height, 3, img.pixels.data(), img.width * 3)) return {};
  return out;
}

// Paints from the ground up: background, crash zones, road, plazas, then the marks, and last the
// title and legend, so small marks are not hidden under the road.
RgbImage drawLevelMap(const LevelLayout& L, int maxSide) {
  const float margin = 40;
  const sky::Vec4 bb = L.bounds();
  const float w = bb.z - bb.x + 2 * margin, h = bb.w - bb.y + 2 * margin;
  // Two pixels per metre where the level fits, less for the longest ones,
  // which come out as tall strips.
  const float scale = std::min(2.0f, static_cast<float>(maxSide) / std::max(w, h));
  RgbImage img;
  // At least 64 pixels a side, so a very thin strip still gives a usable image; the scale is
  // unchanged and the extra pixels show background.
  img.width = std::max(64, static_cast<int>(w * scale));
  img.height = std::max(64, static_cast<int>(h * scale));
  img.pixels.resize(static_cast<std::size_t>(img.width) * static_cast<std::size_t>(img.height) * 3);
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) {
      std::uint8_t* p = &img.pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(img.width) + static_cast<std::size_t>(x)) * 3];
      const float t = static_cast<float>(y) / static_cast<float>(img.height);
      p[0] = static_cast<std::uint8_t>(20 + 15 * t);
      p[1] = static_cast<std::uint8_t>(80 + 30 * t);
      p[2] = static_cast<std::uint8_t>(140 + 30 * t);
    }
  Canvas c(img, bb, scale, margin);

  for (Vec3 z : L.crashZones) {
    // The smaller disc over the larger leaves a rim 10 m wide.
    c.disc(c.toPx(z), c.px(30), {120, 100, 80});
    c.disc(c.toPx(z), c.px(20), {80, 125, 70});
  }
  const float lo = L.minDeckHeight(), hi = L.maxDeckHeight();
  for (const auto& s : L.sections)
    for (std::size_t i = 0; i + 1 < s.samples.size(); ++i) {
      const auto& a = s.samples[i];
      const auto& b = s.samples[i + 1];
      const Vec3 ra = Canvas::right(a.heading) * (a.width * 0.5f), rb = Canvas::right(b.heading) * (b.width * 0.5f);
      // Both ends must be narrow, so a piece that widens or tapers past 7.5 m takes the wide
      // shade.
      const bool narrow = a.width < 7.5f && b.width < 7.5f;
      c.fill({c.toPx(a.position - ra), c.toPx(b.position - rb), c.toPx(b.position + rb), c.toPx(a.position + ra)},
             heightShade(a.position.y, lo, hi, narrow));
      if (a.curbs && b.curbs)
        for (float side : {-1.0f, 1.0f}) {
          // Red and white alternate from sample to sample, starting with red in each section. The
          // factor 0.94 keeps the curb inside the road's edge: on a road 10 m wide it runs 4.7 m
          // from the middle.
          const Rgb curb = i % 2 == 0 ? Rgb{210, 40, 40} : Rgb{240, 240, 240};
          c.line(c.toPx(a.position + ra * side * 0.94f), c.toPx(b.position + rb * side * 0.94f), std::max(1.5f, c.px(0.7f)), curb);
        }
    }
  for (const auto& p : L.plazas) {
    const Vec3 hx(p.size.x * 0.5f, 0, 0), hz(0, 0, p.size.y * 0.5f);
    c.fill({c.toPx(p.center - hx - hz), c.toPx(p.center + hx - hz), c.toPx(p.center + hx + hz), c.toPx(p.center - hx + hz)},
           {170, 170, 160});
  }
  for (const auto& r : L.plazaRamps) c.bar(r.position, r.heading, 8, 12, {200, 150, 60});
  // Every second segment is drawn, which makes the centre line dashed: points 1 to 2, then 3 to 4.
  for (std::size_t i = 1; i < L.path.size(); ++i)
    if (i % 2 == 0) c.line(c.toPx(L.path[i - 1]), c.toPx(L.path[i]), 1.0f, {235, 235, 235});
  for (const auto& b : L.boosters) c.bar(b.pose.position, b.pose.heading, b.width, b.length, {60, 230, 255});
  for (const auto& z : L.slowZones) c.bar(z.position, z.heading, 10, 3, {200, 120, 255});
  // The lower limit in pixels keeps small things visible on long levels: at scale 0.5 a radius of
  // 0.8 m would be 0.4 pixels, so 1.5 is used.
  for (Vec3 k : L.cubes) c.disc(c.toPx(k), std::max(1.5f, c.px(0.8f)), {190, 130, 60});
  for (const auto& o : L.obstacles) {
    const Vec2 p = c.toPx(o.position);
    if (o.shape == content::ObstacleShape::Turntable) {
      c.ring(p, c.px(o.reach), std::max(2.0f, c.px(0.8f)), {255, 200, 40});
    } else if (o.shape == content::ObstacleShape::Tyre) {
      // The tyre's whole travel along x is drawn first, then the tyre at its own position on top.
      c.line(c.toPx({o.startX, 0, o.position.z}), c.toPx({o.endX, 0, o.position.z}), std::max(2.0f, c.px(1.2f)), {30, 30, 30});
      c.disc(p, std::max(3.0f, c.px(1.7f)), {20, 20, 20});
    } else {
      // The radius is capped at 4 m so that an obstacle with a long reach does not cover the road
      // around it.
      c.disc(p, std::max(3.0f, c.px(std::min(o.reach, 4.0f))), {230, 40, 30});
      c.disc(p, std::max(1.5f, c.px(0.8f)), {255, 255, 255});
    }
  }
  for (Vec3 k : L.coins) {
    // A dark disc under a smaller gold one outlines the coin; at scale 2 the radii are 3 and 2
    // pixels.
    c.disc(c.toPx(k), std::max(3.0f, c.px(1.2f)), {120, 80, 0});
    c.disc(c.toPx(k), std::max(2.0f, c.px(0.9f)), {255, 215, 40});
  }
  for (const auto& k : L.checkpoints) c.bar(k.position, k.heading, 14, 2.5f, {255, 140, 20});
  c.bar(L.start.position, L.start.heading, 14, 2.5f, {60, 220, 80});
  if (L.number > 0 || L.hasOpponentFinish)
    for (int i = 0; i < 6; ++i)
      c.bar(L.finish.position + Canvas::right(L.finish.heading) * (static_cast<float>(i) - 2.5f) * 2.4f, L.finish.heading, 2.4f,
            3, i % 2 == 0 ? Rgb{255, 255, 255} : Rgb{20, 20, 20});
  const std::string title = L.number > 0 ? "LEVEL " + std::to_string(L.number) : L.hasOpponentFinish ? "RACE" : "FREE PARK";
  c.text(12, 12, title, 5, {255, 255, 255});

  // The legend, under the title: what each mark means.
  struct Key {
    const char* label;
    Rgb colour;
  };
  // These colours repeat by hand those used in the drawing steps above; change both together or
  // the legend no longer matches the map.
  const Key legend[] = {{"START", {60, 220, 80}},    {"CHECKPOINT", {255, 140, 20}}, {"COIN", {255, 215, 40}},
                        {"BOOSTER", {60, 230, 255}}, {"SLOW-MO", {200, 120, 255}},   {"OBSTACLE", {230, 40, 30}},
                        {"TURNTABLE", {255, 200, 40}}, {"CRATE", {190, 130, 60}},    {"FINISH", {255, 255, 255}}};
  const int rows = static_cast<int>(std::size(legend));
  const float top = 48, rowH = 18;
  // Placed in pixels, so the legend keeps its size at every scale. Nine rows of 18 reach from y 42
  // to 210, and alpha 0.75 lets a quarter of the map show through.
  c.fill({{8, top - 6}, {150, top - 6}, {150, top + rows * rowH}, {8, top + rows * rowH}}, {10, 30, 60}, 0.75f);
  for (int i = 0; i < rows; ++i) {
    const float y = top + static_cast<float>(i) * rowH;
    c.fill({{14, y}, {28, y}, {28, y + 10}, {14, y + 10}}, legend[i].colour);
    c.text(36, static_cast<int>(y), legend[i].label, 2, {235, 235, 235});
  }
  return img;
}

// Returns 0 on success, 1 when the file cannot be written and 2 for a wrong level or a missing
// --out. o.levelMap must be set, as it is read without a test.
int runLevelMap(const Options& o, std::ostream& out, std::ostream& err) {
  const std::string& which = *o.levelMap;
  LevelLayout layout;
  int n = 0;
  if (which == "park") layout = content::generateFreePark();
  else if (which == "race") layout = content::generateRaceTrack();
  else if (sky::parseInt(which, n) && n >= 1 && n <= content::kLevelCount) layout = content::generateLevel(n);
  else {
    err << "error: --level-map needs a level number from 1 to " << content::kLevelCount << ", park or race, not '" << which
        << "'\n";
    return 2;
  }
  if (o.out.empty()) {
    err << "error: --level-map needs --out FILE.png\n";
    return 2;
  }
  const auto png = encodePng(drawLevelMap(layout));
  // Binary mode, since text mode on some platforms rewrites line-end bytes and would spoil the
  // PNG.
  std::ofstream f(o.out, std::ios::binary);
  if (!f || !f.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()))) {
    err << "error: cannot write " << o.out << "\n";
    return 1;
  }
  out << o.out << "\n";
  return 0;
}

}  // namespace console
