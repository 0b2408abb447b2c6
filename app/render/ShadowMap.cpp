#include "app/render/ShadowMap.h"

#include <cmath>

namespace desktop {

ShadowMap::~ShadowMap() { ensure(0); }

void ShadowMap::ensure(int res) {
  if (res == resolution_) return;
  if (fbo_) glDeleteFramebuffers(1, &fbo_);
  if (depth_) glDeleteTextures(1, &depth_);
  fbo_ = depth_ = 0;
  resolution_ = res;
  if (res <= 0) return;
  glGenTextures(1, &depth_);
  glBindTexture(GL_TEXTURE_2D, depth_);
  // 16 bits are plenty for the few hundred metres the sun's box spans
  // (millimetre steps, under the polygon offset) and halve the map's memory,
  // which on a phone or a software driver is ordinary RAM.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, res, res, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glGenFramebuffers(1, &fbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
  const GLenum none = GL_NONE;
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

sky::Mat4 ShadowMap::lightMatrix(sky::Vec3 sunDir, sky::Vec3 focus, float size, int res) {
  sunDir = glm::normalize(sunDir);
  const sky::Vec3 up = std::fabs(sunDir.y) > 0.95f ? sky::Vec3(0, 0, 1) : sky::Vec3(0, 1, 0);
  const float depth = size * 2.5f + 200.0f;
  sky::Mat4 view = glm::lookAt(sky::Vec3(0), sunDir, up);
  // Snap the focus to the texel grid in light space.
  sky::Vec4 f = view * sky::Vec4(focus, 1);
  const float texel = size / static_cast<float>(res > 0 ? res : 1);
  f.x = std::floor(f.x / texel) * texel;
  f.y = std::floor(f.y / texel) * texel;
  const float h = size * 0.5f;
  const sky::Mat4 proj = glm::ortho(f.x - h, f.x + h, f.y - h, f.y + h, -f.z - depth * 0.5f, -f.z + depth * 0.5f);
  return proj * view;
}

}  // namespace desktop
