/*
 * Binds a label's text, font size and colour by name.
 */
#include "platform/ui/Text.h"

namespace sky {

SKY_BIND(Text) {
  b.field("text", &Text::text);
  b.field("fontSize", &Text::fontSize);
  b.field("color", &Text::color);
}

}  // namespace sky
