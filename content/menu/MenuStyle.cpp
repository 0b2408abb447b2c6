#include "content/menu/MenuStyle.h"

#include "content/menu/MenuPictures.h"

namespace content {

using namespace sky;

Object* MenuUi::screen(Object* parent, const std::string& name, bool active) {
  Object* o = ui_.node(parent, name, stretch());
  o->setActive(active);
  return o;
}

Object* MenuUi::dimmed(Object* parent, const std::string& name, bool active) {
  Object* o = ui_.panel(parent, name, stretch(), palette::dim);
  o->setActive(active);
  return o;
}

Object* MenuUi::window(Object* parent, const std::string& name, float w, float h, const std::string& title,
                       float dx) {
  // Its title band stays clear of the top banner on every screen; a dialog
  // that comes up with the rectangle banner (dx) stays right of it too, on
  // squarer screens where the banner takes more of the canvas.
  Object* card = avoidAds(ui_.panel(parent, name, at(0.5f, 0.5f, w, h, dx), palette::card, std::string(menuPictures::panel)),
                          kFitBelowTopBanner | (dx != 0 ? kAvoidRectBanner : 0));
  ui_.panel(card, "TitleBand", Rect{{0, 1}, {1, 1}, {0, -60}, {-40, 100}}, palette::blue,
            std::string(menuPictures::rounded));
  label(card, "Title", Rect{{0, 1}, {1, 1}, {0, -60}, {-80, 100}}, title, 56, palette::white);
  return card;
}

namespace {

// The title bar across the top of a screen, and its title's place in it.
constexpr float kBarHeight = 140, kTitleInset = 16;
const Rect kBarRect{{0, 1}, {1, 1}, {0, -kBarHeight / 2}, {0, kBarHeight}};
const Rect kTitleRect{{0, 0}, {0.5f, 1}, {-175, 0}, {-710, -kTitleInset}};

}  // namespace

Button* MenuUi::titleBar(Object* screen, const std::string& title, Component* target, const std::string& op) {
  Object* bar = ui_.panel(screen, "TitleBar", kBarRect, palette::bar);
  // The top banner ad sits in the middle of the bar (320 dp wide, which is
  // up to about 1010 canvas units on a 16:10 screen): the title stands in
  // the bar's left part, from the back button to 530 units short of the
  // middle, and wraps or shrinks to fit there.
  // On squarer screens the banner is wider than that room: there the
  // title moves down, just below the banner.
  avoidAds(label(bar, "Title", kTitleRect, title, 56, palette::white, TextAlign::Left), kAvoidTopBanner);
  return iconButton(bar, "Back", Rect{{0, 0.5f}, {0, 0.5f}, {90, 0}, {112, 112}}, menuPictures::back, target, op,
                    {}, palette::orange);
}

Object* MenuUi::underTitle(Object* screen, const std::string& name) {
  // The title's own rectangle, laid on the screen where the bar holds it:
  // it meets the top banner exactly when the title does, and then moves
  // down just as far, to the title's new place.
  const Rect r{{kTitleRect.anchorMin.x, 1}, {kTitleRect.anchorMax.x, 1}, {kTitleRect.position.x, -kBarHeight / 2},
               {kTitleRect.size.x, kBarHeight - kTitleInset}};
  return avoidAds(ui_.node(screen, name, r), kAvoidTopBanner);
}

sky::Vec2 MenuUi::titleCorner() {
  return {kTitleRect.position.x - kTitleRect.size.x * 0.5f, -kBarHeight / 2 - (kBarHeight - kTitleInset) / 2};
}

Text* MenuUi::label(Object* parent, const std::string& name, const Rect& r, const std::string& text, float size,
                    Color color, TextAlign align) {
  Text* t = ui_.label(parent, name, r, text, size, color);
  t->align = align;
  return t;
}

Image* MenuUi::image(Object* parent, const std::string& name, const Rect& r, std::string_view picture, Color color) {
  return ui_.image(parent, name, r, color, std::string(picture));
}

Button* MenuUi::button(Object* parent, const std::string& name, const Rect& given, const std::string& caption,
                       Component* target, const std::string& op, OpArg arg, Color color, std::string_view icon) {
  const Rect r = touchSized(given);
  Button* b = ui_.button(parent, name, r, "", target, op, std::move(arg), color);
  Object* o = &b->object();
  const float fontSize = std::min(56.0f, r.size.y * 0.42f);
  if (icon.empty()) {
    label(o, "Text", stretch(), caption, fontSize);
  } else {
    const float side = r.size.y * 0.62f;
    image(o, "Icon", Rect{{0, 0.5f}, {0, 0.5f}, {r.size.y * 0.55f, 0}, {side, side}}, icon);
    // The caption starts clear of the icon (which ends at 0.86 of the
    // height) and keeps a small margin on the right.
    label(o, "Text", Rect{{0, 0}, {1, 1}, {r.size.y * 0.4f, 0}, {-r.size.y * 1.1f, 0}}, caption, fontSize);
  }
  return b;
}

Button* MenuUi::iconButton(Object* parent, const std::string& name, const Rect& given, std::string_view icon,
                           Component* target, const std::string& op, OpArg arg, Color color) {
  const Rect r = touchSized(given);
  Object* o = ui_.node(parent, name, r);
  auto* bg = o->addComponent<Image>();
  bg->picture = std::string(menuPictures::circle);
  bg->color = color;
  auto* b = o->addComponent<Button>();
  if (target) b->addAction(target, op, std::move(arg));
  image(o, "Icon", Rect{{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {r.size.x * 0.6f, r.size.y * 0.6f}}, icon);
  return b;
}

Button* MenuUi::tile(Object* parent, const std::string& name, const Rect& r, std::string_view picture,
                     const std::string& caption, Component* target, const std::string& op, OpArg arg, Color color) {
  Object* o = ui_.node(parent, name, r);
  auto* bg = o->addComponent<Image>();
  bg->picture = std::string(menuPictures::rounded);
  bg->color = color;
  auto* b = o->addComponent<Button>();
  if (target) b->addAction(target, op, std::move(arg));
  // A tile that fills its parent (a zero size with spread anchors) has no
  // size of its own to measure the picture by: the picture then takes the
  // upper part of the tile (icons keep their aspect when they are drawn).
  const bool stretched = r.anchorMin.x != r.anchorMax.x || r.anchorMin.y != r.anchorMax.y;
  if (stretched) {
    image(o, "Picture", Rect{{0.12f, 0.3f}, {0.88f, 0.93f}, {0, 0}, {0, 0}}, picture);
  } else {
    // The picture stands above the caption's band (the bottom 90 units),
    // never behind it.
    const float side = std::min(r.size.x * 0.7f, r.size.y - 110);
    image(o, "Picture", Rect{{0.5f, 1}, {0.5f, 1}, {0, -side * 0.5f - 20}, {side, side}}, picture);
  }
  label(o, "Caption", Rect{{0, 0}, {1, 0}, {0, 48}, {-20, 76}}, caption, 52, palette::white);
  return b;
}

}  // namespace content
