#pragma once
// The 3D view is drawn into an offscreen target (at the render profile's
// resolution scale) and then put on the window: a plain scaled copy, or,
// while a speed blur is on, a radial smear out of the blur's centre. With
// anti-aliasing the view is drawn into a multisampled target first and
// resolved into the plain one before it goes on.
#include "app/render/Gl.h"

#include "app/render/GlShader.h"
#include "platform/core/Math.h"

namespace desktop {

class PostPass {
 public:
  ~PostPass();
  bool init();
  // Makes the offscreen target `w` x `h` (multisampled with `samples` > 1,
  // as far as the GL allows) and binds it for drawing.
  void begin(int w, int h, int samples = 0);
  // Puts the target on the default framebuffer of `windowW` x `windowH`.
  void finish(int windowW, int windowH, float blur, sky::Vec2 centre);
  int width() const { return w_; }
  int height() const { return h_; }
  int samples() const { return samples_; }

 private:
  GlShader blur_;
  GLuint fbo_ = 0, color_ = 0, depth_ = 0, vao_ = 0;
  int w_ = 0, h_ = 0;
  // The multisampled target, when anti-aliasing is on.
  GLuint msFbo_ = 0, msColor_ = 0, msDepth_ = 0;
  int samples_ = 0;
};

}  // namespace desktop
