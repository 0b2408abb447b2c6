/*
 * Turns shapes, glyphs, pictures and triangles into one list of vertices already in window pixels,
 * then draws the list in a single call. After init() has made the GL objects, begin() sets the
 * target size and empties the list, the adding calls append to it, and flush() uploads, draws and
 * empties it again. Paint order is the order of adding, since flush() turns the depth test off and
 * blends. Pictures have an extra step: picture() adds nothing until picturesReady() has obtained a
 * texture from the source.
 */
#include "app/render/UiBatch.h"

#include <utility>

#include "app/render/GlStats.h"

namespace desktop {

namespace {

// Positions arrive in pixels with y down and leave in clip space with y up: on an 800 x 600
// target, pixel (400, 150) becomes (0, 0.5). The location numbers must match the attribute order
// set in init().
constexpr const char* kVertex = R"(
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aLocal;
layout(location = 2) in vec2 aHalf;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aParams;
layout(location = 5) in vec2 aFill;
uniform vec2 uScreen;
out vec2 vLocal;
out vec2 vHalf;
out vec4 vColor;
out vec4 vParams;
out vec2 vFill;
void main() {
  vLocal = aLocal;
  vHalf = aHalf;
  vColor = aColor;
  vParams = aParams;
  vFill = aFill;
  gl_Position = vec4(aPos.x / uScreen.x * 2.0 - 1.0, 1.0 - aPos.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

// The kind and fill mode numbers must stay equal to the Shape and Fill enums; a kind with no
// branch, such as Solid, keeps full alpha. Box and ellipse distances are in pixels, so clamp(0.5 -
// d) is a ramp one pixel wide: d = -0.5 gives 1, 0 gives 0.5 and 0.5 gives 0. Radial fill measures
// its angle from +y towards +x, so a fill of 0.25 keeps the quarter between those axes.
constexpr const char* kFragment = R"(
in vec2 vLocal;
in vec2 vHalf;
in vec4 vColor;
in vec4 vParams;
in vec2 vFill;
out vec4 fragColor;
uniform sampler2D uAtlas;
uniform sampler2D uPicture;

float roundBox(vec2 p, vec2 b, float r) {
  r = min(r, min(b.x, b.y));
  vec2 q = abs(p) - b + vec2(r);
  return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}
float ellipse(vec2 p, vec2 b) {
  float k = length(p / max(b, vec2(0.001)));
  return (k - 1.0) * min(b.x, b.y);
}
float star(vec2 p, float r, float rf) {
  const vec2 k1 = vec2(0.809016994375, -0.587785252292);
  const vec2 k2 = vec2(-k1.x, k1.y);
  p.x = abs(p.x);
  p -= 2.0 * max(dot(k1, p), 0.0) * k1;
  p -= 2.0 * max(dot(k2, p), 0.0) * k2;
  p.x = abs(p.x);
  p.y -= r;
  vec2 ba = rf * vec2(-k1.y, k1.x) - vec2(0.0, 1.0);
  float h = clamp(dot(p, ba) / dot(ba, ba), 0.0, r);
  return length(p - ba * h) * sign(p.y * ba.x - p.x * ba.y);
}
vec3 hsv(float h, float s, float v) {
  vec3 k = clamp(abs(mod(h * 6.0 + vec3(0.0, 4.0, 2.0), 6.0) - 3.0) - 1.0, 0.0, 1.0);
  return v * mix(vec3(1.0), k, s);
}

void main() {
  int kind = int(vParams.x + 0.5);
  vec2 p = vLocal;
  vec2 b = vHalf;
  // Partial fills (bars, countdown rings) cut the shape before it is drawn.
  int fillMode = int(vFill.y + 0.5);
  if (fillMode == 1 && (p.x + b.x) / max(2.0 * b.x, 0.001) > vFill.x) discard;
  if (fillMode == 3 && (p.y + b.y) / max(2.0 * b.y, 0.001) > vFill.x) discard;
  if (fillMode == 2) {
    float ang = atan(p.x, p.y);
    if (ang < 0.0) ang += 6.28318530718;
    if (ang / 6.28318530718 > vFill.x) discard;
  }
  vec4 c = vColor;
  float alpha = 1.0;
  if (kind == 1) {
    alpha = clamp(0.5 - roundBox(p, b, vParams.y), 0.0, 1.0);
  } else if (kind == 2) {
    alpha = clamp(0.5 - ellipse(p, b), 0.0, 1.0);
  } else if (kind == 3) {
    alpha = clamp(0.5 - (abs(ellipse(p, b - vec2(vParams.y * 0.5))) - vParams.y * 0.5), 0.0, 1.0);
  } else if (kind == 4) {
    alpha = texture(uAtlas, vLocal).r;
  } else if (kind == 5) {
    vec2 t = clamp((p + b) / max(2.0 * b, vec2(0.001)), 0.0, 1.0);
    c.rgb *= hsv(vParams.y, t.x, t.y);
  } else if (kind == 6) {
    float t = clamp((p.y + b.y) / max(2.0 * b.y, 0.001), 0.0, 1.0);
    c.rgb *= hsv(t, 1.0, 1.0);
  } else if (kind == 7) {
    vec2 cell = floor((p + b) / max(vParams.y, 1.0));
    c.rgb *= mod(cell.x + cell.y, 2.0) < 0.5 ? vec3(1.0) : vec3(0.75);
  } else if (kind == 8) {
    float d = roundBox(p, b, vParams.y);
    alpha = clamp(0.5 - (abs(d + vParams.z * 0.5) - vParams.z * 0.5), 0.0, 1.0);
  } else if (kind == 9) {
    float d = roundBox(p, b - vec2(vParams.z), vParams.y);
    alpha = 1.0 - smoothstep(-vParams.z * 0.5, vParams.z, d);
  } else if (kind == 10) {
    // Triangle pointing to +x inside the box.
    vec2 q = p / max(b, vec2(0.001));
    float d = max(-q.x - 1.0, abs(q.y) - (1.0 - q.x) * 0.5);
    alpha = clamp(0.5 - d * min(b.x, b.y) * 0.9, 0.0, 1.0);
  } else if (kind == 11) {
    float k = clamp(length(p / max(b, vec2(0.001))), 0.0, 1.0);
    alpha = (1.0 - k) * (1.0 - k);
  } else if (kind == 12) {
    float r = min(b.x, b.y);
    alpha = clamp(0.5 - star(vec2(p.x, p.y), r, 0.45), 0.0, 1.0);
  } else if (kind == 13) {
    // Premultiplied texels filter cleanly; the blend wants them straight.
    vec4 t = texture(uPicture, vLocal);
    c *= vec4(t.rgb / max(t.a, 0.004), t.a);
  }
  fragColor = vec4(c.rgb, c.a * alpha);
  if (fragColor.a <= 0.002) discard;
}
)";

}  // namespace

// The ids are 0 until init() runs, so there may be nothing to delete; otherwise the GL context
// must still be current here.
UiBatch::~UiBatch() {
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
}

// Returns whether the shader built; the vertex array and buffer are created either way.
bool UiBatch::init() {
  const bool ok = shader_.build("ui", kVertex, kFragment);
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  // Must be bound before the attribute calls below, because glVertexAttribPointer records the
  // buffer bound at that moment.
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  const GLsizei stride = sizeof(Vertex);
  // Floats per attribute, in the field order of Vertex. They add up to 16 floats, so the byte
  // offsets come out as 0, 8, 16, 24, 40 and 56 with a stride of 64. A field added to Vertex needs
  // a change here and in the vertex shader too.
  const int sizes[] = {2, 2, 2, 4, 4, 2};
  size_t offset = 0;
  for (int i = 0; i < 6; ++i) {
    glEnableVertexAttribArray(i);
    glVertexAttribPointer(i, sizes[i], GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset));
    offset += sizeof(float) * sizes[i];
  }
  glBindVertexArray(0);
  // Sampler units are stored in the program, so setting them once is enough, but the program has
  // to be in use. Unit 0 is the glyph atlas and unit 1 the picture texture, as flush() binds them.
  shader_.use();
  glUniform1i(shader_.uniform("uAtlas"), 0);
  glUniform1i(shader_.uniform("uPicture"), 1);
  return ok;
}

// The size is in pixels and feeds both the viewport and uScreen. Anything added but not flushed is
// dropped.
void UiBatch::begin(int width, int height) {
  width_ = width;
  height_ = height;
  vertices_.clear();
}

// Works out each corner twice: its window position through `m`, and its offset from the box centre
// in pixels along the box's own axes, which the shader measures distances with. A 100 x 40 box at
// scale 2 has half = (100, 40); with the margin, pad is 0.5 units and the corner offsets reach
// (101, 41).
void UiBatch::quad(const Affine2& m, sky::Vec2 min, sky::Vec2 size, sky::Color top, sky::Color bottom, Shape kind,
                   float a, float b, float fill, Fill fillMode) {
  if (size.x <= 0 || size.y <= 0) return;
  const float s = m.scale();
  const sky::Vec2 half = size * 0.5f * s;
  // One pixel of margin so smoothed edges are not clipped by the quad.
  const float pad = (kind == Shape::Solid || kind == Shape::Glyph || kind == Shape::HsvSquare || kind == Shape::HueStrip ||
                     kind == Shape::Checker)
                        ? 0.0f
                        : 1.0f / (s > 0 ? s : 1);
  const sky::Vec2 lo = min - sky::Vec2(pad), hi = min + size + sky::Vec2(pad);
  const sky::Vec2 centre = min + size * 0.5f;
  const sky::Vec2 corners[4] = {{lo.x, lo.y}, {hi.x, lo.y}, {hi.x, hi.y}, {lo.x, hi.y}};
  Vertex v[4];
  for (int i = 0; i < 4; ++i) {
    const sky::Vec2 px = m.apply(corners[i]);
    const sky::Vec2 local = (corners[i] - centre) * s;
    // Frames have y up, so the corners with the larger y are the top edge.
    const sky::Color c = corners[i].y > centre.y ? top : bottom;
    v[i] = {px.x, px.y, local.x, local.y, half.x, half.y, c.r, c.g, c.b, c.a,
            static_cast<float>(kind), a * s, b * s, 0, fill, static_cast<float>(fillMode)};
    if (kind == Shape::RoundFrame || kind == Shape::SoftShadow) v[i].pc = b * s;
    if (kind == Shape::HsvSquare) v[i].pa = a;  // a hue, not a length
  }
  // The draw has no index buffer, so the two triangles repeat the corners of their shared
  // diagonal, 0 and 2.
  vertices_.insert(vertices_.end(), {v[0], v[1], v[2], v[0], v[2], v[3]});
}

void UiBatch::shape(const Affine2& m, sky::Vec2 min, sky::Vec2 size, sky::Color color, Shape kind, float a, float b,
                    float fill, Fill fillMode) {
  if (color.a <= 0.001f) return;
  quad(m, min, size, color, color, kind, a, b, fill, fillMode);
}

// Unlike shape(), this has no early return for transparent colours, so a fade from opaque to alpha
// 0 is still drawn.
void UiBatch::gradient(const Affine2& m, sky::Vec2 min, sky::Vec2 size, sky::Color top, sky::Color bottom, Shape kind,
                       float a) {
  quad(m, min, size, top, bottom, kind, a, 0, 1, Fill::None);
}

// The local coordinates carry atlas positions here instead of pixel offsets, which is why this
// does not go through quad().
void UiBatch::glyph(const Affine2& m, sky::Vec2 mn, sky::Vec2 mx, float u0, float v0, float u1, float v1,
                    sky::Color color) {
  if (color.a <= 0.001f) return;
  // Box corners (y up) with the atlas's rows running down.
  const sky::Vec2 corners[4] = {{mn.x, mn.y}, {mx.x, mn.y}, {mx.x, mx.y}, {mn.x, mx.y}};
  // The lower corners come first and take v1, the larger v, because v grows downwards in the
  // atlas.
  const float us[4] = {u0, u1, u1, u0}, vs[4] = {v1, v1, v0, v0};
  Vertex v[4];
  for (int i = 0; i < 4; ++i) {
    const sky::Vec2 px = m.apply(corners[i]);
    v[i] = {px.x, px.y, us[i], vs[i], 1, 1, color.r, color.g, color.b, color.a, static_cast<float>(Shape::Glyph), 0, 0, 0, 1, 0};
  }
  vertices_.insert(vertices_.end(), {v[0], v[1], v[2], v[0], v[2], v[3]});
}

// `uv` holds (u0, v0, u1, v1), so the upper corners take uv.y and the lower ones uv.w. `color`
// multiplies the texel once the shader has divided out its alpha.
void UiBatch::picture(const Affine2& m, sky::Vec2 mn, sky::Vec2 mx, sky::Vec4 uv, sky::Color color) {
  if (color.a <= 0.001f || !pictures_) return;
  const sky::Vec2 corners[4] = {{mn.x, mn.y}, {mx.x, mn.y}, {mx.x, mx.y}, {mn.x, mx.y}};
  const float us[4] = {uv.x, uv.z, uv.z, uv.x}, vs[4] = {uv.w, uv.w, uv.y, uv.y};
  Vertex v[4];
  for (int i = 0; i < 4; ++i) {
    const sky::Vec2 px = m.apply(corners[i]);
    v[i] = {px.x, px.y, us[i], vs[i], 1, 1, color.r, color.g, color.b, color.a, static_cast<float>(Shape::Picture), 0, 0, 0, 1, 0};
  }
  vertices_.insert(vertices_.end(), {v[0], v[1], v[2], v[0], v[2], v[3]});
}

// Forgetting the old id makes the next picturesReady() ask the new source. The batch only borrows
// the texture and never deletes it.
void UiBatch::setPictureSource(std::function<GLuint()> source) {
  pictureSource_ = std::move(source);
  pictures_ = 0;
}

bool UiBatch::picturesReady() {
  // Asked once: a source that has nothing gives nothing again.
  if (pictureSource_) {
    pictures_ = pictureSource_();
    // Dropping the function also frees whatever it captured; later calls just test the stored id.
    pictureSource_ = nullptr;
  }
  return pictures_ != 0;
}

// Kind 0 is Solid, which ignores the local coordinates, so they can stay 0. The corners may come
// in either winding, as flush() turns culling off.
void UiBatch::triangle(const Affine2& m, sky::Vec2 p0, sky::Vec2 p1, sky::Vec2 p2, sky::Color c) {
  if (c.a <= 0.001f) return;
  for (const sky::Vec2& p : {p0, p1, p2}) {
    const sky::Vec2 px = m.apply(p);
    vertices_.push_back({px.x, px.y, 0, 0, 1, 1, c.r, c.g, c.b, c.a, 0, 0, 0, 0, 1, 0});
  }
}

// With nothing added, GL state is left untouched. Otherwise depth test, culling and blending are
// all off on return, so a 3D pass that follows must enable what it needs.
void UiBatch::flush(GLuint atlas) {
  if (vertices_.empty()) return;
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Alpha has its own source factor of ONE so that coverage adds up properly: alpha 0.5 over an
  // opaque target gives 0.5 + 0.5 = 1, where SRC_ALPHA would leave 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glViewport(0, 0, width_, height_);
  shader_.use();
  glUniform2f(shader_.uniform("uScreen"), static_cast<float>(width_), static_cast<float>(height_));
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, atlas);
  if (pictures_) {
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, pictures_);
    // Unit 0 is made active again so later texture binds do not land on the picture unit.
    glActiveTexture(GL_TEXTURE0);
  }
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
               GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
  // Each adding call appends whole triangles, so the division is exact.
  GlStats::count(static_cast<long long>(vertices_.size() / 3));
  glBindVertexArray(0);
  glDisable(GL_BLEND);
  // A second flush() in the same frame draws only what was added since, over the earlier result
  // and at the same size.
  vertices_.clear();
}

}  // namespace desktop
