/*
 * Starts a routine on each enable that waits, then activates crossbtn if it still exists.
 */
#include "ads/popups/crossx.h"

void crossx::onEnable() { startRoutine(showCross()); }

sky::Routine crossx::showCross() {
  co_await sky::waitSeconds(delaySeconds);
  if (sky::Object* b = crossbtn.get()) b->setActive(true);
}

SKY_BIND(crossx) { b.field("crossbtn", &crossx::crossbtn); }
