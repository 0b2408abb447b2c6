#pragma once
// The 3D view is drawn into an offscreen target (at the render profile's
// resolution scale) and then put on the window: a plain scaled copy, or,
// while a speed blur is on, a radial smear out of the blur's centre.
#include "app/render/Gl.h"

#include "app/render/GlShader.h"
#include "platform/core/Math.h"

namespace desktop {

class PostPass {
 public:
  ~PostPass();
  bool init();
  // Makes the offscreen target `w` x `h` and binds it for drawing.
  void begin(int w, int h);
  // Puts the target on the default framebuffer of `windowW` x `windowH`.
  void finish(int windowW, int windowH, float blur, sky::Vec2 centre);
  int width() const { return w_; }
  int height() const { return h_; }

 private:
  GlShader blur_;
  GLuint fbo_ = 0, color_ = 0, depth_ = 0, vao_ = 0;
  int w_ = 0, h_ = 0;
};

}  // namespace desktop
