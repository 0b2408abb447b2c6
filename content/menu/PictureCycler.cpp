/*
 * Steps an image through a picture list on a timer tied to being enabled.
 */
#include "content/menu/PictureCycler.h"

#include "platform/core/Registrar.h"

namespace content {

void PictureCycler::onEnable() {
  // Clears a pending repeat so that two never overlap.
  cancelInvoke("next");
  invokeRepeating("next", period, period);
}

void PictureCycler::onDisable() { cancelInvoke("next"); }

void PictureCycler::next() {
  if (!image || pictures.empty()) return;
  // Advances before showing: with three pictures, the first tick shows index 1, and 2 wraps to 0.
  at_ = (at_ + 1) % pictures.size();
  image->picture = pictures[at_];
}

SKY_BIND(PictureCycler) {
  b.op("next", &PictureCycler::next);
  b.field("image", &PictureCycler::image);
  b.field("pictures", &PictureCycler::pictures);
  b.field("period", &PictureCycler::period);
}

}  // namespace content
