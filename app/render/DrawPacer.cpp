#include "app/render/DrawPacer.h"

#include <algorithm>
#include <limits>

namespace desktop {

DrawPacer::~DrawPacer() { endFrame(); }

void DrawPacer::setBudget(long long triangles) {
  budget_ = std::max(0LL, triangles);
  if (budget_ == 0) endFrame();
}

long long DrawPacer::room() const {
  return budget_ > 0 ? std::max(1LL, budget_ - pending_) : std::numeric_limits<long long>::max();
}

void DrawPacer::drew(long long triangles) {
  if (budget_ <= 0) return;
  pending_ += std::max(0LL, triangles);
  if (pending_ < budget_) return;
  pending_ = 0;
  // Wait for the part before this one, so that its binned triangles are
  // freed when the driver takes the next part; the fence's flush sends
  // this part off to be rasterized meanwhile.
  if (inFlight_) {
    glClientWaitSync(inFlight_, GL_SYNC_FLUSH_COMMANDS_BIT, GL_TIMEOUT_IGNORED);
    glDeleteSync(inFlight_);
  }
  inFlight_ = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  glFlush();
}

void DrawPacer::endFrame() {
  pending_ = 0;
  if (inFlight_) glDeleteSync(inFlight_);
  inFlight_ = nullptr;
}

}  // namespace desktop
