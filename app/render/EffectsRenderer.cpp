/*
 * Simulates particles on the CPU and draws them, together with lines and world-space text, as
 * textured quads from one streamed vertex buffer. Each render() walks the engine's objects, steps
 * every active particle system through its own Emitter record and appends six vertices per quad to
 * a blended or an additive list; flush() then uploads and draws each list. Quads are built in
 * world space from the view's axes, so the shader only projects, shapes and fogs them. init() must
 * run first with a GL context current, and render() once per frame, since it also advances the
 * simulation.
 */
#include "app/render/EffectsRenderer.h"

#include <algorithm>
#include <cmath>

#include "app/render/GlStats.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TextMesh.h"

namespace desktop {

using namespace sky;

namespace {

// Positions arrive in world space, so there is no model matrix. The distance to the camera is
// passed on for the fog.
constexpr const char* kVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aShape;
uniform mat4 uViewProj;
uniform vec3 uCamPos;
out vec2 vUv;
out vec4 vColor;
out float vShape;
out float vDist;
void main() {
  vUv = aUv;
  vColor = aColor;
  vShape = aShape;
  vDist = length(aPos - uCamPos);
  gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

// Shapes: 0 solid, 1 soft puff, 2 spark, 3 shard, 4 glyph, 5 flame, 6 star.
constexpr const char* kFragment = R"(
in vec2 vUv;
in vec4 vColor;
in float vShape;
in float vDist;
out vec4 fragColor;
uniform sampler2D uAtlas;
uniform vec3 uFogColor;
uniform vec3 uFog;
void main() {
  int s = int(vShape + 0.5);
  vec2 p = vUv * 2.0 - 1.0;
  float r = length(p);
  float a = 1.0;
  if (s == 1) a = smoothstep(1.0, 0.15, r);
  else if (s == 2) a = clamp(pow(max(1.0 - r, 0.0), 2.0) * 1.8, 0.0, 1.0);
  else if (s == 3) a = step(abs(p.x) * 1.4 + abs(p.y), 0.9 - 0.3 * p.x);
  else if (s == 4) a = texture(uAtlas, vUv).r;
  else if (s == 5) a = smoothstep(1.0, 0.0, length(vec2(p.x * 1.4, p.y))) * 1.2;
  else if (s == 6) a = clamp(max(1.0 - abs(p.x) * 6.0 - abs(p.y), 0.0) + max(1.0 - abs(p.y) * 6.0 - abs(p.x), 0.0) +
                         max(1.0 - r * 2.5, 0.0), 0.0, 1.0);
  float f = uFog.z * clamp((vDist - uFog.x) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0);
  fragColor = vec4(mix(vColor.rgb, uFogColor, f), vColor.a * a * (1.0 - f * 0.5));
  if (fragColor.a <= 0.003) discard;
}
)";

// How each look is drawn: its sprite shape and how much its quads stretch
// along their motion (seconds of travel added to their length), so sparks,
// flame tongues and spray read as fast streaks rather than round dots.
// `inherit` is the share of a moving emitter's velocity its particles keep:
// a flame stays a tongue behind the exhaust, tyre smoke hangs where it rose.
struct LookStyle {
  const char* preset;
  // A number from the fragment shader's list. Shape 5 also makes render() add the glow and trail
  // of flameExtras() and blend additively.
  int shape;
  // At 20 m/s a stretch of 0.05 adds 1 m to the quad; 0 gives plain billboards.
  float stretch;
  float inherit;
};
constexpr LookStyle kStyles[] = {
    {"fireworks", 2, 0.03f, 0}, {"cracks", 3, 0, 0},     {"flame", 5, 0.05f, 1.0f}, {"sparkle", 6, 0, 0.5f},
    {"sparks", 2, 0.05f, 0},    {"splash", 1, 0.05f, 0}, {"tyresmoke", 1, 0, 0.25f},
};

// An unknown preset is drawn as a soft puff, without stretch or inherited motion.
LookStyle styleFor(const std::string& preset) {
  for (const LookStyle& s : kStyles)
    if (preset == s.preset) return s;
  return {"", 1, 0, 0};
}

const Color kFlameCore{0.55f, 0.75f, 1.0f, 1};

Color lerp(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

EffectsRenderer::~EffectsRenderer() {
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
}

// Returns whether the shader built; the vertex array and buffer are made either way. The attribute
// offsets of 0, 3, 5 and 9 floats must match both Vertex and the shader's locations.
bool EffectsRenderer::init() {
  const bool ok = shader_.build("effects", kVertex, kFragment);
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  const GLsizei stride = sizeof(Vertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(sizeof(float) * 3));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(sizeof(float) * 5));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(sizeof(float) * 9));
  glBindVertexArray(0);
  shader_.use();
  glUniform1i(shader_.uniform("uAtlas"), 0);
  // A fixed seed, so the same sequence of draws gives the same effects on each run.
  random_.seed(20240611);
  return ok;
}

// Steps one system by dt: births first, then motion, then removal of the expired. `budget` limits
// births only, so particles already alive are kept even when it is 0.
void EffectsRenderer::simulate(Emitter& e, ParticleSystem& ps, float dt, int budget) {
  const Transform& t = ps.transform();
  const Vec3 origin = t.position();
  const Vec3 fwd = t.forward(), right = t.right(), up = t.up();
  // A moving emitter spreads a frame's particles along the way it came, so
  // a fast car leaves a trail rather than beads.
  if (!e.placed) e.lastOrigin = origin;
  // On the first call the last origin was just set to the present one, so no motion is seen from
  // the default position.
  e.placed = true;
  // (A jump of more than 10 m in a frame is a respawn, not motion.)
  const Vec3 moved = glm::length(origin - e.lastOrigin) < 10 ? origin - e.lastOrigin : Vec3(0);
  // The emitter's velocity, moved / dt, times the inherited share. A frame with dt 0 has no
  // velocity and must not divide.
  const Vec3 carried = dt > 0 ? moved * (e.inherit / dt) : Vec3(0);
  e.carried = carried;
  e.lastOrigin = origin;
  auto spawn = [&](int n) {
    // Births refused by the cap are dropped, not made up later.
    for (int i = 0; i < n && static_cast<int>(e.live.size()) < std::min(ps.maxParticles, budget); ++i) {
      // Each particle gets its own slice of the frame: with n = 4, number 1 falls between 0.25 and
      // 0.5 of the way. Position and starting age both use this, so those born further back start
      // older.
      const float along = (static_cast<float>(i) + random_.range(0.0f, 1.0f)) / static_cast<float>(std::max(n, 1));
      // A direction within `spread` degrees of the emitter's forward.
      const float spread = glm::radians(std::clamp(ps.spread, 0.0f, 180.0f));
      // Drawing the cosine evenly, rather than the angle, spreads directions evenly over the
      // cone's cap instead of crowding them at its axis. At 180 degrees it runs from -1 to 1, the
      // whole sphere.
      const float cosA = 1 - random_.range(0.0f, 1.0f) * (1 - std::cos(spread));
      const float sinA = std::sqrt(std::max(0.0f, 1 - cosA * cosA));
      const float phi = random_.range(0.0f, 6.2831853f);
      const Vec3 dir = fwd * cosA + (right * std::cos(phi) + up * std::sin(phi)) * sinA;
      const float speed = ps.speed * random_.range(0.6f, 1.15f);
      e.live.push_back({origin - moved * (1 - along), dir * speed + carried, dt * (1 - along),
                        ps.lifetime * random_.range(0.7f, 1.1f), ps.startSize * random_.range(0.8f, 1.2f), ps.endSize});
    }
  };
  // A changed play count means the system was started again, which gives one burst, even if it was
  // started several times since the last step.
  if (ps.playCount() != e.seenPlays) {
    e.seenPlays = ps.playCount();
    spawn(ps.burst);
  }
  // A duration of 0 or less emits for as long as the system plays.
  const bool emitting = ps.isPlaying() && (ps.duration <= 0 || ps.engine().time().time - ps.playStartedAt() < ps.duration);
  if (emitting && ps.rate > 0) {
    // Keeps the fraction of a particle for later frames: at a rate of 30 and 1/60 s each frame
    // adds 0.5, so every second frame gives birth to one.
    e.carry += ps.rate * dt;
    const int n = static_cast<int>(e.carry);
    e.carry -= static_cast<float>(n);
    spawn(n);
  }
  for (Particle& p : e.live) {
    p.age += dt;
    p.velocity.y -= ps.gravity * dt;
    // In this form the factor stays between 0 and 1 however long the frame, so drag slows a
    // particle but cannot turn it round.
    p.velocity *= 1.0f / (1.0f + 0.6f * dt);  // air drag
    p.position += p.velocity * dt;
  }
  std::erase_if(e.live, [](const Particle& p) { return p.age >= p.life; });
}

// Adds what a flame shows besides its particles. It is called each frame for flames that have
// stopped as well, so that the trail can run out.
void EffectsRenderer::flameExtras(Emitter& e, const ParticleSystem& ps, const ViewInfo& view, std::vector<Vertex>& out) {
  // The flame's trail: where the nozzle was over the last moments, fading.
  const bool burning = ps.isPlaying();
  if (burning) {
    const Vec3 at = ps.transform().position();
    if (!e.trail.empty() && glm::length(at - e.trail.back()) > 10) e.trail.clear();  // a respawn
    e.trail.push_back(at);
  } else if (!e.trail.empty()) {
    // Once the flame is out, one point goes from the oldest end per call until none is left.
    e.trail.erase(e.trail.begin());
  }
  if (e.trail.size() > kTrailLength) e.trail.erase(e.trail.begin());
  for (std::size_t i = 0; i + 1 < e.trail.size(); ++i) {
    // Rises from old to new: with 8 points the oldest segment has 1/8 and the newest 7/8, so
    // opacity, which goes with k squared, falls away quickly towards the tail.
    const float k = static_cast<float>(i + 1) / static_cast<float>(e.trail.size());
    streak(out, e.trail[i + 1], e.trail[i + 1] - e.trail[i], 0.35f + 0.25f * k, Color{0.3f, 0.55f, 1.0f, 0.35f * k * k}, 1,
           view);
  }
  if (!burning) return;
  // A soft glow round the nozzle, flickering.
  const float flicker = 0.85f + 0.15f * std::sin(static_cast<float>(ps.engine().time().time) * 47.0f);
  billboard(out, ps.transform().position(), 1.8f * flicker, Color{1.0f, 0.55f, 0.25f, 0.45f}, 1, view);
  billboard(out, ps.transform().position(), 0.8f, Color{0.6f, 0.8f, 1.0f, 0.7f}, 1, view);
}

// Corners go round the edge from a to d, and uv holds (u0, v0, u1, v1): a takes the first pair, c
// the second. The two triangles share the diagonal a-c. Their winding does not matter, as render()
// turns culling off.
void EffectsRenderer::quad(std::vector<Vertex>& out, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec4 uv, Color col, int shape) {
  const float s = static_cast<float>(shape);
  const Vertex va{a.x, a.y, a.z, uv.x, uv.y, col.r, col.g, col.b, col.a, s};
  const Vertex vb{b.x, b.y, b.z, uv.z, uv.y, col.r, col.g, col.b, col.a, s};
  const Vertex vc{c.x, c.y, c.z, uv.z, uv.w, col.r, col.g, col.b, col.a, s};
  const Vertex vd{d.x, d.y, d.z, uv.x, uv.w, col.r, col.g, col.b, col.a, s};
  out.insert(out.end(), {va, vb, vc, va, vc, vd});
}

// `size` is the full edge length, hence the halves.
void EffectsRenderer::billboard(std::vector<Vertex>& out, Vec3 c, float size, Color col, int shape, const ViewInfo& view) {
  const Vec3 r = view.right * (size * 0.5f), u = view.up * (size * 0.5f);
  quad(out, c - r - u, c + r - u, c + r + u, c - r + u, Vec4(0, 0, 1, 1), col, shape);
}

// Draws a quad turned to the camera and stretched along `travel`, a distance in metres.
void EffectsRenderer::streak(std::vector<Vertex>& out, Vec3 c, Vec3 travel, float size, Color col, int shape,
                             const ViewInfo& view) {
  // The travel as seen on screen: its part across the view direction.
  const Vec3 toCam = glm::normalize(view.position - c);
  Vec3 along = travel - toCam * glm::dot(travel, toCam);
  const float len = glm::length(along);
  // Too short to read as a streak, as when moving straight at the camera. This also keeps the
  // division below away from zero.
  if (len < size * 0.25f) {
    billboard(out, c, size, col, shape, view);
    return;
  }
  along /= len;
  const Vec3 side = glm::normalize(glm::cross(along, toCam)) * (size * 0.5f);
  // Half the travel plus half the sprite: size 0.2 and travel 1 give a quad 1.2 long, reaching 0.1
  // ahead of the particle and 1.1 behind its centre.
  const Vec3 half = along * (len * 0.5f + size * 0.5f);
  // Centred behind the particle: the streak trails where it came from.
  const Vec3 mid = c - along * (len * 0.5f);
  quad(out, mid - half - side, mid + half - side, mid + half + side, mid - half + side, Vec4(0, 0, 1, 1), col, shape);
}

// Draws one list in a single call and empties it. Depth and culling state are set by render(),
// which also turns blending off afterwards.
void EffectsRenderer::flush(std::vector<Vertex>& verts, bool additive, const ViewInfo& view, GLuint atlas) {
  if (verts.empty()) return;
  shader_.use();
  glUniformMatrix4fv(shader_.uniform("uViewProj"), 1, GL_FALSE, &view.viewProj[0][0]);
  glUniform3f(shader_.uniform("uCamPos"), view.position.x, view.position.y, view.position.z);
  glUniform3f(shader_.uniform("uFogColor"), view.fogColor.x, view.fogColor.y, view.fogColor.z);
  glUniform3f(shader_.uniform("uFog"), view.fog.x, view.fog.y, view.fog.z);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, atlas);
  glEnable(GL_BLEND);
  // Additive quads only brighten what is behind them; the others cover it by their alpha.
  glBlendFunc(GL_SRC_ALPHA, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(verts.size() * sizeof(Vertex)), verts.data(), GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(verts.size()));
  GlStats::count(static_cast<long long>(verts.size() / 3));
  glBindVertexArray(0);
  verts.clear();
}

void EffectsRenderer::render(Engine& engine, const ViewInfo& view, FontAtlas& fonts, FontTexture& fontTexture, int font,
                             int maxParticles) {
  // Reset before the early return, so a frame without a valid view counts no particles.
  particles_ = 0;
  if (!view.valid) return;
  const float dt = engine.time().deltaTime;
  alpha_.clear();
  additive_.clear();
  std::unordered_map<const ParticleSystem*, bool> seen;
  for (Object* o : engine.allObjects()) {
    if (!o->activeInHierarchy()) continue;
    for (const auto& c : o->components()) {
      Component* comp = c.get();
      if (!comp->enabled() || comp->isDestroyed()) continue;
      if (auto* ps = dynamic_cast<ParticleSystem*>(comp)) {
        Emitter& e = emitters_[ps];
        // A new record, or one whose handle no longer gives this system, starts empty, so
        // particles, trail and play count are not taken over from another system.
        if (e.system.get() != ps) {
          e = Emitter{};
          e.system = ps;
        }
        const LookStyle style = styleFor(ps->preset);
        e.shape = style.shape;
        e.stretch = style.stretch;
        e.inherit = style.inherit;
        seen[ps] = true;
        // Systems share one allowance in the order of the walk: with a maximum of 500 and 450
        // alive in earlier systems, this one may grow to 50.
        simulate(e, *ps, dt, std::max(0, maxParticles - particles_));
        particles_ += static_cast<int>(e.live.size());
        const bool flame = e.shape == 5;
        // A flame adds light: it glows over what is behind it.
        auto& out = ps->additive || flame ? additive_ : alpha_;
        if (flame) flameExtras(e, *ps, view, out);
        for (const Particle& p : e.live) {
          // The share of life spent, which drives both size and colour. The floor keeps a lifetime
          // of zero from dividing by zero.
          const float k = std::clamp(p.age / std::max(p.life, 1e-3f), 0.0f, 1.0f);
          const float size = p.size0 + (p.size1 - p.size0) * k;
          // A flame burns blue-white at the nozzle, then through its own
          // colours out to nothing.
          const Color col = flame && k < 0.25f ? lerp(kFlameCore, ps->startColor, k * 4)
                            : flame           ? lerp(ps->startColor, ps->endColor, (k - 0.25f) / 0.75f)
                                              : lerp(ps->startColor, ps->endColor, k);
          // Streaks follow the motion away from the emitter, not the car's.
          if (e.stretch > 0) streak(out, p.position, (p.velocity - e.carried) * e.stretch, size, col, e.shape, view);
          else billboard(out, p.position, size, col, e.shape, view);
        }
      } else if (auto* line = dynamic_cast<LineRenderer*>(comp)) {
        const std::vector<Vec3> pts = line->worldPositions();
        for (size_t i = 0; i + 1 < pts.size(); ++i) {
          const Vec3 a = pts[i], b = pts[i + 1];
          // Perpendicular to both the segment and the line of sight, so the ribbon shows its full
          // width to the camera.
          Vec3 side = glm::cross(b - a, view.position - a);
          const float len = glm::length(side);
          // A segment of no length, or one seen exactly end-on, has no side direction and is
          // skipped.
          if (len < 1e-6f) continue;
          side *= line->width * 0.5f / len;
          quad(alpha_, a - side, a + side, b + side, b - side, Vec4(0, 0, 1, 1), line->color, 0);
        }
      } else if (auto* tm = dynamic_cast<TextMesh*>(comp)) {
        if (tm->text.empty() || !fonts.hasFont(font)) continue;
        constexpr int kPx = 64;
        const TextLayout lay = fonts.layout(font, tm->text, kPx, 0, Align::Left);
        // World units per layout pixel, making one line of text characterSize high: 0.5 over a
        // line height of 80 pixels gives 0.00625. The layout size thus sets sharpness, not size in
        // the world.
        const float unit = tm->characterSize / std::max(fonts.lineHeight(font, kPx), 1.0f);
        const Transform& t = tm->transform();
        // Text facing the camera uses the view's axes and ignores the object's scale; other text
        // follows its transform.
        const Vec3 right = tm->faceCamera ? view.right : t.right() * t.lossyScale().x;
        const Vec3 up = tm->faceCamera ? view.up : t.up() * t.lossyScale().y;
        const float w = lay.width * unit, h = lay.height * unit;
        const float x0 = tm->anchor == TextAnchor::Left ? 0 : tm->anchor == TextAnchor::Right ? -w : -w * 0.5f;
        // Starts at the top left of the block: shifted by the anchor across and raised by half the
        // height, so the text is centred vertically on the object.
        const Vec3 origin = t.position() + right * x0 + up * (h * 0.5f);
        for (const PlacedGlyph& g : lay.glyphs) {
          // Layout y grows downwards, so it is subtracted from up. Corner a is the bottom left,
          // which is why v1 comes before v0 in the quad's coordinates.
          const Vec3 a = origin + right * (g.x0 * unit) - up * (g.y1 * unit);
          const Vec3 b = origin + right * (g.x1 * unit) - up * (g.y1 * unit);
          const Vec3 cc = origin + right * (g.x1 * unit) - up * (g.y0 * unit);
          const Vec3 d = origin + right * (g.x0 * unit) - up * (g.y0 * unit);
          quad(alpha_, a, b, cc, d, Vec4(g.u0, g.v1, g.u1, g.v0), tm->color, 4);
        }
      }
    }
  }
  // Systems not met in this walk, whether destroyed, disabled or inactive, lose their record and
  // particles. One that comes back starts afresh.
  std::erase_if(emitters_, [&](const auto& kv) { return !seen.count(kv.first); });
  glEnable(GL_DEPTH_TEST);
  // Effects are hidden by the scene's depth but write none, or the clear parts of one quad would
  // cut holes in those drawn after it.
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  const GLuint atlas = fontTexture.upload(fonts);
  flush(alpha_, false, view, atlas);
  // Drawn second, so glowing particles add their light over the smoke and text instead of being
  // covered by them.
  flush(additive_, true, view, atlas);
  // Must be turned on again, since with depth writes off a later glClear would leave the depth
  // buffer untouched.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

}  // namespace desktop
