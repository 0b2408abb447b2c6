/*
 * Binds an image's picture, tint and fill amount by name.
 */
#include "platform/ui/Image.h"

namespace sky {

SKY_BIND(Image) {
  b.field("picture", &Image::picture);
  b.field("color", &Image::color);
  b.field("fillAmount", &Image::fillAmount);
}

}  // namespace sky
