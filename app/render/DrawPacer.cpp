#include "app/render/DrawPacer.h"

#include <algorithm>

namespace desktop {

DrawPacer::~DrawPacer() { endFrame(); }

void DrawPacer::setBudget(long long triangles) {
  budget_ = std::max(0LL, triangles);
  if (budget_ == 0) endFrame();
}

bool DrawPacer::crosses(long long& pending, long long triangles, long long budget) {
  if (budget <= 0) return false;
  pending += std::max(0LL, triangles);
  if (pending < budget) return false;
  pending = 0;
  return true;
}

void DrawPacer::drew(long long triangles) {
  if (!crosses(pending_, triangles, budget_)) return;
  // Wait for the part before this one, so that its binned triangles are
  // freed when the driver takes the next part; the fence's flush sends
  // this part off to be rasterized meanwhile.
  if (inFlight_) {
    glClientWaitSync(inFlight_, GL_SYNC_FLUSH_COMMANDS_BIT, GL_TIMEOUT_IGNORED);
    glDeleteSync(inFlight_);
  }
  inFlight_ = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  glFlush();
  ++parts_;
}

void DrawPacer::endFrame() {
  pending_ = 0;
  if (inFlight_) glDeleteSync(inFlight_);
  inFlight_ = nullptr;
}

}  // namespace desktop
