/*
 * Sets the main texture offset from the absolute physics clock at each fixed step, so the offset
 * depends on time alone and no error accumulates.
 */
#include "Animations/Scripts/ScrollingTextures.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/MeshRenderer.h"

void ScrollingTextures::DoActivateTrigger() { scroll = !scroll; }

void ScrollingTextures::fixedUpdate() {
  if (!scroll) return;
  auto* renderer = renderer_.of(&object());
  if (!renderer) {
    // Logged once per component, not again at each physics step.
    if (!reportedMissing_) sky::logError(describe() + ": no mesh renderer to scroll");
    reportedMissing_ = true;
    return;
  }
  // Inside a physics step the step's own clock is game time.
  const auto t = static_cast<float>(engine().time().fixedTime);
  renderer->material()->mainTextureOffset = {t * horizontalScrollSpeed, t * verticalScrollSpeed};
}

SKY_BIND(ScrollingTextures) { bindScrollingSurface(b); }
