/*
 * Plays the effect described by a constant row. start() serves the FirstRun rows and update() the
 * Watch rows, using hasPlayed to notice when Main turns active; both go through playAnimation,
 * which restores the resting pose before it starts a tween.
 */
#include "ads/popups/PopupEffect.h"

#include "platform/core/Log.h"
#include "platform/tween/Tween.h"

// Lets a Watch row play again when its own object is shown anew while Main stayed active.
void PopupEffect::onEnable() { hasPlayed = false; }

void PopupEffect::start() {
  if (row_.start == EffectStart::FirstRun) playAnimation();
}

void PopupEffect::update() {
  if (row_.watch == EffectWatch::None) return;
  if (sky::debugLogEnabled()) sky::logDebug(std::string("playing") + (hasPlayed ? "True" : "False"));
  if (row_.watch == EffectWatch::LogOnly) return;
  if (Main && Main->activeInHierarchy()) {
    if (!hasPlayed) {
      sky::logDebug("playing");
      if (row_.start == EffectStart::Watch) playAnimation();
      hasPlayed = true;
    }
  } else {
    hasPlayed = false;
  }
}

void PopupEffect::playAnimation() {
  sky::Transform& t = transform();
  // Taken once, before the first tween; a later reading could catch the object in mid-effect and
  // keep that as its rest.
  if (!rested_) {
    rested_ = true;
    restScale_ = t.localScale();
    restRotation_ = t.localRotation();
  }
  sky::Tween::kill(object());
  t.setLocalScale(restScale_);
  t.setLocalRotation(restRotation_);
  const sky::Vec3 v = row_.useXyz ? sky::Vec3(x, y, z) : row_.amount;
  // customscale passes -1 and so gets the duration field; Fade passes 1 and lasts 1 second.
  const float secs = row_.seconds < 0 ? duration : row_.seconds;
  const int loops = row_.endless ? -1 : 1;
  switch (row_.tween) {
    case EffectTween::Punch: sky::Tween::punchScale(object(), v, secs, 0, 1).setLoops(loops); break;
    case EffectTween::Shake: sky::Tween::shakeScale(object(), secs, v, 0).setLoops(loops); break;
    case EffectTween::Rotate: sky::Tween::rotateLocal(object(), v, secs).setLoops(loops); break;
  }
}
