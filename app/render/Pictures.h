#pragma once
// The UI's pictures, drawn procedurally by name: backgrounds, the rounded
// panel and button shape, icons, avatars ("avatar0".."avatar9"), flags
// ("flag0".."flag9"), car stats ("carstats0".."carstats9"), level faces
// ("level0".."level99"), the catalogue's cars ("car_1".."car_10") and other
// games' icons ("promo0".."promo5"). The table of supported names is
// names(); any other name draws a plain rectangle in the image's colour.
#include <string>
#include <vector>

#include "app/ui/Affine2.h"
#include "app/render/UiBatch.h"

namespace desktop {

class FontAtlas;

struct PictureContext {
  UiBatch& batch;
  FontAtlas& fonts;
  int font;  // the UI font, for pictures with lettering
};

class Pictures {
 public:
  // Draws `name` over the box [min, min + size] of frame `m`, tinted by
  // `tint`. Fill amount and method apply to the simple shapes ("", "rounded",
  // "circle", "ring", "bar") and cut the others as a whole where they can.
  static void draw(PictureContext& ctx, const std::string& name, const Affine2& m, sky::Vec2 min, sky::Vec2 size,
                   sky::Color tint, float fill = 1, Fill fillMode = Fill::None);
  static bool known(const std::string& name);
  static std::vector<std::string> names();
};

}  // namespace desktop
