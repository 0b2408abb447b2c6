#pragma once
// The sun's shadow map: a depth texture rendered from the sun over a square
// that follows the camera, snapped to whole texels so shadows do not crawl
// as the camera moves.
#include "app/render/Gl.h"

#include "platform/core/Math.h"

namespace desktop {

class ShadowMap {
 public:
  ~ShadowMap();
  // (Re)allocates for `resolution` texels square; 0 frees it.
  void ensure(int resolution);
  int resolution() const { return resolution_; }
  GLuint texture() const { return depth_; }
  GLuint framebuffer() const { return fbo_; }

  // Light view-projection for a sun travelling along `sunDir`, covering a
  // square of `size` metres around `focus`.
  static sky::Mat4 lightMatrix(sky::Vec3 sunDir, sky::Vec3 focus, float size, int resolution);

 private:
  GLuint depth_ = 0;
  GLuint fbo_ = 0;
  int resolution_ = 0;
};

}  // namespace desktop
