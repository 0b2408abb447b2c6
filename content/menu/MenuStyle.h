#pragma once
// The look of the menu screens: one palette and the few widget shapes every
// screen is made of (title bars with a back control, window cards, big
// captioned buttons, round icon buttons, picture tiles), all on the
// 1920x1080 landscape canvas. Buttons are sized for thumbs: at least 96
// canvas units high.
#include <string>
#include <string_view>

#include "content/UiBuilder.h"

namespace content {

namespace palette {
inline constexpr sky::Color ink{0.05f, 0.07f, 0.15f, 1};
inline constexpr sky::Color dim{0.02f, 0.03f, 0.08f, 0.72f};
inline constexpr sky::Color bar{0.06f, 0.1f, 0.22f, 0.92f};
inline constexpr sky::Color card{1, 1, 1, 1};  // tint of the "panel" picture
inline constexpr sky::Color tile{0.14f, 0.24f, 0.46f, 1};
inline constexpr sky::Color orange{0.99f, 0.56f, 0.09f, 1};
inline constexpr sky::Color blue{0.15f, 0.5f, 0.96f, 1};
inline constexpr sky::Color green{0.2f, 0.78f, 0.36f, 1};
inline constexpr sky::Color red{0.9f, 0.24f, 0.26f, 1};
inline constexpr sky::Color purple{0.55f, 0.3f, 0.9f, 1};
inline constexpr sky::Color gold{1, 0.8f, 0.2f, 1};
inline constexpr sky::Color white{1, 1, 1, 1};
inline constexpr sky::Color soft{0.78f, 0.85f, 1, 1};
inline constexpr sky::Color clear{1, 1, 1, 0};
}  // namespace palette

// Dialogs that come up with the rectangle banner (settings, exit, the
// locked-mode messages, the ad loading overlay) sit right of it: the banner
// takes the bottom-left corner, about 900 x 750 canvas units. Their centre is
// this far right of the canvas centre, and they are at most
// `besideRectBannerWidth` wide.
inline constexpr float besideRectBanner = 430;
inline constexpr float besideRectBannerWidth = 980;

class MenuUi {
 public:
  explicit MenuUi(sky::Engine& engine) : engine_(engine), ui_(engine) {}

  UiBuilder& base() { return ui_; }
  sky::Engine& engine() { return engine_; }

  sky::Object* canvas(const std::string& name, int sortOrder) { return ui_.canvas(name, sortOrder); }
  // A full-screen node without a picture (screens that show the 3D world).
  sky::Object* screen(sky::Object* parent, const std::string& name, bool active = false);
  // A full-screen darkening layer, then a centred window card with a title.
  sky::Object* dimmed(sky::Object* parent, const std::string& name, bool active = false);
  // `dx` moves the card right of the centre (see besideRectBanner).
  sky::Object* window(sky::Object* parent, const std::string& name, float w, float h, const std::string& title,
                      float dx = 0);
  // The top bar of a screen: its title and a back control wired to `op`.
  sky::Button* titleBar(sky::Object* screen, const std::string& title, sky::Component* target,
                        const std::string& op);
  // A node standing where the title of `screen`'s bar stands, and moving
  // with it: on squarer screens the title goes below the top banner, and
  // what is laid out from this node's lower-left corner (the screen's
  // first rows) goes below the title with it.
  sky::Object* underTitle(sky::Object* screen, const std::string& name);
  // That node's lower-left corner from the screen's top-left one, where the
  // banner leaves the title in the bar.
  static sky::Vec2 titleCorner();

  sky::Text* label(sky::Object* parent, const std::string& name, const Rect& r, const std::string& text,
                   float size = 40, sky::Color color = palette::white, sky::TextAlign align = sky::TextAlign::Center);
  sky::Image* image(sky::Object* parent, const std::string& name, const Rect& r, std::string_view picture,
                    sky::Color color = palette::white);
  sky::Object* panel(sky::Object* parent, const std::string& name, const Rect& r, std::string_view picture,
                     sky::Color color = palette::white) {
    return ui_.panel(parent, name, r, color, std::string(picture));
  }
  // A captioned button; `icon` (optional) sits left of the caption.
  sky::Button* button(sky::Object* parent, const std::string& name, const Rect& r, const std::string& caption,
                      sky::Component* target, const std::string& op, sky::OpArg arg = {},
                      sky::Color color = palette::orange, std::string_view icon = {});
  // A round button showing one icon.
  sky::Button* iconButton(sky::Object* parent, const std::string& name, const Rect& r, std::string_view icon,
                          sky::Component* target, const std::string& op, sky::OpArg arg = {},
                          sky::Color color = palette::blue);
  // A big picture tile with a caption underneath (mode cards, sky choice).
  sky::Button* tile(sky::Object* parent, const std::string& name, const Rect& r, std::string_view picture,
                    const std::string& caption, sky::Component* target, const std::string& op, sky::OpArg arg = {},
                    sky::Color color = palette::tile);

 private:
  sky::Engine& engine_;
  UiBuilder ui_;
};

}  // namespace content
