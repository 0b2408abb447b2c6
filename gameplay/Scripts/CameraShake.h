#pragma once
// Shakes its object's local rotation with a strength (degrees) that decays
// with the remaining duration: each frame the duration loses the fraction
// min(1, frame time) of itself and the strength follows in proportion; the
// shake ends below 0.01. The shake is an offset on top of the local
// rotation the object had when it began (a camera keeps looking where it
// was aimed, shaking about that aim) and ends back on that aim.
//
// Tunables: shakeAmount (degrees), shakeDuration, smooth / smoothAmount
// (easing rate toward each new angle, 1/s), debugMode (shake at start).
#include "platform/core/Component.h"

class CameraShake : public sky::Component {
 public:
  bool debugMode = false;
  float shakeAmount = 0;
  float shakeDuration = 0;
  bool smooth = false;
  float smoothAmount = 5;
  float shakePercentage = 0;
  float startAmount = 0;
  float startDuration = 0;
  bool isRunning = false;

  void ShakeCamera();
  void ShakeCamera(float amount, float duration);

 protected:
  void start() override;

 private:
  sky::Routine Shake();
};
