#pragma once
// The 3D view is drawn into an offscreen target (at the render profile's
// resolution scale) and then put on the window: a plain scaled copy, or,
// while a speed blur is on, a radial smear out of the blur's centre.
// Edges are smoothed by multisampling the target where the GPU does it
// cheaply, otherwise (software GL, where every sample costs CPU time and
// memory) by an edge filter on the way to the window.
#include "app/render/Gl.h"

#include "app/render/GlShader.h"
#include "platform/core/Math.h"

namespace desktop {

class PostPass {
 public:
  ~PostPass();
  bool init();
  // Makes the offscreen target `w` x `h` with `samples` samples per pixel
  // (clamped to what the GPU offers; 0 or 1: none) and binds it.
  void begin(int w, int h, int samples = 0);
  // The edge filter for the copy to the window (used without multisampling).
  void setEdgeFilter(bool on) { edgeFilter_ = on; }
  int samples() const { return samples_; }
  // Puts the target on the default framebuffer of `windowW` x `windowH`.
  void finish(int windowW, int windowH, float blur, sky::Vec2 centre);
  int width() const { return w_; }
  int height() const { return h_; }

 private:
  void releaseMultisample();
  GlShader blur_;
  GlShader edges_;
  GLuint fbo_ = 0, color_ = 0, depth_ = 0, vao_ = 0;
  GLuint msFbo_ = 0, msColor_ = 0, msDepth_ = 0;
  int w_ = 0, h_ = 0, samples_ = 0;
  bool edgeFilter_ = false;
};

}  // namespace desktop
