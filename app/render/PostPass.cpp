/*
 * Gives the 3D view an offscreen colour target with depth and stencil, optionally multisampled,
 * and brings it to the window as a radial smear, an edge-filtered copy or a plain scaled blit. A
 * frame is bracketed by begin, which rebuilds the targets on a change and leaves one bound for
 * drawing, and finish, which resolves samples into the plain texture and reads from that. Both
 * filters draw one full-screen triangle over the same texture. Shader setup in init has to come
 * before the first finish, and a GL context must be current throughout, destruction included.
 */
#include "app/render/PostPass.h"

#include "app/render/GlStats.h"

#include <algorithm>

namespace desktop {

namespace {

// One triangle larger than the screen, made from gl_VertexID alone, so no vertex buffer is needed.
// Its corners are (-1,-1), (3,-1) and (-1,3), giving vUv (0,0), (2,0) and (0,2); after clipping,
// the visible part covers exactly 0..1.
constexpr const char* kVertex = R"(
out vec2 vUv;
void main() {
  vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
  vUv = p * 0.5 + 0.5;
  gl_Position = vec4(p, 0.0, 1.0);
}
)";

// Twelve taps toward the centre, weighted toward the pixel itself; the
// centre stays sharp and the edges streak.
constexpr const char* kFragment = R"(
in vec2 vUv;
out vec4 fragColor;
uniform sampler2D uScene;
uniform float uStrength;
uniform vec2 uCentre;
void main() {
  vec2 d = vUv - uCentre;
  float reach = uStrength * 0.09 * smoothstep(0.05, 0.6, length(d));
  vec3 sum = vec3(0.0);
  float total = 0.0;
  for (int i = 0; i < 12; ++i) {
    float t = float(i) / 11.0;
    float w = 1.0 - 0.6 * t;
    sum += texture(uScene, vUv - d * reach * t).rgb * w;
    total += w;
  }
  fragColor = vec4(sum / total, 1.0);
}
)";

// A luma edge filter in the manner of FXAA: find the edge's direction from
// the neighbours' brightness and blend along it, leaving flat areas alone.
constexpr const char* kEdgesFragment = R"(
in vec2 vUv;
out vec4 fragColor;
uniform sampler2D uScene;
uniform vec2 uTexel;
float luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
void main() {
  vec3 cM = texture(uScene, vUv).rgb;
  float lM = luma(cM);
  float lNW = luma(texture(uScene, vUv + vec2(-1.0, 1.0) * uTexel).rgb);
  float lNE = luma(texture(uScene, vUv + vec2(1.0, 1.0) * uTexel).rgb);
  float lSW = luma(texture(uScene, vUv + vec2(-1.0, -1.0) * uTexel).rgb);
  float lSE = luma(texture(uScene, vUv + vec2(1.0, -1.0) * uTexel).rgb);
  float lMin = min(lM, min(min(lNW, lNE), min(lSW, lSE)));
  float lMax = max(lM, max(max(lNW, lNE), max(lSW, lSE)));
  if (lMax - lMin < max(0.04, lMax * 0.12)) { fragColor = vec4(cM, 1.0); return; }
  vec2 dir = vec2(-((lNW + lNE) - (lSW + lSE)), (lNW + lSW) - (lNE + lSE));
  float reduce = max((lNW + lNE + lSW + lSE) * 0.03125, 1.0 / 128.0);
  float rcp = 1.0 / (min(abs(dir.x), abs(dir.y)) + reduce);
  dir = clamp(dir * rcp, vec2(-8.0), vec2(8.0)) * uTexel;
  vec3 a = 0.5 * (texture(uScene, vUv - dir * (1.0 / 6.0)).rgb + texture(uScene, vUv + dir * (1.0 / 6.0)).rgb);
  vec3 b = a * 0.5 + 0.25 * (texture(uScene, vUv - dir * 0.5).rgb + texture(uScene, vUv + dir * 0.5).rgb);
  float lB = luma(b);
  fragColor = vec4((lB < lMin || lB > lMax) ? a : b, 1.0);
}
)";

}  // namespace

// Zeroing the names lets this run repeatedly and on a partly built set. The sample count is left
// alone, so a caller that goes on drawing has to set samples_ to match.
void PostPass::releaseMultisample() {
  if (msFbo_) glDeleteFramebuffers(1, &msFbo_);
  if (msColor_) glDeleteRenderbuffers(1, &msColor_);
  if (msDepth_) glDeleteRenderbuffers(1, &msDepth_);
  msFbo_ = msColor_ = msDepth_ = 0;
}

PostPass::~PostPass() {
  releaseMultisample();
  if (fbo_) glDeleteFramebuffers(1, &fbo_);
  if (color_) glDeleteTextures(1, &color_);
  if (depth_) glDeleteRenderbuffers(1, &depth_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
}

// Sampler uniforms are program state and persist, so texture unit 0 is assigned here once and
// finish merely binds its texture there.
bool PostPass::init() {
  glGenVertexArrays(1, &vao_);
  bool ok = blur_.build("speed blur", kVertex, kFragment);
  blur_.use();
  glUniform1i(blur_.uniform("uScene"), 0);
  // The build call stands left of && so that the second shader is still compiled when the first
  // failed, and both get the chance to report errors.
  ok = edges_.build("edge filter", kVertex, kEdgesFragment) && ok;
  edges_.use();
  glUniform1i(edges_.uniform("uScene"), 0);
  return ok;
}

// Cheap to call per frame: storage is reallocated when the size changes, and the multisampled set
// also when the effective sample count does. Sizes below 1 are raised to 1, so a minimised window
// still yields a valid target.
void PostPass::begin(int w, int h, int samples) {
  if (w < 1) w = 1;
  if (h < 1) h = 1;
  if (samples > 1) {
    // The limit belongs to the GPU, so it is queried once, on the first request for more than one
    // sample.
    static const GLint maxSamples = [] {
      GLint n = 0;
      glGetIntegerv(GL_MAX_SAMPLES, &n);
      return n;
    }();
    samples = std::min(samples, static_cast<int>(maxSamples));
  }
  // A request for 1 becomes 0, so samples_ holds either 0 or at least 2, and asking for 0 and 1 in
  // turn causes no rebuild.
  if (samples < 2) samples = 0;
  const bool resized = w != w_ || h != h_ || !fbo_;
  if (resized) {
    if (!fbo_) {
      glGenFramebuffers(1, &fbo_);
      glGenTextures(1, &color_);
      glGenRenderbuffers(1, &depth_);
    }
    glBindTexture(GL_TEXTURE_2D, color_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default minifying filter expects mipmaps; without this the texture, which has a single
    // level, would be incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Both filters sample beside the pixel, at the borders even outside the image. Clamping
    // repeats the edge colour there instead of wrapping in the opposite side.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, w, h);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
    w_ = w;
    h_ = h;
  }
  // The multisampled buffers must match the plain target in size for the resolve, so a resize
  // replaces them even when the sample count stays the same.
  if (resized || samples != samples_) {
    releaseMultisample();
    samples_ = samples;
    if (samples_ > 1) {
      glGenFramebuffers(1, &msFbo_);
      glGenRenderbuffers(1, &msColor_);
      glGenRenderbuffers(1, &msDepth_);
      glBindRenderbuffer(GL_RENDERBUFFER, msColor_);
      glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_RGBA8, w, h);
      glBindRenderbuffer(GL_RENDERBUFFER, msDepth_);
      glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_DEPTH24_STENCIL8, w, h);
      glBindFramebuffer(GL_FRAMEBUFFER, msFbo_);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, msColor_);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, msDepth_);
      // If the driver rejects the combination, drawing falls back to the plain target, and
      // samples() then reports 0.
      if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        releaseMultisample();
        samples_ = 0;
      }
    }
  }
  glBindFramebuffer(GL_FRAMEBUFFER, samples_ > 1 ? msFbo_ : fbo_);
  glViewport(0, 0, w_, h_);
}

// Leaves the window's framebuffer bound with its full viewport, ready for drawing on top. Depth
// test, blending and culling stay off, so later passes must enable what they need.
void PostPass::finish(int windowW, int windowH, float blur, sky::Vec2 centre) {
  if (samples_ > 1) {
    // Resolve the samples into the target the passes below read.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, msFbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, fbo_);
    // A multisampled source can't be scaled while resolving, so both rectangles are w_ x h_; any
    // scaling to the window happens in the steps below.
    glBlitFramebuffer(0, 0, w_, h_, 0, 0, w_, h_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, windowW, windowH);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  // The blur takes precedence over the edge filter, as each path reads color_ and writes straight
  // to the window. With a strength of 1, a pixel 0.6 or more from the centre is smeared over 9% of
  // its distance to it.
  if (blur > 0.001f) {
    blur_.use();
    glUniform1f(blur_.uniform("uStrength"), blur);
    glUniform2f(blur_.uniform("uCentre"), centre.x, centre.y);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, color_);
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    GlStats::count(1);
    glBindVertexArray(0);
    return;
  }
  if (edgeFilter_ && samples_ < 2) {
    edges_.use();
    // The step is one pixel of the offscreen target, not of the window. For a 1440x810 target
    // shown at 1920x1080 it is 1/1440 by 1/810.
    glUniform2f(edges_.uniform("uTexel"), 1.0f / static_cast<float>(w_), 1.0f / static_cast<float>(h_));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, color_);
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    GlStats::count(1);
    glBindVertexArray(0);
    return;
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // Nearest keeps a same-size copy exact; linear smooths it when the resolution scale makes the
  // two sizes differ.
  glBlitFramebuffer(0, 0, w_, h_, 0, 0, windowW, windowH, GL_COLOR_BUFFER_BIT,
                    (w_ == windowW && h_ == windowH) ? GL_NEAREST : GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace desktop
