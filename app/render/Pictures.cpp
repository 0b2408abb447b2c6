/*
 * Paints the UI's pictures by name, out of shapes, gradients and text added to a batch.
 * Pictures::draw() wraps the target box in a Pen, which maps fractions of the box to positions and
 * multiplies colours by the tint. It answers the few shapes that support partial fills itself,
 * then looks for a painter in a table built on first use, then for a family name with a number,
 * and at last draws a plain rectangle. The family names are listed in known(), names() and draw(),
 * so a new family has to be added to all three.
 */
#include "app/render/Pictures.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>

#include "app/ui/FontAtlas.h"
#include "app/render/CarPictures.h"
#include "content/cars/CarCatalog.h"
#include "platform/core/Log.h"

namespace desktop {

using sky::Color;
using sky::Vec2;

namespace {

Color mul(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
Color rgba(float r, float g, float b, float a = 1) { return {r, g, b, a}; }
Color white(float a = 1) { return {1, 1, 1, a}; }
Color black(float a = 1) { return {0, 0, 0, a}; }
// The hue wraps, so callers can pass a growing number: 1.25 becomes 0.25, which lies halfway
// through the second sixth and gives (0.5, 1, 0) at full saturation and value. The remainder by 6
// covers a hue that rounds up to exactly 1 after the wrap.
Color hsv(float h, float s, float v) {
  h = h - std::floor(h);
  const float hh = h * 6;
  const int i = static_cast<int>(hh) % 6;
  const float f = hh - std::floor(hh), p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
  switch (i) {
    case 0: return {v, t, p, 1};
    case 1: return {q, v, p, 1};
    case 2: return {p, v, t, 1};
    case 3: return {p, q, v, 1};
    case 4: return {t, p, v, 1};
    default: return {v, p, q, 1};
  }
}

// Draws in fractions of a box (x right, y up, 0..1).
struct Pen {
  PictureContext& c;
  // Held by reference, so the transform must outlive the pen. Painters that tilt something keep
  // the rotated matrix in a named local while the pen is in use.
  const Affine2& m;
  // The box's lower left corner and its size, in the units that `m` transforms.
  Vec2 o, s;
  Color tint;

  // Nothing is clamped: fractions below 0 or above 1 land outside the box, and some glows and
  // streaks rely on that. In a box at (10, 20) sized 200 by 100, (0.5, 0.25) is the point (110,
  // 45).
  Vec2 at(float x, float y) const { return o + Vec2(x, y) * s; }
  // Radii, line weights and frame widths are shares of the shorter side, so they keep their
  // proportions in a box of any shape.
  float unit() const { return std::min(s.x, s.y); }
  // The centred square of the box: icons never stretch.
  Pen square() const {
    // A 200 by 100 box at the origin gives a square of side 100 that starts at x = 50.
    const float side = unit();
    return {c, m, o + (s - Vec2(side)) * 0.5f, Vec2(side), tint};
  }
  void box(float x, float y, float w, float h, Color col, Shape k = Shape::Solid, float a = 0, float b = 0) const {
    // Position and size stretch with the box on each axis, while the two shape parameters scale by
    // the short side, so rounded corners stay circular in a wide box.
    c.batch.shape(m, at(x, y), Vec2(w, h) * s, mul(col, tint), k, a * unit(), b * unit());
  }
  void round(float x, float y, float w, float h, float r, Color col) const { box(x, y, w, h, col, Shape::RoundBox, r); }
  void frame(float x, float y, float w, float h, float r, float th, Color col) const {
    box(x, y, w, h, col, Shape::RoundFrame, r, th);
  }
  void circle(float cx, float cy, float r, Color col) const {
    // The centre follows the box on both axes but the radius follows the short side, so the circle
    // stays round when the box is not square.
    c.batch.shape(m, at(cx, cy) - Vec2(r * unit()), Vec2(2 * r * unit()), mul(col, tint), Shape::Ellipse);
  }
  void ring(float cx, float cy, float r, float th, Color col) const {
    c.batch.shape(m, at(cx, cy) - Vec2(r * unit()), Vec2(2 * r * unit()), mul(col, tint), Shape::Ring, th * unit());
  }
  void star(float cx, float cy, float r, Color col) const {
    c.batch.shape(m, at(cx, cy) - Vec2(r * unit()), Vec2(2 * r * unit()), mul(col, tint), Shape::Star);
  }
  void tri(Vec2 a, Vec2 b, Vec2 d, Color col) const { c.batch.triangle(m, at(a.x, a.y), at(b.x, b.y), at(d.x, d.y), mul(col, tint)); }
  // A smooth triangle in the box, pointing to +x (or to -x when `left`).
  void arrow(float x, float y, float w, float h, Color col, bool left = false) const {
    if (!left) {
      box(x, y, w, h, col, Shape::Triangle);
      return;
    }
    // Mirrors about the vertical line through the middle of the arrow's box: x becomes twice the
    // middle minus x. For a box from 10 to 30 the middle is 20, so 10 and 30 trade places and the
    // flipped arrow covers the same area.
    const Affine2 flip = m * Affine2::translate(at(x + w * 0.5f, 0).x * 2, 0) * Affine2::scaling(-1, 1);
    c.batch.shape(flip, at(x, y), Vec2(w, h) * s, mul(col, tint), Shape::Triangle);
  }
  void line(Vec2 a, Vec2 b, float th, Color col) const {
    const Vec2 pa = at(a.x, a.y), pb = at(b.x, b.y);
    const Vec2 d = pb - pa;
    const float len = std::hypot(d.x, d.y);
    // Two equal end points draw nothing, not even a dot.
    if (len <= 0) return;
    const float w = th * unit();
    const Affine2 r = m * Affine2::translate(pa.x, pa.y) * Affine2::rotation(std::atan2(d.y, d.x));
    c.batch.shape(r, Vec2(-w * 0.5f, -w * 0.5f), Vec2(len + w, w), mul(col, tint), Shape::RoundBox, w * 0.5f);
  }
  // Text centred on (cx, cy), `h` tall; with `maxW` (a share of the width)
  // it shrinks until it fits that wide.
  void text(const std::string& str, float cx, float cy, float h, Color col, float maxW = 0) const;
  // The height `text` shrinks `str` to so it fits `maxW`; for rows of labels
  // that share one size.
  float fittedHeight(const std::string& str, float h, float maxW) const;

 private:
  int fittedPixels(const std::string& str, float h, float maxW, TextLayout& lay) const;
};

int Pen::fittedPixels(const std::string& str, float h, float maxW, TextLayout& lay) const {
  const float ps = m.scale();
  // Text is laid out at its size on screen so that glyphs stay sharp: a height of 0.5 in a box 40
  // units tall, at a scale of 2, asks for 40 pixels. The limits of 6 and 256 hold whatever the box
  // size.
  int px = std::clamp(static_cast<int>(std::lround(h * s.y * ps)), 6, 256);
  lay = c.fonts.layout(c.font, str, px, 0, Align::Left);
  // Each pass takes about a tenth off and truncates, for example 64, 57, 51, 45, so the size falls
  // until the text fits or reaches 6 pixels. At 6 the loop ends even if the text is still too
  // wide. The layout of the last size tried is left in `lay`.
  while (maxW > 0 && lay.width > maxW * s.x * ps && px > 6) {
    px = std::max(6, static_cast<int>(px * 0.9f));
    lay = c.fonts.layout(c.font, str, px, 0, Align::Left);
  }
  return px;
}

float Pen::fittedHeight(const std::string& str, float h, float maxW) const {
  const float ps = m.scale();
  // Without a scale or a height there is nothing to divide by below, so the wanted height is
  // handed back unchanged.
  if (ps <= 0 || s.y <= 0) return h;
  TextLayout lay;
  // Turns pixels back into a share of the box height. The minimum matters for tiny boxes: 0.11 of
  // 40 pixels is raised to the 6 pixel floor, which would come back as 0.15, more than was asked
  // for.
  return std::min(h, fittedPixels(str, h, maxW, lay) / (s.y * ps));
}

void Pen::text(const std::string& str, float cx, float cy, float h, Color col, float maxW) const {
  const float ps = m.scale();
  TextLayout lay;
  fittedPixels(str, h, maxW, lay);
  // Returns before the divisions by the scale, and also when the string yields no glyphs.
  if (lay.glyphs.empty() || ps <= 0) return;
  const Vec2 centre = at(cx, cy);
  // The layout is measured in pixels, so dividing by the scale brings it back to the pen's units,
  // where it can be centred on the point.
  const float w = lay.width / ps, hh = lay.height / ps;
  const Vec2 topLeft(centre.x - w * 0.5f, centre.y + hh * 0.5f);
  const Color k = mul(col, tint);
  // Glyph rows count downward from the top of the text while the picture's y runs up. So y is
  // subtracted, and y1 gives the lower corner and y0 the upper one.
  for (const PlacedGlyph& g : lay.glyphs)
    c.batch.glyph(m, Vec2(topLeft.x + g.x0 / ps, topLeft.y - g.y1 / ps), Vec2(topLeft.x + g.x1 / ps, topLeft.y - g.y0 / ps),
                  g.u0, g.v0, g.u1, g.v1, k);
}

// The icon style, one for every icon. Glyphs are flat white (the image
// colour tints them), drawn with one stroke weight and round ends; their
// holes and inner marks are one translucent dark. Light comes from the upper
// left: every glyph casts the same short shadow down and to the right, and
// every badge (the round faces of icon buttons and the discs of the icons
// that carry a colour of their own) is lit at the top, shaded at the bottom,
// glossed and edged with a darker ring of its own colour. Badge colours
// come from one palette.
namespace style {
constexpr float kStroke = 0.11f;  // glyph line weight, share of the icon's side
constexpr float kDrop = 0.03f;    // shadow offset right and down, share of the side
constexpr float kShadow = 0.3f;   // shadow opacity
constexpr float kRim = 0.06f;     // badge outline, share of the badge's side
constexpr float kInner = 0.62f;   // a badge's glyph, share of the badge's side (as icon buttons hold theirs)
const Color detail = black(0.38f);
const Color gold = rgba(1, 0.74f, 0.12f), green = rgba(0.2f, 0.74f, 0.32f), blue = rgba(0.15f, 0.5f, 0.96f),
            red = rgba(0.92f, 0.22f, 0.25f), orange = rgba(1, 0.55f, 0.1f), grey = rgba(0.36f, 0.39f, 0.47f),
            olive = rgba(0.38f, 0.46f, 0.25f);
}  // namespace style

// A factor above 1 brightens, as the backdrops do with up to 2.6; the channels stop at 1 and alpha
// is left alone.
Color shade(Color c, float k) { return {std::min(c.r * k, 1.0f), std::min(c.g * k, 1.0f), std::min(c.b * k, 1.0f), c.a}; }
// Alpha comes from the first colour; that of the second has no effect.
Color toward(Color c, Color d, float k) { return {c.r + (d.r - c.r) * k, c.g + (d.g - c.g) * k, c.b + (d.b - c.b) * k, c.a}; }

// A lit face filling the pen's box in `base`: a disc, or with a corner
// radius (a share of the box's short side) a rounded box.
void litFace(const Pen& p, Color base, float radius = -1) {
  const float u = p.unit();
  // Any negative radius selects the disc, and the default is one.
  const bool disc = radius < 0;
  // The tint's alpha ends up in `k` and from there in each layer, so the whole badge fades
  // together.
  const Color k = mul(base, p.tint);
  auto face = [&](Vec2 min, Vec2 size, Color c) {
    p.c.batch.shape(p.m, min, size, c, disc ? Shape::Ellipse : Shape::RoundBox, disc ? 0 : radius * u);
  };
  const float in = style::kRim * u;
  // The layers go from back to front: the offset shadow, a dark face of full size, a lighter
  // gradient set in by the rim's width, and the gloss. What stays visible of the dark face around
  // the gradient is the rim, so the order can't change.
  face(p.o + Vec2(style::kDrop * u, -style::kDrop * u), p.s, black(style::kShadow * k.a));
  face(p.o, p.s, shade(k, 0.62f));
  // The corner radius shrinks by the inset to keep the rim equally wide round the corners. With a
  // side of 100 and a radius of 0.24, the outer corner is 24, the inset 6 and the inner corner 18.
  p.c.batch.gradient(p.m, p.o + Vec2(in), p.s - Vec2(2 * in), toward(k, white(k.a), 0.25f), shade(k, 0.82f),
                     disc ? Shape::Ellipse : Shape::RoundBox, disc ? 0 : std::max(0.0f, radius * u - in));
  face(p.at(0.2f, 0.58f), Vec2(0.6f, 0.3f) * p.s, white(0.2f * k.a));
}

// A glyph with the style's shadow under it.
void lit(const Pen& q, const std::function<void(const Pen&)>& glyph) {
  const float u = q.unit();
  // The shadow is the same painter run first with a black tint: the tint multiplies each colour,
  // so whites and paints alike turn black. A glyph therefore has to apply the pen's tint to
  // whatever it draws, or its shadow would show in colour, and it must give the same result when
  // run twice.
  glyph(Pen{q.c, q.m, q.o + Vec2(style::kDrop * u, -style::kDrop * u), q.s, black(style::kShadow * q.tint.a)});
  glyph(q);
}

// The glyph area of a badge filling the pen's square.
Pen inner(const Pen& q) {
  // The margin is 0.19 on each side, so a badge of side 100 holds a glyph area from 19 to 81.
  const float m = (1 - style::kInner) * 0.5f;
  return {q.c, q.m, q.at(m, m), q.s * style::kInner, q.tint};
}

// Glyph strokes: a straight one, and an arc of a circle (angles in radians,
// counter-clockwise from +x), both with round ends.
void stroke(const Pen& q, Vec2 a, Vec2 b, Color col = white()) { q.line(a, b, style::kStroke, col); }
void arc(const Pen& q, Vec2 c, float r, float from, float to, Color col = white()) {
  const float th = style::kStroke, u = q.unit();
  if (to - from >= 6.283f) return q.ring(c.x, c.y, r + th * 0.5f, th, col);  // a whole circle has no ends
  const Vec2 cp = q.at(c.x, c.y);
  // The ring's partial fill runs clockwise from 12 o'clock: turn it so it
  // starts at `to` and runs back to `from`.
  const float start = 1.5707963f - to;
  // Turns 12 o'clock, which is at a quarter turn, round to `to`. For the upper half circle from 0
  // to 3.14 the ring is turned a quarter to the left, starts at the left end, and half a turn
  // clockwise brings it to the right end.
  const Affine2 turn = q.m * Affine2::translate(cp.x, cp.y) * Affine2::rotation(-start) * Affine2::translate(-cp.x, -cp.y);
  // `r` is the middle of the stroke, so the ring's outer edge lies half a stroke further out.
  const float outer = (r + th * 0.5f) * u;
  q.c.batch.shape(turn, cp - Vec2(outer), Vec2(2 * outer), mul(col, q.tint), Shape::Ring, th * u, 0,
                  std::clamp((to - from) / 6.2831853f, 0.0f, 1.0f), Fill::Radial);
  // The round ends are discs half a stroke in radius. Their centres scale with the box on each
  // axis while the ring scales with the short side, so the two meet only in a square pen. `from`
  // has to be the smaller angle, since the filled share is clamped at zero.
  for (float a : {from, to}) q.circle(c.x + std::cos(a) * r, c.y + std::sin(a) * r, th * 0.5f, col);
}

// An arc with an arrowhead at its `to` end, pointing on round the circle.
void arcArrow(const Pen& q, Vec2 c, float r, float from, float to, Color col = white()) {
  arc(q, c, r, from, to, col);
  // `along` is the radial direction turned a quarter counter-clockwise, which is the way the arc
  // travels as its angle grows.
  const Vec2 radial(std::cos(to), std::sin(to)), along(-radial.y, radial.x);
  const Vec2 end = c + radial * r;
  // The head is 0.143 to each side of the stroke's middle, wider than the stroke's own 0.055, and
  // its tip reaches 0.2 ahead of the arc's end.
  const float half = style::kStroke * 1.3f;
  q.tri(end + along * (half * 1.4f), end + radial * half, end - radial * half, col);
}

// A crescent: the disc (c, r) less the disc (d, rd), filled tip to tip.
void crescent(const Pen& q, Vec2 c, float r, Vec2 d, float rd, Color col) {
  const Vec2 cd = d - c;
  const float len = std::hypot(cd.x, cd.y);
  // Discs that share a centre or do not overlap have no tips to run between, so the whole first
  // disc is drawn instead.
  if (len <= 0 || len >= r + rd) return q.circle(c.x, c.y, r, col);
  const float th = std::atan2(cd.y, cd.x);
  // `a` is the distance from `c`, along the line to `d`, at which the two circles cross, and `h`
  // is how far the tips lie to either side of that line. For the moon the centres are 0.316 apart,
  // which gives an `a` of about 0.281 and an `h` of about 0.338.
  const float a = (r * r - rd * rd + len * len) / (2 * len);
  const float h = std::sqrt(std::max(r * r - a * a, 0.0f));
  // The angles of one tip as seen from each centre, measured from the line between them. For the
  // moon they are about 50 and 96 degrees, so the outer edge sweeps about 260 degrees and the
  // inner edge about 168.
  const float phi = std::atan2(h, a), beta = std::atan2(h, a - len);
  constexpr int kSteps = 40;
  auto outerAt = [&](float t) {
    const float ang = th + phi + t * (6.2831853f - 2 * phi);
    return Vec2(c.x + std::cos(ang) * r, c.y + std::sin(ang) * r);
  };
  auto innerAt = [&](float t) {
    const float ang = th + beta + t * (6.2831853f - 2 * beta);
    return Vec2(d.x + std::cos(ang) * rd, d.y + std::sin(ang) * rd);
  };
  // Both edges are walked by the same parameter and start and end at the same tips, so each step
  // is a strip between them, split into two triangles. At the tips the strip narrows to a point.
  for (int i = 0; i < kSteps; ++i) {
    const float t0 = static_cast<float>(i) / kSteps, t1 = static_cast<float>(i + 1) / kSteps;
    const Vec2 o0 = outerAt(t0), o1 = outerAt(t1), i0 = innerAt(t0), i1 = innerAt(t1);
    q.tri(o0, o1, i1, col);
    q.tri(o0, i1, i0, col);
    // Smooth edges over the triangles' hard ones (faint: where the short
    // strokes overlap they add up).
    const Color edge{col.r, col.g, col.b, col.a * 0.5f};
    q.line(o0, o1, 0.012f, edge);
    q.line(i0, i1, 0.012f, edge);
  }
}

// A car side on, as a glyph: white body, dark windows and wheel arches.
void carGlyph(const Pen& q) {
  q.round(0.06f, 0.3f, 0.88f, 0.22f, 0.08f, white());
  q.round(0.24f, 0.46f, 0.5f, 0.2f, 0.1f, white());
  q.round(0.31f, 0.5f, 0.17f, 0.11f, 0.04f, style::detail);
  q.round(0.52f, 0.5f, 0.15f, 0.11f, 0.04f, style::detail);
  for (float x : {0.26f, 0.74f}) {
    // The dark disc is 0.03 larger in radius than the white wheel drawn over it, and that margin
    // is what shows as the wheel arch.
    q.circle(x, 0.3f, 0.12f, style::detail);
    q.circle(x, 0.3f, 0.09f, white());
  }
}

using Painter = std::function<void(const Pen&)>;

// Family members drawn from their number.
void avatar(const Pen& p, int n) {
  const Pen q = p.square();
  // The hue moves by 0.07 for each number and wraps inside hsv(), so neighbouring avatars differ
  // in background even where their faces are alike.
  const Color bg = hsv(0.07f * n + 0.55f, 0.55f, 0.85f);
  litFace(q, toward(bg, white(), 0.3f));
  static const Color skins[] = {rgba(0.98f, 0.82f, 0.68f), rgba(0.86f, 0.66f, 0.48f), rgba(0.62f, 0.42f, 0.28f),
                                rgba(0.45f, 0.3f, 0.2f), rgba(0.95f, 0.75f, 0.6f)};
  static const Color hairs[] = {rgba(0.15f, 0.1f, 0.05f), rgba(0.55f, 0.3f, 0.1f), rgba(0.95f, 0.8f, 0.4f),
                                rgba(0.1f, 0.1f, 0.1f), rgba(0.7f, 0.15f, 0.1f)};
  // The numbers come from digits in the name, so they are not negative and the remainders are
  // valid indexes. Avatar 3 takes skin 3 and hair 0. Both repeat every five numbers, so a skin
  // tone keeps the same hair colour; the hues, the long hair and the glasses provide the rest of
  // the variety.
  const Color skin = skins[n % 5], hair = hairs[(n * 3 + 1) % 5];
  const Color shirt = hsv(0.13f * n + 0.05f, 0.7f, 0.8f);
  q.round(0.2f, 0.05f, 0.6f, 0.32f, 0.18f, shirt);
  q.box(0.43f, 0.28f, 0.14f, 0.12f, skin);
  if (n % 2 == 1) q.round(0.26f, 0.4f, 0.48f, 0.28f, 0.14f, hair);  // long hair behind
  // The head covers the middle of the long hair, and the short hair then covers the top of the
  // head, so these are drawn in this order.
  q.circle(0.5f, 0.56f, 0.2f, skin);
  q.round(0.3f, 0.63f, 0.4f, 0.17f, 0.09f, hair);
  q.circle(0.43f, 0.56f, 0.025f, black(0.85f));
  q.circle(0.57f, 0.56f, 0.025f, black(0.85f));
  q.round(0.45f, 0.47f, 0.1f, 0.025f, 0.012f, rgba(0.6f, 0.2f, 0.2f));
  if (n % 3 == 2) q.frame(0.36f, 0.52f, 0.28f, 0.09f, 0.03f, 0.02f, black(0.8f));  // glasses
}

void flag(const Pen& p, int n) {
  static const Color pal[] = {rgba(0.8f, 0.1f, 0.15f), rgba(1, 1, 1),          rgba(0.1f, 0.25f, 0.65f),
                              rgba(0.1f, 0.55f, 0.25f), rgba(1, 0.8f, 0.1f),   rgba(0.05f, 0.05f, 0.05f),
                              rgba(0.95f, 0.5f, 0.1f),  rgba(0.3f, 0.65f, 0.9f)};
  // Flag 6 takes colours 6, 1 and 7, in vertical stripes because 6 is even. It is divisible by 3,
  // so it gets a gold star, and it leaves 1 when divided by 5, so a red disc goes over the star.
  const Color a = pal[n % 8], b = pal[(n + 3) % 8], c = pal[(n * 5 + 1) % 8];
  const bool vertical = n % 2 == 0;
  for (int i = 0; i < 3; ++i) {
    const Color col = i == 0 ? a : i == 1 ? b : c;
    // Stripes are slightly wider than a third so that no seam shows between neighbours. Horizontal
    // ones count down from the top, as y runs up.
    if (vertical) p.box(i / 3.0f, 0, 1 / 3.0f + 0.002f, 1, col);
    else p.box(0, (2 - i) / 3.0f, 1, 1 / 3.0f + 0.002f, col);
  }
  if (n % 3 == 0) p.square().star(0.5f, 0.5f, 0.22f, n % 2 ? rgba(1, 1, 1) : rgba(1, 0.85f, 0.1f));
  if (n % 5 == 1) p.square().circle(0.5f, 0.5f, 0.18f, rgba(0.85f, 0.1f, 0.15f));
  p.frame(0, 0, 1, 1, 0.02f, 0.02f, black(0.25f));
}

void carStats(const Pen& p, int n) {
  // Four bars that grow with the car's number: speed, acceleration,
  // handling, nitro. The labels share one size, the one at which the
  // longest fits its column.
  static const char* labels[] = {"SPEED", "ACCELERATION", "HANDLING", "NITRO"};
  // Labels are centred on labelX, so the widest one runs from 0.04 to 0.56 and stays clear of the
  // bars, which start at 0.6.
  constexpr float labelX = 0.3f, labelW = 0.52f, barX = 0.6f, barW = 0.35f;
  p.round(0, 0, 1, 1, 0.06f, rgba(0.05f, 0.08f, 0.16f, 0.85f));
  float h = 0.11f;
  // The smallest of the fitted heights becomes the common one; a label that fits at 0.11 does not
  // raise it again.
  for (const char* l : labels) h = std::min(h, p.fittedHeight(l, 0.11f, labelW));
  for (int i = 0; i < 4; ++i) {
    const float y = 0.78f - i * 0.23f;
    // Car 1 gets 0.46, 0.41, 0.56 and 0.51: the remainder makes the bars uneven while the number
    // lifts them all. From car 11 on the sum passes 1 and all four bars are full.
    const float v = std::clamp(0.35f + 0.06f * n + 0.05f * ((n + i * 3) % 4), 0.1f, 1.0f);
    p.text(labels[i], labelX, y + 0.05f, h, rgba(0.85f, 0.9f, 1), labelW);
    p.round(barX, y, barW, 0.1f, 0.05f, rgba(1, 1, 1, 0.15f));
    // The hue follows the value, from red for a short bar to green for a full one.
    p.round(barX, y, barW * v, 0.1f, 0.05f, hsv(0.33f * v, 0.8f, 0.95f));
  }
}

void levelFace(const Pen& p, int n) {
  // A small picture of the level: its sky, the sea, a track silhouette.
  const bool night = n % 4 == 3;
  p.box(0, 0, 1, 1, night ? rgba(0.05f, 0.07f, 0.2f) : hsv(0.58f, 0.45f, 0.95f), Shape::Solid);
  p.box(0, 0, 1, 0.3f, night ? rgba(0.05f, 0.15f, 0.3f) : rgba(0.15f, 0.5f, 0.75f));
  // Four to seven pieces share the width, so level 5 has five pieces of 0.2 each.
  const int pieces = 4 + n % 4;
  for (int i = 0; i < pieces; ++i) {
    const float x = i / static_cast<float>(pieces);
    // The sine is taken as an absolute value, which keeps the deck between 0.35 and 0.6, above the
    // sea's edge at 0.3 where the pillars stand. It depends on the numbers alone, so a level looks
    // the same at each draw.
    const float y = 0.35f + 0.25f * std::fabs(std::sin(n * 0.7f + i * 1.3f));
    p.box(x, y, 1.0f / pieces + 0.01f, 0.06f, rgba(0.3f, 0.3f, 0.35f));
    p.box(x + 0.5f / pieces - 0.01f, 0.3f, 0.02f, y - 0.3f, rgba(0.45f, 0.45f, 0.5f));
  }
  if (night) p.square().circle(0.8f, 0.82f, 0.07f, rgba(0.95f, 0.95f, 0.85f));
  else p.square().circle(0.8f, 0.82f, 0.09f, rgba(1, 0.95f, 0.6f));
}

void promo(const Pen& p, int n) {
  // An app icon of another game: a vehicle silhouette on its own colour.
  const Pen q = p.square();
  const Color bg = hsv(0.16f * n + 0.02f, 0.65f, 0.9f), dark = rgba(0.08f, 0.08f, 0.12f, 0.9f);
  // This goes straight to the batch, past the Pen's helpers, so the tint has to be multiplied in
  // by hand.
  q.c.batch.gradient(q.m, q.o, q.s, mul(bg, q.tint), mul(hsv(0.16f * n + 0.02f, 0.8f, 0.55f), q.tint), Shape::RoundBox, 0.2f * q.unit());
  q.round(0.06f, 0.56f, 0.88f, 0.36f, 0.14f, white(0.15f));
  // The silhouettes repeat every six numbers but the hue does not: promos 0 and 6 share the ramp
  // car, with hues of 0.02 and 0.98.
  switch (n % 6) {
    case 0:  // ramp car
      q.tri({0.1f, 0.2f}, {0.55f, 0.2f}, {0.55f, 0.42f}, dark);
      q.round(0.5f, 0.5f, 0.36f, 0.14f, 0.06f, dark);
      q.circle(0.57f, 0.5f, 0.06f, dark);
      q.circle(0.8f, 0.5f, 0.06f, dark);
      break;
    case 1:  // monster truck
      q.round(0.2f, 0.46f, 0.6f, 0.2f, 0.05f, dark);
      q.round(0.4f, 0.62f, 0.28f, 0.14f, 0.04f, dark);
      q.circle(0.3f, 0.32f, 0.15f, dark);
      q.circle(0.7f, 0.32f, 0.15f, dark);
      break;
    case 2:  // motorbike
      q.ring(0.27f, 0.32f, 0.14f, 0.05f, dark);
      q.ring(0.73f, 0.32f, 0.14f, 0.05f, dark);
      q.line({0.27f, 0.32f}, {0.5f, 0.5f}, 0.06f, dark);
      q.line({0.5f, 0.5f}, {0.73f, 0.32f}, 0.06f, dark);
      q.line({0.4f, 0.52f}, {0.62f, 0.56f}, 0.08f, dark);
      q.line({0.66f, 0.6f}, {0.73f, 0.32f}, 0.05f, dark);
      break;
    case 3:  // drifting car, smoke behind
      q.circle(0.18f, 0.34f, 0.1f, white(0.5f));
      q.circle(0.28f, 0.3f, 0.08f, white(0.4f));
      q.round(0.3f, 0.34f, 0.56f, 0.16f, 0.06f, dark);
      q.round(0.42f, 0.46f, 0.3f, 0.12f, 0.05f, dark);
      q.circle(0.42f, 0.32f, 0.07f, dark);
      q.circle(0.74f, 0.32f, 0.07f, dark);
      break;
    case 4:  // parked car with a parking sign
      q.round(0.66f, 0.62f, 0.2f, 0.2f, 0.04f, rgba(0.15f, 0.35f, 0.9f));
      q.text("P", 0.76f, 0.72f, 0.16f, white());
      q.round(0.12f, 0.3f, 0.5f, 0.16f, 0.06f, dark);
      q.round(0.22f, 0.44f, 0.28f, 0.12f, 0.05f, dark);
      q.circle(0.24f, 0.28f, 0.07f, dark);
      q.circle(0.5f, 0.28f, 0.07f, dark);
      break;
    default:  // formula car
      q.round(0.12f, 0.34f, 0.76f, 0.08f, 0.04f, dark);
      q.round(0.4f, 0.4f, 0.22f, 0.08f, 0.04f, dark);
      q.box(0.78f, 0.34f, 0.06f, 0.2f, dark);
      q.box(0.72f, 0.5f, 0.16f, 0.05f, dark);
      q.circle(0.24f, 0.34f, 0.09f, dark);
      q.circle(0.68f, 0.34f, 0.09f, dark);
      break;
  }
}

// Car number n's picture drawn from its model, at the cell's 2:1 shape and
// centred in the box; false where there are no such pictures (no GL, or
// they did not load) and the caller paints one.
bool carPicture(const Pen& p, int n) {
  // Numbers outside the catalogue are turned away here, before a cell is looked up for them.
  if (n < 1 || n > content::kPlayerCarCount || !p.c.batch.picturesReady()) return false;
  const float aspect = static_cast<float>(CarPictures::kCellW) / CarPictures::kCellH;
  // The picture takes the full height in a box wider than the cell and the full width otherwise. A
  // 300 by 100 box gets a 200 by 100 picture with 50 left free on each side.
  const Vec2 size = p.s.x / p.s.y > aspect ? Vec2(p.s.y * aspect, p.s.y) : Vec2(p.s.x, p.s.x / aspect);
  const Vec2 lo = p.o + (p.s - size) * 0.5f;
  p.c.batch.picture(p.m, lo, lo + size, CarPictures::cell(n), p.tint);
  return true;
}

// The catalogue's car whose factory paint is nearest `body`: the icons that
// show "a car" in a colour show that car.
int carInPaint(Color body) {
  int best = 1;
  float nearest = 1e9f;
  for (int n = 1; n <= content::kPlayerCarCount; ++n) {
    const Color c = content::playerCar(n).factoryColor;
    // The squared distance between the colours is enough for comparing, so no root is taken, and
    // alpha is ignored. On a tie the lower car number stays.
    const float d = (c.r - body.r) * (c.r - body.r) + (c.g - body.g) * (c.g - body.g) + (c.b - body.b) * (c.b - body.b);
    if (d < nearest) {
      nearest = d;
      best = n;
    }
  }
  return best;
}

void carIcon(const Pen& p, int n) {
  // Car number n of the catalogue in its own factory paint (so a car's
  // picture and its name agree wherever both are shown); where there is no
  // picture of its model, a painted side view.
  if (carPicture(p, n)) return;
  const Pen q = p.square();
  // A number outside the catalogue has no factory paint, so its body colour comes from a hue that
  // moves by a tenth for each number.
  const Color body = n >= 1 && n <= content::kPlayerCarCount ? content::playerCar(n).factoryColor
                                                             : hsv(0.1f * (n - 1), 0.75f, 0.92f);
  // The corner radius scales with the icon, but the final 4 is passed as it is and does not grow
  // with the box.
  q.c.batch.shape(q.m, q.at(0.04f, 0.16f), Vec2(0.92f, 0.14f) * q.s, black(0.3f * q.tint.a), Shape::SoftShadow, 0.05f * q.unit(), 4);
  q.round(0.06f, 0.3f, 0.88f, 0.22f, 0.08f, body);
  q.round(0.24f, 0.46f, 0.5f, 0.2f, 0.1f, body);
  q.round(0.3f, 0.5f, 0.18f, 0.12f, 0.04f, rgba(0.7f, 0.85f, 1));
  q.round(0.52f, 0.5f, 0.16f, 0.12f, 0.04f, rgba(0.7f, 0.85f, 1));
  for (float x : {0.26f, 0.74f}) {
    q.circle(x, 0.3f, 0.1f, rgba(0.1f, 0.1f, 0.12f));
    q.circle(x, 0.3f, 0.045f, rgba(0.75f, 0.75f, 0.8f));
  }
  q.text(std::to_string(n), 0.5f, 0.4f, 0.12f, white(0.9f));
}

std::map<std::string, Painter, std::less<>> buildTable() {
  // The transparent comparator lets lookups take other string types without first building a
  // std::string.
  std::map<std::string, Painter, std::less<>> t;
  // A brighter gold than the badges' style::gold. The logo, the app icon and the level highlight
  // use this one.
  const Color gold = rgba(1, 0.8f, 0.15f);

  // Backgrounds and panels (they fill the whole box).
  // Backgrounds take the image colour as their base colour and shade it,
  // so a dark panel colour still gives a lit, deliberate backdrop.
  t["loading_bg"] = [=](const Pen& p) {
    const Color base = p.tint;
    // A second pen on the same box with a white tint: the streaks and stars keep their own colours
    // where a dark panel colour would blacken them, and still fade with its alpha.
    const Pen w{p.c, p.m, p.o, p.s, white(base.a)};
    p.c.batch.gradient(p.m, p.o, p.s, toward(shade(base, 2.6f), rgba(0.25f, 0.45f, 0.9f), 0.35f), shade(base, 0.55f));
    // The streaks slant across 0.4 of the width. The first starts at -0.3 and the last ends at
    // 1.22, so they reach past both sides and leave no bare corner.
    for (int i = 0; i < 9; ++i) w.line({i * 0.14f - 0.3f, 0}, {i * 0.14f + 0.1f, 1}, 0.03f, white(0.04f));
    w.box(0.1f, -0.3f, 0.8f, 0.7f, rgba(0.35f, 0.6f, 1, 0.16f), Shape::Glow);
    // The stars are scattered by taking the fractions of multiples of i, so they stay put from
    // frame to frame. They are placed in the centred square, and x runs from -0.39 to 1.39 of it,
    // which is the full width of a 16:9 box.
    for (int i = 0; i < 40; ++i)
      w.square().circle(std::fmod(i * 0.618f, 1.0f) * 1.78f - 0.39f, 0.45f + std::fmod(i * 0.377f, 0.55f), 0.003f + 0.002f * (i % 3),
                        white(0.35f));
  };
  t["menu_bg"] = [=](const Pen& p) {
    const Color base = p.tint;
    const Pen w{p.c, p.m, p.o, p.s, white(base.a)};
    const Color top = toward(shade(base, 1.6f), rgba(0.2f, 0.45f, 0.95f), 0.5f);
    // The sky ends in this colour and the sea below starts from a mix of it, so the two gradients
    // belong together where they meet at 0.22 of the height.
    const Color horizon = toward(top, rgba(0.95f, 0.85f, 0.7f), 0.6f);
    p.c.batch.gradient(p.m, p.o + Vec2(0, p.s.y * 0.22f), Vec2(p.s.x, p.s.y * 0.78f), top, horizon);
    w.square().circle(0.82f, 0.68f, 0.11f, rgba(1, 0.95f, 0.75f, 0.9f));
    w.box(0.6f, 0.4f, 0.45f, 0.55f, rgba(1, 0.9f, 0.6f, 0.15f), Shape::Glow);
    p.c.batch.gradient(p.m, p.o, Vec2(p.s.x, p.s.y * 0.22f), toward(horizon, rgba(0.1f, 0.4f, 0.7f), 0.6f), shade(base, 0.8f));
    for (int i = 0; i < 7; ++i) {
      // The deck pieces lie between 0.3 and 0.42, so their pillars, which stand on the sea's edge
      // at 0.22, have a positive height.
      const float x = i / 7.0f, y = 0.3f + 0.12f * std::fabs(std::sin(i * 1.7f));
      w.box(x, y, 1 / 7.0f + 0.003f, 0.035f, shade(base, 0.7f));
      w.box(x + 0.06f, 0.22f, 0.012f, y - 0.22f, shade(base, 0.9f));
    }
  };
  // draw() answers this name, and bar, circle and ring, before it looks in the table, so that
  // partial fills work; the entries here are what makes known() and names() include them. The
  // corner share of 0.22 is written in both places and has to be changed in both.
  t["rounded"] = [](const Pen& p) { p.box(0, 0, 1, 1, white(), Shape::RoundBox, 0.22f); };
  t["panel"] = [](const Pen& p) {
    // The drop of 8 and the 14 are in the box's own units, not shares, so the shadow does not grow
    // with the panel.
    p.c.batch.shape(p.m, p.o + Vec2(0, -8), p.s, black(0.35f * p.tint.a), Shape::SoftShadow, 0.06f * p.unit(), 14);
    p.c.batch.gradient(p.m, p.o, p.s, mul(rgba(0.16f, 0.22f, 0.36f, 0.97f), p.tint), mul(rgba(0.08f, 0.11f, 0.2f, 0.97f), p.tint),
                       Shape::RoundBox, 0.06f * p.unit());
    p.frame(0, 0, 1, 1, 0.06f, 0.012f, rgba(1, 1, 1, 0.25f));
  };
  t["popup"] = [](const Pen& p) {
    p.c.batch.shape(p.m, p.o + Vec2(0, -10), p.s, black(0.4f * p.tint.a), Shape::SoftShadow, 0.05f * p.unit(), 18);
    p.round(0, 0, 1, 1, 0.05f, rgba(0.96f, 0.97f, 1));
    p.round(0, 0.82f, 1, 0.18f, 0.05f, rgba(1, 0.6f, 0.1f));
    // Covers the header's lower rounded corners, so it ends in a straight edge while its upper
    // corners follow the popup's.
    p.box(0, 0.82f, 1, 0.05f, rgba(1, 0.6f, 0.1f));
  };
  t["circle"] = [](const Pen& p) { p.square().circle(0.5f, 0.5f, 0.5f, white()); };
  t["ring"] = [](const Pen& p) { p.square().ring(0.5f, 0.5f, 0.5f, 0.12f, white()); };
  t["bar"] = [](const Pen& p) { p.box(0, 0, 1, 1, white(), Shape::RoundBox, 0.5f); };
  // Fades from clear to the image's colour at full strength.
  t["gradient"] = [](const Pen& p) { p.c.batch.gradient(p.m, p.o, p.s, mul(white(0), p.tint), p.tint); };
  t["vignette"] = [](const Pen& p) {
    p.box(-0.2f, -0.2f, 1.4f, 1.4f, black(0.0f));
    p.c.batch.shape(p.m, p.o, p.s, mul(black(0.55f), p.tint), Shape::RoundFrame, 0.2f * p.unit(), 0.12f * p.unit());
  };
  t["glow"] = [](const Pen& p) { p.box(0, 0, 1, 1, white(), Shape::Glow); };
  t["shadow"] = [](const Pen& p) { p.box(0, 0, 1, 1, black(0.5f), Shape::SoftShadow, 0.1f, 0.1f); };
  t["speed_lines"] = [](const Pen& p) {
    // Streaks from the centre outward, thin and faint near the middle.
    for (int i = 0; i < 48; ++i) {
      // 48 steps of 0.1309 make one full turn, and the sine shifts each streak a little so they
      // look uneven yet are the same at each draw.
      const float a = i * 0.1309f + 0.05f * std::sin(i * 12.9898f);
      const float r0 = 0.32f + 0.08f * std::fabs(std::sin(i * 7.13f));
      const Vec2 d(std::cos(a) * 0.5f, std::sin(a) * 0.5f);
      // Streaks start 0.32 to 0.4 from the centre and end at 0.8, which is past the corners at
      // 0.707, so they run off the picture on all sides.
      p.line({0.5f + d.x * r0 * 2, 0.5f + d.y * r0 * 2}, {0.5f + d.x * 1.6f, 0.5f + d.y * 1.6f}, 0.004f, white(0.28f));
    }
  };

  // The car in its paint, for the logo, the app icon and the revive picture
  // (brand art, not icons): the catalogue's car in that paint, drawn from
  // its model where the pictures are loaded.
  auto carShape = [](const Pen& q, Color body) {
    // With pictures loaded, `body` only chooses which car is shown; the painted fallback below
    // uses exactly that colour.
    if (carPicture(q, carInPaint(body))) return;
    q.round(0.06f, 0.3f, 0.88f, 0.22f, 0.08f, body);
    q.round(0.24f, 0.46f, 0.5f, 0.2f, 0.1f, body);
    q.round(0.3f, 0.5f, 0.18f, 0.12f, 0.04f, rgba(0.7f, 0.85f, 1));
    q.round(0.52f, 0.5f, 0.16f, 0.12f, 0.04f, rgba(0.7f, 0.85f, 1));
    q.circle(0.26f, 0.3f, 0.1f, rgba(0.1f, 0.1f, 0.12f));
    q.circle(0.74f, 0.3f, 0.1f, rgba(0.1f, 0.1f, 0.12f));
    q.circle(0.26f, 0.3f, 0.045f, rgba(0.75f, 0.75f, 0.8f));
    q.circle(0.74f, 0.3f, 0.045f, rgba(0.75f, 0.75f, 0.8f));
  };
  // Icons, in the centred square. `glyph` icons are white glyphs (they
  // stand on a badge or a tile the screen gives them); `badged` ones bring
  // their own badge of the palette with the white glyph on it.
  using style::detail;
  // The reference to the table is used only while the table is being built. The painter stored in
  // it keeps its own copy of `body`, because it runs long after this function has returned.
  auto glyph = [&t](const char* name, Painter body) {
    t[name] = [body](const Pen& p) { lit(p.square(), body); };
  };
  auto badged = [&t](const char* name, Color base, Painter body) {
    t[name] = [base, body](const Pen& p) {
      const Pen q = p.square();
      // The face is drawn in the full square and the glyph, with its shadow, in the inner 62
      // percent on top of it.
      litFace(q, base);
      lit(inner(q), body);
    };
  };
  auto starGlyph = [](const Pen& q) { q.star(0.5f, 0.47f, 0.5f, white()); };
  badged("coin", style::gold, starGlyph);
  badged("cash", style::green, [](const Pen& q) { q.text("$", 0.5f, 0.5f, 0.9f, white()); });
  badged("star", style::gold, starGlyph);
  badged("star_empty", style::grey, [](const Pen& q) { q.star(0.5f, 0.47f, 0.5f, detail); });
  badged("ad", style::gold, [](const Pen& q) { q.text("AD", 0.5f, 0.5f, 0.62f, white(), 1); });
  badged("gift", style::red, [](const Pen& q) {
    q.round(0.1f, 0.04f, 0.8f, 0.56f, 0.06f, white());
    q.round(0.02f, 0.54f, 0.96f, 0.2f, 0.06f, white());
    q.box(0.44f, 0.04f, 0.12f, 0.7f, detail);
    arc(q, {0.34f, 0.86f}, 0.12f, -0.6f, 3.6f);
    // The mirror image of the loop before it: mirroring turns an angle into 3.14 minus that angle,
    // so -0.6 to 3.6 becomes -0.46 to 3.74.
    arc(q, {0.66f, 0.86f}, 0.12f, -0.46f, 3.74f);
  });
  badged("heart", style::red, [](const Pen& q) {
    q.circle(0.3f, 0.62f, 0.24f, white());
    q.circle(0.7f, 0.62f, 0.24f, white());
    // The upper corners sit on the rims of the two discs, 0.239 from their centres against a
    // radius of 0.24, so the straight sides leave the curves without a step.
    q.tri({0.075f, 0.54f}, {0.925f, 0.54f}, {0.5f, 0.06f}, white());
  });
  badged("nitro", style::blue, [](const Pen& q) {
    q.round(0.24f, 0.0f, 0.52f, 0.82f, 0.24f, white());
    q.round(0.4f, 0.8f, 0.2f, 0.18f, 0.04f, white());
    // The width limit of 0.44 keeps the label inside the bottle, which is 0.52 wide.
    q.text("N2O", 0.5f, 0.4f, 0.22f, style::blue, 0.44f);
  });
  badged("fire", style::orange, [](const Pen& q) {
    q.circle(0.5f, 0.34f, 0.32f, white());
    q.tri({0.2f, 0.4f}, {0.8f, 0.4f}, {0.5f, 1.0f}, white());
    q.circle(0.5f, 0.28f, 0.15f, detail);
  });
  badged("handbrake", style::orange, [](const Pen& q) {
    arc(q, {0.5f, 0.5f}, 0.42f, 0, 6.2831853f);
    q.text("P", 0.5f, 0.5f, 0.56f, white());
  });
  badged("rim", style::grey, [](const Pen& q) {
    arc(q, {0.5f, 0.5f}, 0.42f, 0, 6.2831853f);
    for (int i = 0; i < 5; ++i) {
      // Starts straight up and adds a fifth of a turn for each spoke. The spokes end at 0.4,
      // inside the ring's stroke around 0.42, so their round ends don't show.
      const float a = 1.5707963f + i * 1.2566371f;
      stroke(q, {0.5f, 0.5f}, {0.5f + std::cos(a) * 0.4f, 0.5f + std::sin(a) * 0.4f});
    }
    q.circle(0.5f, 0.5f, 0.12f, white());
  });
  badged("camo", style::olive, [](const Pen& q) {
    q.circle(0.3f, 0.66f, 0.22f, rgba(0.58f, 0.5f, 0.3f));
    q.circle(0.68f, 0.34f, 0.26f, rgba(0.18f, 0.22f, 0.13f));
    q.circle(0.24f, 0.24f, 0.14f, rgba(0.78f, 0.72f, 0.52f));
  });
  badged("vinyl", style::blue, [](const Pen& q) {
    q.line({0.0f, 0.2f}, {0.8f, 1.0f}, style::kStroke * 1.6f, white());
    stroke(q, {0.22f, 0.0f}, {1.0f, 0.78f});
  });
  // Day and night (glyphs: the choice's tile is their badge, and a house
  // ad's sky tints the sun).
  glyph("sun", [](const Pen& q) {
    for (int i = 0; i < 8; ++i) {
      const float a = i * 0.785398f;
      // The rays start at 0.38; with their round ends of 0.055 they leave a gap of 0.065 around
      // the disc of radius 0.26.
      stroke(q, {0.5f + std::cos(a) * 0.38f, 0.5f + std::sin(a) * 0.38f}, {0.5f + std::cos(a) * 0.5f, 0.5f + std::sin(a) * 0.5f});
    }
    q.circle(0.5f, 0.5f, 0.26f, white());
  });
  glyph("moon", [](const Pen& q) {
    // The stars sit in the crescent's bite.
    crescent(q, {0.44f, 0.48f}, 0.44f, {0.7f, 0.66f}, 0.34f, white());
    q.star(0.7f, 0.7f, 0.11f, white());
    q.star(0.9f, 0.5f, 0.07f, white());
  });
  // The pedals are tall and wide rounded badges, their grips white.
  t["pedal_gas"] = [](const Pen& p) {
    // The face is a tall box inside the square, so its corner radius is a share of its width: 0.24
    // of 0.52, or about 0.125 of the icon.
    const Pen q = p.square(), face{q.c, q.m, q.at(0.24f, 0.02f), Vec2(0.52f, 0.94f) * q.s, q.tint};
    litFace(face, style::green, 0.24f);
    // The grips are drawn in the whole square, not in the face's narrower box, so their line
    // weight and shadow match those of the other icons.
    lit(q, [](const Pen& g) {
      for (int i = 0; i < 4; ++i) stroke(g, {0.4f, 0.2f + i * 0.17f}, {0.6f, 0.2f + i * 0.17f});
    });
  };
  t["pedal_brake"] = [](const Pen& p) {
    const Pen q = p.square(), face{q.c, q.m, q.at(0.08f, 0.2f), Vec2(0.84f, 0.6f) * q.s, q.tint};
    litFace(face, style::red, 0.24f);
    lit(q, [](const Pen& g) {
      for (int i = 0; i < 4; ++i) stroke(g, {0.29f + i * 0.14f, 0.38f}, {0.29f + i * 0.14f, 0.62f});
    });
  };

  auto lockGlyph = [](const Pen& q) {
    arc(q, {0.5f, 0.58f}, 0.2f, 0, 3.1415927f);
    // The legs start at x = 0.3 and 0.7, where the half circle of radius 0.2 around 0.5 ends, and
    // run down into the body, which is drawn over their lower ends.
    stroke(q, {0.3f, 0.58f}, {0.3f, 0.48f});
    stroke(q, {0.7f, 0.58f}, {0.7f, 0.48f});
    q.round(0.18f, 0.08f, 0.64f, 0.46f, 0.1f, white());
    q.circle(0.5f, 0.35f, 0.07f, detail);
    q.box(0.47f, 0.18f, 0.06f, 0.16f, detail);
  };
  auto playGlyph = [](const Pen& q) { q.arrow(0.3f, 0.18f, 0.5f, 0.64f, white()); };
  glyph("lock", lockGlyph);
  glyph("unlock", [](const Pen& q) {
    // The arc stops short at 0.3 and only its left end gets a leg, so the shackle hangs open on
    // the right.
    arc(q, {0.66f, 0.66f}, 0.2f, 0.3f, 3.1415927f);
    stroke(q, {0.46f, 0.66f}, {0.46f, 0.5f});
    q.round(0.12f, 0.08f, 0.64f, 0.46f, 0.1f, white());
    q.circle(0.44f, 0.35f, 0.07f, detail);
  });
  glyph("play", playGlyph);
  glyph("pause", [](const Pen& q) {
    q.round(0.24f, 0.18f, 0.18f, 0.64f, 0.06f, white());
    q.round(0.58f, 0.18f, 0.18f, 0.64f, 0.06f, white());
  });
  glyph("home", [](const Pen& q) {
    stroke(q, {0.1f, 0.5f}, {0.5f, 0.88f});
    stroke(q, {0.5f, 0.88f}, {0.9f, 0.5f});
    q.round(0.22f, 0.1f, 0.56f, 0.5f, 0.06f, white());
    q.round(0.42f, 0.1f, 0.16f, 0.24f, 0.03f, detail);
  });
  // The arc covers 5 of the circle's 6.28 radians, which leaves a gap of about 74 degrees for the
  // arrowhead to point into.
  glyph("restart", [](const Pen& q) { arcArrow(q, {0.5f, 0.48f}, 0.32f, -3.9f, 1.1f); });
  glyph("next", [](const Pen& q) {
    q.arrow(0.12f, 0.2f, 0.42f, 0.6f, white());
    q.arrow(0.46f, 0.2f, 0.42f, 0.6f, white());
  });
  glyph("skip", [](const Pen& q) {
    q.arrow(0.14f, 0.2f, 0.5f, 0.6f, white());
    stroke(q, {0.76f, 0.26f}, {0.76f, 0.74f});
  });
  glyph("back", [](const Pen& q) {
    q.arrow(0.1f, 0.24f, 0.38f, 0.52f, white(), true);
    stroke(q, {0.42f, 0.5f}, {0.86f, 0.5f});
  });
  glyph("close", [](const Pen& q) {
    stroke(q, {0.24f, 0.24f}, {0.76f, 0.76f});
    stroke(q, {0.24f, 0.76f}, {0.76f, 0.24f});
  });
  glyph("check", [](const Pen& q) {
    stroke(q, {0.18f, 0.5f}, {0.42f, 0.26f});
    stroke(q, {0.42f, 0.26f}, {0.84f, 0.74f});
  });
  glyph("plus", [](const Pen& q) {
    stroke(q, {0.2f, 0.5f}, {0.8f, 0.5f});
    stroke(q, {0.5f, 0.2f}, {0.5f, 0.8f});
  });
  glyph("minus", [](const Pen& q) { stroke(q, {0.2f, 0.5f}, {0.8f, 0.5f}); });
  glyph("settings", [](const Pen& q) {
    for (int i = 0; i < 8; ++i) {
      const float a = i * 0.785398f;
      q.line({0.5f + std::cos(a) * 0.24f, 0.5f + std::sin(a) * 0.24f}, {0.5f + std::cos(a) * 0.4f, 0.5f + std::sin(a) * 0.4f},
             0.15f, white());
    }
    // The disc goes over the inner ends of the teeth, which start at 0.24 inside its radius of
    // 0.3, and joins them into one gear.
    q.circle(0.5f, 0.5f, 0.3f, white());
    q.circle(0.5f, 0.5f, 0.12f, detail);
  });
  auto speaker = [](const Pen& q) {
    q.round(0.08f, 0.37f, 0.2f, 0.26f, 0.04f, white());
    // The cone has four corners, so it is drawn as two triangles that share the edge from (0.24,
    // 0.37) to (0.48, 0.84).
    q.tri({0.24f, 0.37f}, {0.24f, 0.63f}, {0.48f, 0.84f}, white());
    q.tri({0.24f, 0.37f}, {0.48f, 0.84f}, {0.48f, 0.16f}, white());
  };
  glyph("sound_on", [=](const Pen& q) {
    speaker(q);
    arc(q, {0.46f, 0.5f}, 0.18f, -0.75f, 0.75f);
    arc(q, {0.46f, 0.5f}, 0.36f, -0.75f, 0.75f);
  });
  glyph("sound_off", [=](const Pen& q) {
    speaker(q);
    stroke(q, {0.62f, 0.36f}, {0.88f, 0.64f});
    stroke(q, {0.62f, 0.64f}, {0.88f, 0.36f});
  });
  glyph("music", [](const Pen& q) {
    q.circle(0.3f, 0.24f, 0.13f, white());
    q.circle(0.72f, 0.32f, 0.13f, white());
    stroke(q, {0.4f, 0.26f}, {0.4f, 0.84f});
    stroke(q, {0.82f, 0.34f}, {0.82f, 0.9f});
    stroke(q, {0.4f, 0.84f}, {0.82f, 0.9f});
  });
  glyph("video", [](const Pen& q) {
    q.round(0.06f, 0.24f, 0.62f, 0.52f, 0.1f, white());
    q.tri({0.64f, 0.5f}, {0.94f, 0.26f}, {0.94f, 0.74f}, white());
    q.arrow(0.28f, 0.37f, 0.2f, 0.26f, detail);
  });
  glyph("share", [](const Pen& q) {
    stroke(q, {0.26f, 0.5f}, {0.74f, 0.78f});
    stroke(q, {0.26f, 0.5f}, {0.74f, 0.22f});
    for (Vec2 c : {Vec2(0.74f, 0.78f), Vec2(0.26f, 0.5f), Vec2(0.74f, 0.22f)}) q.circle(c.x, c.y, 0.14f, white());
  });
  glyph("rate", starGlyph);
  glyph("info", [](const Pen& q) {
    arc(q, {0.5f, 0.5f}, 0.42f, 0, 6.2831853f);
    q.circle(0.5f, 0.7f, 0.075f, white());
    stroke(q, {0.5f, 0.28f}, {0.5f, 0.52f});
  });
  glyph("privacy", [](const Pen& q) {
    q.round(0.2f, 0.38f, 0.6f, 0.52f, 0.1f, white());
    q.tri({0.2f, 0.44f}, {0.8f, 0.44f}, {0.5f, 0.06f}, white());
    q.line({0.36f, 0.52f}, {0.47f, 0.4f}, 0.08f, detail);
    q.line({0.47f, 0.4f}, {0.66f, 0.66f}, 0.08f, detail);
  });
  glyph("shop", [](const Pen& q) {
    q.round(0.15f, 0.08f, 0.7f, 0.56f, 0.08f, white());
    arc(q, {0.5f, 0.64f}, 0.17f, 0, 3.1415927f);
  });
  glyph("exit", [](const Pen& q) {
    stroke(q, {0.56f, 0.86f}, {0.16f, 0.86f});
    stroke(q, {0.16f, 0.86f}, {0.16f, 0.14f});
    stroke(q, {0.16f, 0.14f}, {0.56f, 0.14f});
    stroke(q, {0.38f, 0.5f}, {0.74f, 0.5f});
    q.arrow(0.66f, 0.3f, 0.3f, 0.4f, white());
  });
  glyph("camera", [](const Pen& q) {
    q.round(0.06f, 0.18f, 0.88f, 0.58f, 0.1f, white());
    q.round(0.32f, 0.7f, 0.32f, 0.14f, 0.05f, white());
    q.circle(0.5f, 0.47f, 0.2f, detail);
    q.circle(0.5f, 0.47f, 0.12f, white());
  });
  glyph("profile", [](const Pen& q) {
    q.circle(0.5f, 0.68f, 0.2f, white());
    q.round(0.16f, 0.08f, 0.68f, 0.38f, 0.19f, white());
  });
  glyph("paint", [](const Pen& q) {
    // A painter's palette: white, with its thumb hole and four paints.
    q.circle(0.5f, 0.5f, 0.46f, white());
    q.circle(0.66f, 0.3f, 0.09f, detail);
    const Color paints[] = {style::red, style::blue, style::green, style::gold};
    for (int i = 0; i < 4; ++i) {
      // The four paints run from about 69 to 223 degrees, which keeps them clear of the thumb hole
      // at the lower right.
      const float a = 1.2f + i * 0.9f;
      q.circle(0.5f + std::cos(a) * 0.27f, 0.5f + std::sin(a) * 0.27f, 0.1f, paints[i]);
    }
  });
  glyph("flag_finish", [](const Pen& q) {
    stroke(q, {0.17f, 0.08f}, {0.17f, 0.92f});
    q.round(0.22f, 0.46f, 0.7f, 0.44f, 0.04f, white());
    // Five columns of 0.14 and four rows of 0.11 cover the 0.7 by 0.44 cloth exactly. Only squares
    // whose column and row add up to an odd number are darkened; the others show the white below.
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 5; ++x)
        if ((x + y) & 1) q.box(0.22f + x * 0.14f, 0.46f + y * 0.11f, 0.14f, 0.11f, detail);
  });
  glyph("controls_buttons", [](const Pen& q) {
    q.arrow(0.04f, 0.28f, 0.32f, 0.44f, white(), true);
    q.arrow(0.64f, 0.28f, 0.32f, 0.44f, white());
  });
  auto wheelGlyph = [](const Pen& q) {
    arc(q, {0.5f, 0.5f}, 0.4f, 0, 6.2831853f);
    stroke(q, {0.12f, 0.52f}, {0.88f, 0.52f});
    stroke(q, {0.5f, 0.5f}, {0.5f, 0.12f});
    q.circle(0.5f, 0.5f, 0.13f, white());
  };
  glyph("controls_wheel", wheelGlyph);
  glyph("arrow_right", [](const Pen& q) { q.arrow(0.26f, 0.15f, 0.54f, 0.7f, white()); });
  glyph("arrow_left", [](const Pen& q) { q.arrow(0.2f, 0.15f, 0.54f, 0.7f, white(), true); });
  glyph("arrow_up", [](const Pen& q) { q.tri({0.15f, 0.25f}, {0.85f, 0.25f}, {0.5f, 0.82f}, white()); });
  glyph("arrow_down", [](const Pen& q) { q.tri({0.15f, 0.75f}, {0.5f, 0.18f}, {0.85f, 0.75f}, white()); });
  glyph("wheel", wheelGlyph);
  glyph("steering_wheel", wheelGlyph);
  auto phone = [](const Pen& q, float angle, Vec2 at, Vec2 size) {
    const Vec2 c = q.at(0.5f, 0.5f);
    // Turns about the middle of the icon, so the phone leans without leaving its place. Both boxes
    // use this one transform and stay aligned.
    const Affine2 r = q.m * Affine2::translate(c.x, c.y) * Affine2::rotation(angle) * Affine2::translate(-c.x, -c.y);
    const float u = q.unit(), in = 0.05f;
    // These calls bypass the pen, so the tint must be multiplied in here; without it lit() would
    // draw the shadow pass as a second white phone.
    q.c.batch.shape(r, q.at(at.x, at.y), size * q.s, mul(white(), q.tint), Shape::RoundBox, 0.08f * u);
    q.c.batch.shape(r, q.at(at.x + in, at.y + in), (size - Vec2(2 * in)) * q.s, mul(detail, q.tint), Shape::RoundBox, 0.04f * u);
  };
  glyph("controls_tilt", [=](const Pen& q) { phone(q, 0.35f, {0.08f, 0.3f}, {0.84f, 0.4f}); });
  glyph("tilt_phone", [=](const Pen& q) {
    phone(q, -0.3f, {0.32f, 0.12f}, {0.36f, 0.76f});
    q.arrow(0.0f, 0.4f, 0.16f, 0.2f, white(), true);
    q.arrow(0.84f, 0.4f, 0.16f, 0.2f, white());
  });
  for (const char* part : {"spoiler", "exhaust", "plate", "decal", "tint"}) {
    // A std::string, so that the comparisons in the painter go by content and not by pointer, and
    // captured by value because the painter outlives the loop.
    const std::string n = part;
    glyph(part, [n](const Pen& q) {
      if (n == "spoiler") {
        q.round(0.06f, 0.6f, 0.88f, 0.16f, 0.06f, white());
        stroke(q, {0.28f, 0.3f}, {0.28f, 0.62f});
        stroke(q, {0.72f, 0.3f}, {0.72f, 0.62f});
        q.round(0.06f, 0.2f, 0.88f, 0.12f, 0.06f, white());
      } else if (n == "exhaust") {
        q.round(0.06f, 0.38f, 0.58f, 0.24f, 0.1f, white());
        q.circle(0.7f, 0.5f, 0.2f, white());
        q.circle(0.7f, 0.5f, 0.11f, detail);
      } else if (n == "plate") {
        q.round(0.04f, 0.28f, 0.92f, 0.44f, 0.08f, white());
        q.round(0.1f, 0.34f, 0.14f, 0.32f, 0.04f, detail);
        q.text("SKY", 0.58f, 0.5f, 0.24f, detail, 0.6f);
      } else if (n == "decal") {
        q.star(0.5f, 0.47f, 0.48f, white());
        q.star(0.5f, 0.47f, 0.2f, detail);
      } else {
        // Window tint: a windscreen half dark.
        q.round(0.08f, 0.2f, 0.84f, 0.6f, 0.12f, white());
        q.round(0.16f, 0.28f, 0.68f, 0.44f, 0.08f, detail);
        stroke(q, {0.3f, 0.36f}, {0.46f, 0.64f});
      }
    });
  }
  glyph("mode_free", [](const Pen& q) {
    arc(q, {0.5f, 0.5f}, 0.42f, 0, 6.2831853f);
    q.tri({0.5f, 0.84f}, {0.38f, 0.5f}, {0.62f, 0.5f}, white());
    q.tri({0.5f, 0.16f}, {0.38f, 0.5f}, {0.62f, 0.5f}, detail);
  });
  glyph("mode_classic", starGlyph);
  auto stopwatch = [](const Pen& q) {
    arc(q, {0.5f, 0.44f}, 0.36f, 0, 6.2831853f);
    q.round(0.42f, 0.82f, 0.16f, 0.12f, 0.04f, white());
    stroke(q, {0.5f, 0.44f}, {0.5f, 0.66f});
    stroke(q, {0.5f, 0.44f}, {0.64f, 0.36f});
  };
  glyph("mode_timer", stopwatch);
  glyph("timer", stopwatch);
  glyph("clock", stopwatch);
  glyph("mode_race", [](const Pen& q) { q.text("VS", 0.5f, 0.5f, 0.5f, white()); });
  glyph("car", carGlyph);
  glyph("garage", [](const Pen& q) {
    stroke(q, {0.08f, 0.62f}, {0.5f, 0.9f});
    stroke(q, {0.5f, 0.9f}, {0.92f, 0.62f});
    q.round(0.14f, 0.06f, 0.72f, 0.6f, 0.06f, white());
    q.round(0.24f, 0.06f, 0.52f, 0.42f, 0.03f, detail);
    for (int i = 0; i < 3; ++i) q.box(0.24f, 0.16f + i * 0.1f, 0.52f, 0.035f, white(0.8f));
  });
  glyph("trophy", [](const Pen& q) {
    q.round(0.26f, 0.44f, 0.48f, 0.48f, 0.22f, white());
    // Squares off the upper part of the rounded body, so only the bottom of the cup is curved.
    q.box(0.26f, 0.7f, 0.48f, 0.22f, white());
    arc(q, {0.24f, 0.68f}, 0.12f, 1.57f, 4.4f);
    arc(q, {0.76f, 0.68f}, 0.12f, -1.26f, 1.57f);
    stroke(q, {0.5f, 0.46f}, {0.5f, 0.24f});
    q.round(0.26f, 0.08f, 0.48f, 0.16f, 0.05f, white());
    q.star(0.5f, 0.68f, 0.12f, detail);
  });
  glyph("respawn", [](const Pen& q) {
    // Round and back to the last checkpoint.
    arcArrow(q, {0.5f, 0.5f}, 0.32f, -3.9f, 1.1f);
    q.circle(0.5f, 0.5f, 0.1f, white());
  });
  glyph("more_games", [](const Pen& q) {
    // The remainder picks the column and the quotient the row: the tiles start at 0.1 and 0.54 and
    // end at 0.46 and 0.9, which leaves equal margins all round.
    for (int i = 0; i < 4; ++i) q.round(0.1f + (i % 2) * 0.44f, 0.1f + (i / 2) * 0.44f, 0.36f, 0.36f, 0.1f, white());
  });
  glyph("mode_single", [](const Pen& q) {
    // A helmeted driver beside a car.
    q.circle(0.22f, 0.66f, 0.16f, white());
    q.round(0.12f, 0.62f, 0.2f, 0.08f, 0.03f, detail);
    q.round(0.08f, 0.1f, 0.28f, 0.4f, 0.12f, white());
    // The smaller pen passes the tint on, so the car turns black along with the driver in the
    // shadow pass.
    carGlyph(Pen{q.c, q.m, q.at(0.36f, 0.0f), Vec2(0.64f, 0.64f) * q.s, q.tint});
  });
  glyph("mode_multi", [](const Pen& q) {
    carGlyph(Pen{q.c, q.m, q.at(0.0f, 0.05f), Vec2(0.46f, 0.46f) * q.s, q.tint});
    carGlyph(Pen{q.c, q.m, q.at(0.54f, 0.05f), Vec2(0.46f, 0.46f) * q.s, q.tint});
    q.tri({0.54f, 0.94f}, {0.4f, 0.62f}, {0.54f, 0.64f}, white());
    q.tri({0.46f, 0.42f}, {0.6f, 0.74f}, {0.46f, 0.72f}, white());
  });
  // The menu's own pictures and the run's HUD icons.
  t["logo"] = [=](const Pen& p) {
    // A ramp and a car leaping off it, behind the name in slanted capitals.
    const Pen w{p.c, p.m, p.o, p.s, white(p.tint.a)};
    w.tri({0.06f, 0.08f}, {0.42f, 0.08f}, {0.42f, 0.3f}, rgba(0.25f, 0.3f, 0.42f));
    w.box(0.06f, 0.04f, 0.36f, 0.05f, rgba(0.35f, 0.4f, 0.55f));
    // The middle of the car's box: 0.62 plus half of 0.24, and 0.06 plus half of 0.36. Turning
    // about this point tilts the car without moving it.
    const Vec2 c = p.at(0.74f, 0.24f);
    const Affine2 tilt = p.m * Affine2::translate(c.x, c.y) * Affine2::rotation(0.25f) * Affine2::translate(-c.x, -c.y);
    const Pen car{p.c, tilt, p.at(0.62f, 0.06f), Vec2(0.24f, 0.36f) * p.s, white(p.tint.a)};
    carShape(car.square(), rgba(0.95f, 0.25f, 0.15f));
    for (int i = 0; i < 3; ++i) w.line({0.45f + i * 0.03f, 0.2f + i * 0.05f}, {0.58f + i * 0.03f, 0.24f + i * 0.05f}, 0.012f, white(0.6f));
    const Vec2 mid = p.at(0.5f, 0.62f);
    // The shear is taken about the middle of the word, so the letters lean but the name stays
    // centred.
    const Affine2 slant = p.m * Affine2::translate(mid.x, mid.y) * Affine2{1, 0, 0.22f, 1, 0, 0} * Affine2::translate(-mid.x, -mid.y);
    const Pen t2{p.c, slant, p.o, p.s, white(p.tint.a)};
    const float d = 0.012f;
    for (int k = 0; k < 8; ++k) {
      const float a = k * 0.785f;
      // Eight dark copies in a circle make the outline, so they go before the gold face. The x
      // offset is scaled by height over width to keep the outline even: in a 400 by 100 box both
      // offsets come to at most 1.2 units.
      t2.text("SKY STUNT", 0.5f + std::cos(a) * d * p.s.y / p.s.x, 0.62f + std::sin(a) * d, 0.42f, rgba(0.08f, 0.06f, 0.12f));
    }
    t2.text("SKY STUNT", 0.5f, 0.62f, 0.42f, gold);
    t2.text("SKY STUNT", 0.5f, 0.635f, 0.42f, rgba(1, 0.92f, 0.45f, 0.45f));
  };
  // The installed app's icon: the logo on a square of evening sky that
  // fills the icon to its edges (launchers cut their own shape out of it).
  t["app_icon"] = [=](const Pen& p) {
    const Pen q = p.square();
    q.c.batch.gradient(q.m, q.o, q.s, mul(rgba(0.05f, 0.08f, 0.2f), q.tint), mul(rgba(0.2f, 0.45f, 0.85f), q.tint));
    q.circle(0.7f, 0.7f, 0.2f, rgba(1, 0.78f, 0.35f, 0.9f));
    // The ramp and the car leaping off it, as in the logo, larger.
    q.tri({0.0f, 0.36f}, {0.5f, 0.36f}, {0.5f, 0.6f}, rgba(0.25f, 0.3f, 0.42f));
    q.box(0.0f, 0.3f, 0.5f, 0.06f, rgba(0.35f, 0.4f, 0.55f));
    const Vec2 c = q.at(0.72f, 0.56f);
    const Affine2 tilt = q.m * Affine2::translate(c.x, c.y) * Affine2::rotation(0.3f) * Affine2::translate(-c.x, -c.y);
    const Pen car{q.c, tilt, q.at(0.54f, 0.38f), Vec2(0.36f) * q.s, q.tint};
    carShape(car, rgba(0.95f, 0.25f, 0.15f));
    for (int i = 0; i < 3; ++i) q.line({0.44f + i * 0.03f, 0.5f + i * 0.05f}, {0.56f + i * 0.03f, 0.54f + i * 0.05f}, 0.02f, white(0.6f));
    // Fitted once, so that the eight outline copies and the face share one size, and the smaller
    // word above keeps its proportion to it.
    const float h = q.fittedHeight("STUNT", 0.26f, 0.9f);
    for (int k = 0; k < 8; ++k) {
      const float a = k * 0.785f, d = 0.014f;
      q.text("STUNT", 0.5f + std::cos(a) * d, 0.15f + std::sin(a) * d, h, rgba(0.08f, 0.06f, 0.12f), 0.9f);
    }
    q.text("STUNT", 0.5f, 0.15f, h, gold, 0.9f);
    q.text("SKY", 0.5f, 0.84f, h * 0.6f, white(), 0.9f);
  };
  // Art in the centred square, outside the icon style: the matchmaking
  // burst and the radar sweep.
  auto icon = [&t](const char* name, Painter body) { t[name] = [body](const Pen& p) { body(p.square()); }; };
  icon("vs", [](const Pen& q) {
    for (int i = 0; i < 12; ++i) {
      const float a = i * 0.5236f;
      // Twelve spikes, 30 degrees apart. Their bases lie 0.3 from the centre, under the disc of
      // radius 0.34 that is drawn next, so only the points show around it.
      q.tri({0.5f + std::cos(a - 0.18f) * 0.3f, 0.5f + std::sin(a - 0.18f) * 0.3f},
            {0.5f + std::cos(a + 0.18f) * 0.3f, 0.5f + std::sin(a + 0.18f) * 0.3f},
            {0.5f + std::cos(a) * 0.5f, 0.5f + std::sin(a) * 0.5f}, rgba(1, 0.45f, 0.1f));
    }
    q.circle(0.5f, 0.5f, 0.34f, rgba(0.9f, 0.15f, 0.1f));
    // The dark copy sits 0.01 to the right of the white one and 0.01 below it, and is drawn first
    // to serve as its shadow.
    q.text("VS", 0.5f, 0.49f, 0.36f, rgba(0.15f, 0.02f, 0.02f));
    q.text("VS", 0.49f, 0.5f, 0.36f, white());
  });
  icon("search", [](const Pen& q) {
    q.circle(0.5f, 0.5f, 0.46f, rgba(0.05f, 0.25f, 0.15f, 0.8f));
    q.ring(0.5f, 0.5f, 0.46f, 0.04f, rgba(0.3f, 1, 0.55f));
    q.ring(0.5f, 0.5f, 0.3f, 0.025f, rgba(0.3f, 1, 0.55f, 0.5f));
    q.ring(0.5f, 0.5f, 0.14f, 0.025f, rgba(0.3f, 1, 0.55f, 0.4f));
    for (int i = 0; i < 10; ++i) {
      const float a = 0.9f + i * 0.06f;
      // Each wedge spans 0.065 radians but the step is 0.06, so neighbours overlap and no gap
      // shows. The alpha climbs from 0.06 to 0.51 towards the bright line at 1.5, which makes the
      // trail fade out behind it.
      q.tri({0.5f, 0.5f}, {0.5f + std::cos(a) * 0.44f, 0.5f + std::sin(a) * 0.44f},
            {0.5f + std::cos(a + 0.065f) * 0.44f, 0.5f + std::sin(a + 0.065f) * 0.44f}, rgba(0.3f, 1, 0.55f, 0.06f + 0.05f * i));
    }
    q.line({0.5f, 0.5f}, {0.5f + std::cos(1.5f) * 0.44f, 0.5f + std::sin(1.5f) * 0.44f}, 0.025f, rgba(0.6f, 1, 0.75f));
  });
  // Level tiles fill their box; the number is the grid's own label.
  auto tile = [](const Pen& p, Color top, Color bottom) {
    // The drop is a share of the tile's side, while the final 6 stays the same for tiles of any
    // size.
    p.c.batch.shape(p.m, p.o + Vec2(0, -0.04f * p.unit()), p.s, black(0.3f * p.tint.a), Shape::SoftShadow, 0.16f * p.unit(), 6);
    p.c.batch.gradient(p.m, p.o, p.s, mul(top, p.tint), mul(bottom, p.tint), Shape::RoundBox, 0.16f * p.unit());
    p.round(0.06f, 0.55f, 0.88f, 0.38f, 0.12f, white(0.18f));
    p.frame(0, 0, 1, 1, 0.16f, 0.03f, white(0.35f));
  };
  t["level_open"] = [=](const Pen& p) { tile(p, rgba(0.35f, 0.75f, 1), rgba(0.1f, 0.4f, 0.85f)); };
  t["level_video"] = [=](const Pen& p) {
    tile(p, rgba(0.22f, 0.26f, 0.36f), rgba(0.1f, 0.12f, 0.2f));
    // The padlock, and a small play badge: a video opens it.
    const Pen q = p.square();
    lit(Pen{q.c, q.m, q.at(0.24f, 0.22f), q.s * 0.52f, q.tint}, lockGlyph);
    const Pen b{q.c, q.m, q.at(0.64f, 0.04f), q.s * 0.32f, q.tint};
    // Face first and glyph second, as badged() does it, but in a pen of 0.32 of the square at its
    // lower right, over the padlock.
    litFace(b, style::red);
    lit(inner(b), playGlyph);
  };
  t["level_highlight"] = [=](const Pen& p) {
    // Moves the origin out by 6 percent and enlarges the size by 12, so the glow sticks out
    // equally on all sides of the tile.
    p.c.batch.shape(p.m, p.o - p.s * 0.06f, p.s * 1.12f, mul(rgba(1, 0.8f, 0.2f, 0.5f), p.tint), Shape::Glow);
    p.frame(-0.02f, -0.02f, 1.04f, 1.04f, 0.17f, 0.06f, gold);
  };
  t["revive"] = [=](const Pen& p) {
    const Pen q = p.square();
    q.c.batch.shape(q.m, q.at(0.0f, 0.0f), q.s, mul(rgba(0.3f, 0.9f, 0.5f, 0.35f), q.tint), Shape::Glow);
    carShape(q, rgba(0.9f, 0.2f, 0.15f));
    q.circle(0.8f, 0.74f, 0.15f, rgba(0.2f, 0.75f, 0.35f));
    q.round(0.77f, 0.65f, 0.06f, 0.18f, 0.02f, white());
    q.round(0.71f, 0.71f, 0.18f, 0.06f, 0.02f, white());
  };
  return t;
}

const std::map<std::string, Painter, std::less<>>& table() {
  // Built at the first call and kept until the program ends, so later lookups only search the map.
  static const auto t = buildTable();
  return t;
}

// "avatar3" -> ("avatar", 3); false when the name has no number.
bool splitNumber(const std::string& name, std::string& stem, int& number) {
  size_t i = name.size();
  while (i > 0 && std::isdigit(static_cast<unsigned char>(name[i - 1]))) --i;
  // Turns away names without digits, names of digits only, and numbers of more than four digits,
  // so std::stoi gets at most 9999 and can't overflow. "car_12" gives "car_" and 12, while
  // "flag12345" is refused.
  if (i == name.size() || i == 0 || name.size() - i > 4) return false;
  stem = name.substr(0, i);
  number = std::stoi(name.substr(i));
  return true;
}

}  // namespace

bool Pictures::known(const std::string& name) {
  // An empty name counts as known, because draw() paints it on purpose as a plain rectangle.
  if (name.empty() || table().count(name)) return true;
  std::string stem;
  int n = 0;
  return splitNumber(name, stem, n) &&
         (stem == "avatar" || stem == "flag" || stem == "carstats" || stem == "level" || stem == "promo" || stem == "car_");
}

std::vector<std::string> Pictures::names() {
  std::vector<std::string> out;
  for (auto& [k, v] : table()) out.push_back(k);
  // These are patterns for a reader, not names to draw: they don't end in a digit, so known() does
  // not accept them.
  for (const char* f : {"avatar<N>", "flag<N>", "carstats<N>", "level<N>", "promo<N>", "car_<N>"}) out.emplace_back(f);
  return out;
}

void Pictures::draw(PictureContext& ctx, const std::string& name, const Affine2& m, Vec2 min, Vec2 size, Color tint,
                    float fill, Fill fillMode) {
  // Besides saving work, this guarantees the painters a box with positive sides, which
  // carPicture() and the logo divide by.
  if (size.x <= 0 || size.y <= 0 || tint.a <= 0.001f) return;
  const Pen pen{ctx, m, min, size, tint};
  // The simple shapes honour partial fills directly.
  if (name.empty()) {
    ctx.batch.shape(m, min, size, tint, Shape::Solid, 0, 0, fill, fillMode);
    return;
  }
  if (name == "rounded" || name == "bar") {
    const float r = name == "bar" ? 0.5f : 0.22f;
    ctx.batch.shape(m, min, size, tint, Shape::RoundBox, r * pen.unit(), 0, fill, fillMode);
    return;
  }
  if (name == "circle" || name == "ring") {
    const Pen q = pen.square();
    // A whole disc is a badge (icon buttons' faces, markers, swatches), lit
    // as every badge is; a partly filled one stays a flat gauge.
    if (name == "circle" && (fillMode == Fill::None || fill >= 1)) {
      // The colour goes in as the base and the alpha as the pen's tint, because litFace()
      // multiplies the two. Passing the full tint as both would square it, and an alpha of 0.5
      // would end up as 0.25.
      litFace(Pen{ctx, m, q.o, q.s, white(tint.a)}, Color{tint.r, tint.g, tint.b, 1});
      return;
    }
    ctx.batch.shape(m, q.o, q.s, tint, name == "ring" ? Shape::Ring : Shape::Ellipse, 0.12f * q.unit(), 0, fill, fillMode);
    return;
  }
  // Painted pictures can't be cut to a share: at zero they vanish, and at any fill above zero they
  // are drawn whole.
  if (fillMode != Fill::None && fill <= 0) return;
  // Exact names come before families, so a table entry that happens to end in a digit would win
  // over a numbered picture.
  if (auto it = table().find(name); it != table().end()) {
    it->second(pen);
    return;
  }
  std::string stem;
  int n = 0;
  // A name with a number but an unlisted stem falls through to the warning and the plain rectangle
  // below.
  if (splitNumber(name, stem, n)) {
    if (stem == "avatar") return avatar(pen, n);
    if (stem == "flag") return flag(pen, n);
    if (stem == "carstats") return carStats(pen, n);
    if (stem == "level") return levelFace(pen, n);
    if (stem == "promo") return promo(pen, n);
    if (stem == "car_") return carIcon(pen, n);
  }
  static std::set<std::string, std::less<>> reported;
  // The insertion succeeds only the first time a name is seen, so a missing picture is logged once
  // and not again at each draw.
  if (reported.insert(name).second) sky::logWarning("ui: no picture named '" + name + "'; drawing a plain rectangle");
  ctx.batch.shape(m, min, size, tint, Shape::Solid, 0, 0, fill, fillMode);
}

}  // namespace desktop
