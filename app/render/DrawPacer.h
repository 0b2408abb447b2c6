#pragma once
// Caps how much of a frame a software GL driver holds in RAM at once.
//
// A software rasterizer (Mesa's llvmpipe) bins every triangle of the
// framebuffer it draws into, with its interpolants, before it rasterizes
// any; a whole level-100 frame holds about 20 MB that way, at the top of
// the game's memory. Past `budget` triangles the pacer sends what was drawn
// so far to be rasterized while the next part is binned, and first waits
// for the part before that: at most two parts are held at a time, and the
// pixels are the same. A GPU is never paced (budget 0): there a wait stalls
// the pipeline for nothing.
//
// Tunables: the budget in triangles per part (GameView sets it for
// software GL; 0 is off).
#include "app/render/Gl.h"

namespace desktop {

class DrawPacer {
 public:
  DrawPacer() = default;
  DrawPacer(const DrawPacer&) = delete;
  DrawPacer& operator=(const DrawPacer&) = delete;
  ~DrawPacer();

  void setBudget(long long triangles);
  long long budget() const { return budget_; }
  // Triangles the current part can still take before it is sent (no end
  // when unpaced): a caller that can split its draw ends it there.
  long long room() const;
  // After a draw of `triangles` into the frame.
  void drew(long long triangles);
  // End of the frame's 3D passes: the swap ends the last part.
  void endFrame();
 private:
  long long budget_ = 0;
  long long pending_ = 0;  // triangles drawn since the last part was sent
  GLsync inFlight_ = nullptr;
};

}  // namespace desktop
