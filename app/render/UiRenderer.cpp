/*
 * Translates laid-out widgets into batch shapes and glyphs. draw() walks the nodes in layout order
 * and looks up the components of each one, so later nodes cover earlier ones; within a node the
 * order is image, text input, colour picker, label. Boxes are in the node's frame units with y up,
 * while text() fits its lines in pixels and converts back where needed. Glyph coordinates come
 * from fonts_.atlas, so the batch has to be flushed with that atlas's texture.
 */
#include "app/render/UiRenderer.h"

#include <algorithm>
#include <cmath>

#include "app/render/Pictures.h"
#include "app/ui/PickerGeometry.h"
#include "platform/ui/Button.h"
#include "platform/ui/ColorPicker.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextInput.h"

namespace desktop {

using ui::PickerGeometry;

using namespace sky;

namespace {

// Caps each channel at 1 and leaves alpha alone, so brightening 0.95 by 1.12 gives 1, not 1.064.
Color scaled(Color c, float k) { return {std::min(c.r * k, 1.0f), std::min(c.g * k, 1.0f), std::min(c.b * k, 1.0f), c.a}; }

// A disabled button is mixed half and half with its grey and darkened to 70%: pure red has grey
// 0.3 and becomes (0.455, 0.105, 0.105). Pressed is tested before hovered, so it wins when both
// apply.
Color buttonTint(Color c, const Button& b, const Object* o, const PointerLook& p) {
  if (!b.interactable) {
    const float grey = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
    return {c.r * 0.35f + grey * 0.35f, c.g * 0.35f + grey * 0.35f, c.b * 0.35f + grey * 0.35f, c.a * 0.6f};
  }
  if (p.pressed == o) return scaled(c, 0.75f);
  if (p.hovered == o) return scaled(c, 1.12f);
  return c;
}

// Methods without a case map to None, with which the shader ignores the fill amount.
Fill fillOf(FillMethod m) {
  switch (m) {
    case FillMethod::Horizontal: return Fill::Horizontal;
    case FillMethod::Radial: return Fill::Radial;
    default: return Fill::None;
  }
}

}  // namespace

void UiRenderer::text(const Affine2& m, Vec2 min, Vec2 size, const std::string& str, float fontSize, Color color,
                      Align align, int font, bool shadow) {
  if (str.empty() || color.a <= 0.001f || !fonts_.atlas.hasFont(font)) return;
  const float ps = m.scale();
  if (ps <= 0) return;
  // Fitting is done at the final pixel size, so box and font size are multiplied by the frame's
  // scale. The glyph positions it returns are pixels with y down.
  const FittedText fit = fitText(fonts_.atlas, font, str, fontSize * ps, size.x * ps, size.y * ps, align);
  if (fit.px < 4) return;
  const int px = fit.px;
  const TextLayout& lay = fit.layout;
  const float offset = fit.offset;
  // Only light, mostly opaque text gets a shadow: white has luminance 1 and qualifies, mid grey at
  // 0.5 does not.
  const float lum = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
  const bool drawShadow = shadow && lum > 0.55f && color.a > 0.5f;
  // True for an upright, unmirrored frame, whose y-up units map to y-down pixels; hence a positive
  // a and a negative d.
  const bool aligned = m.axisAligned() && m.a > 0 && m.d < 0;
  // Axis-aligned text is placed on whole pixels so it stays crisp.
  const Affine2 screen{1, 0, 0, -1, 0, 0};
  const Vec2 topLeft = m.apply(Vec2(min.x, min.y + size.y));
  const Vec2 origin(std::round(topLeft.x), std::round(topLeft.y) + offset);
  // Pass 0 is the shadow and pass 1 the text, so the shadow always lies underneath.
  for (int pass = drawShadow ? 0 : 1; pass < 2; ++pass) {
    const Color c = pass == 0 ? Color{0, 0, 0, 0.4f * color.a} : color;
    // The shadow shifts by 6% of the font size in whole pixels, at least one: 40 px gives 2.4,
    // rounded to 2.
    const float sh = pass == 0 ? std::max(1.0f, std::round(px * 0.06f)) : 0.0f;
    for (const PlacedGlyph& g : lay.glyphs) {
      if (aligned) {
        // `screen` only flips y, so pixel positions are passed negated and come back unchanged. y1
        // is the glyph's lower edge, hence the min corner.
        batch_.glyph(screen, Vec2(origin.x + g.x0 + sh, -(origin.y + g.y1 + sh)),
                     Vec2(origin.x + g.x1 + sh, -(origin.y + g.y0 + sh)), g.u0, g.v0, g.u1, g.v1, c);
      } else {
        // Turned or mirrored frames go through `m` itself, so pixel offsets are divided by the
        // scale to become units, measured down from the box top.
        const float top = min.y + size.y - offset / ps;
        batch_.glyph(m, Vec2(min.x + (g.x0 + sh) / ps, top - (g.y1 + sh) / ps),
                     Vec2(min.x + (g.x1 + sh) / ps, top - (g.y0 + sh) / ps), g.u0, g.v0, g.u1, g.v1, c);
      }
    }
  }
}

// `time` is in seconds and only drives the caret's blinking.
void UiRenderer::draw(const UiLayout& layout, const PointerLook& pointer, double time) {
  PictureContext pc{batch_, fonts_.atlas, fonts_.ui};
  for (const UiNode& n : layout.nodes()) {
    Object* o = n.object;
    auto* img = o->getComponent<Image>();
    auto* btn = o->getComponent<Button>();
    if (img && img->enabled()) {
      Color c = img->color;
      if (btn && btn->enabled()) {
        c = buttonTint(c, *btn, o, pointer);
        // Buttons stand on a soft shadow unless they are pressed or off.
        if (btn->interactable && pointer.pressed != o && c.a > 0.5f && (img->picture == "rounded" || img->picture.empty()))
          batch_.shape(n.frame, n.min + Vec2(0, -6), n.size, Color{0, 0, 0, 0.28f * c.a}, Shape::SoftShadow,
                       0.22f * std::min(n.size.x, n.size.y), 10);
      }
      const float fill = std::clamp(img->fillAmount, 0.0f, 1.0f);
      Pictures::draw(pc, img->picture, n.frame, n.min, n.size, c, fill, fillOf(img->fillMethod));
    }
    if (auto* ti = o->getComponent<TextInput>(); ti && ti->enabled()) {
      const bool focused = pointer.focused == o;
      // An input with no Image component draws its own box and outline; a disabled Image still
      // counts as present.
      if (!img) {
        batch_.shape(n.frame, n.min, n.size, Color{1, 1, 1, 0.95f}, Shape::RoundBox, 0.18f * n.size.y);
        batch_.shape(n.frame, n.min, n.size, focused ? Color{1, 0.6f, 0.1f, 1} : Color{0.5f, 0.55f, 0.65f, 1},
                     Shape::RoundFrame, 0.18f * n.size.y, focused ? 4.0f : 2.0f);
      }
      const float pad = n.size.y * 0.25f;
      const Vec2 tMin = n.min + Vec2(pad, 0), tSize = n.size - Vec2(2 * pad, 0);
      const bool empty = ti->text.empty();
      const std::string shown = empty ? ti->placeholder : ti->text;
      Color tc = empty ? Color{0.45f, 0.47f, 0.52f, 1} : ti->textColor;
      if (!ti->interactable) tc.a *= 0.5f;
      text(n.frame, tMin, tSize, shown, ti->fontSize, tc, Align::Left, fonts_.regular, false);
      // The caret shows for the first 0.55 of every second.
      if (focused && std::fmod(time, 1.0) < 0.55) {
        const float ps = n.frame.scale();
        const int px = static_cast<int>(std::lround(ti->fontSize * ps));
        // The width is measured in pixels and divided back to units; below it is capped at the box
        // width so the caret cannot run off to the right.
        const float w = empty ? 0 : fonts_.atlas.measure(fonts_.regular, ti->text, px) / (ps > 0 ? ps : 1);
        const float h = ti->fontSize * 1.1f;
        batch_.shape(n.frame, Vec2(tMin.x + std::min(w, tSize.x) + 2, n.min.y + (n.size.y - h) * 0.5f), Vec2(3, h),
                     Color{0.1f, 0.1f, 0.12f, 1}, Shape::Solid);
      }
    }
    if (auto* cp = o->getComponent<ColorPicker>(); cp && cp->enabled()) {
      const PickerGeometry g = PickerGeometry::of(n.min, n.size);
      batch_.shape(n.frame, g.svMin, g.svSize, Color{1, 1, 1, 1}, Shape::HsvSquare, cp->hue);
      batch_.shape(n.frame, g.hueMin, g.hueSize, Color{1, 1, 1, 1}, Shape::HueStrip);
      batch_.shape(n.frame, g.alphaMin, g.alphaSize, Color{1, 1, 1, 1}, Shape::Checker, 12);
      Color opaque = cp->color();
      opaque.a = 1;
      // Keeping the same RGB at alpha 0 lets the strip fade without drifting towards another
      // colour.
      Color clear = opaque;
      clear.a = 0;
      // Alpha strip: transparent on the left to opaque on the right.
      const Affine2 turn = n.frame * Affine2::translate(g.alphaMin.x + g.alphaSize.x * 0.5f, g.alphaMin.y + g.alphaSize.y * 0.5f) *
                           Affine2::rotation(-glm::half_pi<float>());
      // Gradients run only along y, so the box is turned by -90 degrees about the strip's centre,
      // bringing its top edge to the right. Width and height are swapped to match: a 200 x 20
      // strip is drawn as a 20 x 200 box.
      batch_.gradient(turn, Vec2(-g.alphaSize.y * 0.5f, -g.alphaSize.x * 0.5f), Vec2(g.alphaSize.y, g.alphaSize.x), opaque,
                      clear);
      // Saturation runs right and value up, the same axes the shader uses for HsvSquare.
      const Vec2 sv = g.svMin + Vec2(cp->saturation, cp->value) * g.svSize;
      // The white ring covers radii 10 to 14 and the dark one 8 to 10, so the marker stands out on
      // both dark and light colours.
      batch_.shape(n.frame, sv - Vec2(14), Vec2(28), Color{1, 1, 1, 1}, Shape::Ring, 4);
      batch_.shape(n.frame, sv - Vec2(10), Vec2(20), Color{0, 0, 0, 0.6f}, Shape::Ring, 2);
      // The hue and alpha markers are 8 units thick, centred on the value, and overhang their
      // strip by 4 on each side.
      const float hy = g.hueMin.y + cp->hue * g.hueSize.y;
      batch_.shape(n.frame, Vec2(g.hueMin.x - 4, hy - 4), Vec2(g.hueSize.x + 8, 8), Color{1, 1, 1, 1}, Shape::RoundFrame, 3, 3);
      const float ax = g.alphaMin.x + cp->alpha * g.alphaSize.x;
      batch_.shape(n.frame, Vec2(ax - 4, g.alphaMin.y - 4), Vec2(8, g.alphaSize.y + 8), Color{1, 1, 1, 1}, Shape::RoundFrame, 3,
                   3);
    }
    if (auto* t = o->getComponent<Text>(); t && t->enabled()) {
      const Align a = t->align == TextAlign::Left ? Align::Left : t->align == TextAlign::Right ? Align::Right : Align::Center;
      text(n.frame, n.min, n.size, t->text, t->fontSize, t->color, a, fonts_.ui);
    }
  }
}

}  // namespace desktop
