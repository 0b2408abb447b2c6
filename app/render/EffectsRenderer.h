#pragma once
// Billboard particles, line ribbons and world-space text, drawn after the
// scene's surfaces with depth testing and no depth writes: at most one
// alpha-blended and one additive draw for everything.
//
// Particles are simulated here (the state components only say whether an
// emitter plays and how it looks), in world space, in scaled game time so a
// paused game freezes them. Tunables: the render profile's maxParticles caps
// all emitters together.
#include <unordered_map>
#include <vector>

#include "app/render/FontTexture.h"
#include "app/ui/FontAtlas.h"
#include "app/render/GlShader.h"
#include "app/render/SceneRenderer.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"

namespace sky {
class ParticleSystem;
}

namespace desktop {

class EffectsRenderer {
 public:
  ~EffectsRenderer();
  bool init();
  void render(sky::Engine& engine, const ViewInfo& view, FontAtlas& fonts, FontTexture& fontTexture, int font,
              int maxParticles);
  int particleCount() const { return particles_; }

 private:
  struct Particle {
    sky::Vec3 position, velocity;
    float age, life, size0, size1;
  };
  struct Emitter {
    sky::Ref<sky::ParticleSystem> system;
    std::vector<Particle> live;
    float carry = 0;
    int seenPlays = 0;
    int shape = 1;
    float stretch = 0;
    float inherit = 0;
    sky::Vec3 lastOrigin{0};
    sky::Vec3 carried{0};  // the velocity new particles took from the emitter this frame
    bool placed = false;
    std::vector<sky::Vec3> trail;  // a flame's nozzle positions, oldest first
  };
  static constexpr std::size_t kTrailLength = 16;
  struct Vertex {
    float x, y, z, u, v, r, g, b, a, shape;
  };
  void simulate(Emitter& e, sky::ParticleSystem& ps, float dt, int budget);
  void flameExtras(Emitter& e, const sky::ParticleSystem& ps, const ViewInfo& view, std::vector<Vertex>& out);
  void billboard(std::vector<Vertex>& out, sky::Vec3 c, float size, sky::Color col, int shape, const ViewInfo& view);
  void streak(std::vector<Vertex>& out, sky::Vec3 c, sky::Vec3 travel, float size, sky::Color col, int shape,
              const ViewInfo& view);
  void quad(std::vector<Vertex>& out, sky::Vec3 a, sky::Vec3 b, sky::Vec3 c, sky::Vec3 d, sky::Vec4 uv, sky::Color col,
            int shape);
  void flush(std::vector<Vertex>& verts, bool additive, const ViewInfo& view, GLuint atlas);

  GlShader shader_;
  GLuint vao_ = 0, vbo_ = 0;
  std::unordered_map<const sky::ParticleSystem*, Emitter> emitters_;
  std::vector<Vertex> alpha_, additive_;
  sky::Random random_;
  int particles_ = 0;
};

}  // namespace desktop
