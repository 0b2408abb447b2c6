#include "platform/render/Light.h"

namespace sky {

SKY_BIND(Light) {
  b.field("color", &Light::color);
  b.field("intensity", &Light::intensity);
}

}  // namespace sky
