/*
 * Builds a screen's objects, giving each a UiRect and, where it shows something, an Image or Text.
 * The canvas is the root; other pieces go through node, which copies the given Rect into the new
 * object's UiRect before a visible component is added. A button is an image with a click action
 * and, if captioned, a child label.
 */
#include "content/UiBuilder.h"

namespace content {

using namespace sky;

// Anchors from 0 to 1 with a zero sizeDelta spread the canvas over its whole area.
Object* UiBuilder::canvas(const std::string& name, int sortOrder) {
  Object* o = engine_.createObject(name);
  auto* r = o->addComponent<UiRect>();
  r->anchorMin = {0, 0};
  r->anchorMax = {1, 1};
  r->sizeDelta = {0, 0};
  r->sortOrder = sortOrder;
  return o;
}

Object* UiBuilder::node(Object* parent, const std::string& name, const Rect& rect) {
  Object* o = engine_.createObject(name, parent);
  auto* r = o->addComponent<UiRect>();
  r->anchorMin = rect.anchorMin;
  r->anchorMax = rect.anchorMax;
  r->anchoredPosition = rect.position;
  r->sizeDelta = rect.size;
  return o;
}

Object* UiBuilder::panel(Object* parent, const std::string& name, const Rect& r, Color color,
                         const std::string& picture) {
  Object* o = node(parent, name, r);
  auto* img = o->addComponent<Image>();
  img->color = color;
  img->picture = picture;
  return o;
}

Text* UiBuilder::label(Object* parent, const std::string& name, const Rect& r, const std::string& text,
                       float fontSize, Color color) {
  Object* o = node(parent, name, r);
  auto* t = o->addComponent<Text>();
  t->text = text;
  t->fontSize = fontSize;
  t->color = color;
  return t;
}

Image* UiBuilder::image(Object* parent, const std::string& name, const Rect& r, Color color,
                        const std::string& picture) {
  Object* o = node(parent, name, r);
  auto* img = o->addComponent<Image>();
  img->color = color;
  img->picture = picture;
  return img;
}

Button* UiBuilder::button(Object* parent, const std::string& name, const Rect& given, const std::string& caption,
                          Component* target, const std::string& op, OpArg arg, Color color) {
  // Use the grown `r` from here on, not `given`: a 100x60 button with centre anchors becomes
  // 124x124.
  const Rect r = touchSized(given);
  Object* o = node(parent, name, r);
  auto* img = o->addComponent<Image>();
  img->color = color;
  img->picture = "rounded";
  auto* b = o->addComponent<Button>();
  if (target) b->addAction(target, op, std::move(arg));
  // A fixed height is at least 124 here, and 0.45 of that is 55.8, so the cap of 48 decides.
  if (!caption.empty()) label(o, "Text", stretch(), caption, std::min(48.0f, r.size.y * 0.45f));
  return b;
}

}  // namespace content
