#pragma once
// The clocks. Game time, frame time and the fixed step are scaled by the time
// scale; the unscaled clocks are not. Frame time is clamped so a long hitch
// becomes a short slow frame, not a teleport.
namespace sky {

struct GameTime {
  double time = 0;              // game seconds since the engine started
  float deltaTime = 0;          // scaled seconds of this frame (the fixed step inside fixedUpdate)
  double unscaledTime = 0;
  float unscaledDeltaTime = 0;
  float timeScale = 1;
  float fixedDeltaTime = 0.02f;  // game seconds per physics step
  float maximumDeltaTime = 1.0f / 3.0f;  // clamp of one frame, unscaled
  int maxFixedStepsPerFrame = 8;  // catch-up cap; the rest is dropped, not carried
  long long frameCount = 0;
  long long fixedStepCount = 0;
  double fixedTime = 0;
  bool inFixedStep = false;
};

}  // namespace sky
