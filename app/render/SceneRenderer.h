#pragma once
// Draws the 3D scene through the main camera: sky, sun with shadows,
// ambient light, distance fog, and every active mesh renderer.
//
// Draw-call budget: renderers are grouped by the look of their material
// (shader, texture and its offset, gloss; the colour travels per vertex or
// per instance, so material instances that only differ in colour still
// share a draw). Renderers that have not moved for a few frames are merged
// into static batches per look and 200 m cell, rebuilt only when their set
// changes; moving ones are instanced per mesh and look. A static batch is
// culled in chunks of nearby triangles (BatchChunks), in the main pass and
// against the sun's shadow box, so a long merged mesh (a track's girders
// and trim, an island's ground) is only sent where it can be seen.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/render/BatchChunks.h"
#include "app/render/DrawPacer.h"
#include "app/render/Frustum.h"
#include "app/render/GlShader.h"
#include "app/render/MeshCache.h"
#include "app/render/ShadowMap.h"
#include "app/render/TextureLibrary.h"
#include "platform/core/Engine.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderPipelineAsset.h"

namespace sky {
class Camera;
}

namespace desktop {

// What the renderer knows about the view it drew, for the effects pass.
struct ViewInfo {
  bool valid = false;
  sky::Mat4 view{1.0f};
  sky::Mat4 proj{1.0f};
  sky::Mat4 viewProj{1.0f};
  sky::Vec3 position{0};
  sky::Vec3 right{1, 0, 0};
  sky::Vec3 up{0, 1, 0};
  sky::Vec3 forward{0, 0, 1};
  sky::Vec3 fogColor{0};
  sky::Vec3 fog{0};
};

// The material's clear coat ("_ClearCoat", 0..1): how much of the sky its
// glossy coat mirrors.
float clearCoatOf(const sky::Material& m);
// The material's reflectivity ("_Reflectivity", 0..1): a flat floor that
// mirrors what stands on it (the showroom's); 0 for everything else.
float reflectivityOf(const sky::Material& m);

class SceneRenderer {
 public:
  SceneRenderer();
  ~SceneRenderer();
  bool init();

  // Draws into the bound framebuffer, `width` x `height` pixels.
  void render(sky::Engine& engine, int width, int height, const sky::RenderPipelineAsset& pipeline);
  const ViewInfo& view() const { return view_; }
  TextureLibrary& textures() { return textures_; }
  DrawPacer& pacer() { return pacer_; }

  struct Stats {
    int renderers = 0;
    int staticBatches = 0;
    int staticRebuilds = 0;
    int instancedGroups = 0;
    int shadowDraws = 0;
    int lights = 0;  // point and spot lights used this frame
  };
  const Stats& stats() const { return stats_; }
  // Drops every cached batch (a scene load).
  void reset();

 private:
  struct Item {
    sky::MeshRenderer* renderer;
    const sky::MeshPtr* mesh;
    sky::Material* material;
    sky::Mat4 model;
    sky::Color color;
    Aabb bounds;
    std::uint64_t look;
    bool transparent;
    bool casts;
    bool faded = false;  // stands between the camera and its car: drawn see-through
    float mirror = 0;    // a polished floor's reflectivity: drawn with what stands on it mirrored
  };
  // A flat polished floor (a material with "_Reflectivity"): the plane is
  // its top; `stencil` marks its pixels.
  struct Mirror {
    int item;
    float plane;
    int stencil;
  };
  struct Track {
    sky::Ref<sky::MeshRenderer> ref;
    sky::Mat4 last{1.0f};
    int still = 0;
    bool moving = false;
  };
  struct StaticBatch {
    std::uint64_t signature = 0;
    GpuMesh gpu;
    BatchChunks chunks;
    Aabb bounds;
    sky::Material look;
    bool transparent = false;
    bool casts = false;
    long long usedFrame = 0;
  };
  struct Group {
    sky::Material* look;
    const sky::MeshPtr* mesh;
    bool transparent;
    bool casts;
    bool faded;
    std::vector<int> items;
  };

  void gather(sky::Engine& engine);
  void fadeOccluders(const sky::Camera& cam);
  bool batchedNow(const Item& it);
  void buildStaticBatches();
  void buildDynamicGroups();
  void bindLook(const sky::Material& m);
  // Both return the triangles drawn.
  long long drawInstanced(const Group& g, bool depthOnly, const Frustum& frustum);
  // The chunks of `b` in `frustum`; `paced`: the main pass, whose parts the
  // pacer ends between chunks.
  long long drawStatic(const StaticBatch& b, const Frustum& frustum, bool paced);
  void drawOne(const Item& it, const sky::Mat4& model);
  long long submitInstances(const sky::MeshPtr& mesh);
  bool stencilReady(GLint target) const;
  void drawReflections(const Frustum& frustum);
  void setConstantInstance();
  void renderShadows(const sky::RenderPipelineAsset& pipeline, sky::Vec3 sunDir);

  static constexpr std::size_t kMaxLights = 12;  // as in the surface shader
  struct PointLight {
    sky::Vec3 position, direction, color;
    float range, cosCone, score;
  };
  std::vector<PointLight> lights_;

  GlShader surface_;
  GlShader depth_;
  GlShader sky_;
  GLuint emptyVao_ = 0;
  GLuint instanceVbo_ = 0;
  MeshCache meshes_;
  TextureLibrary textures_;
  ShadowMap shadow_;
  DrawPacer pacer_;
  sky::Mat4 shadowMatrix_{1.0f};
  bool shadowsOn_ = false;

  std::vector<Item> items_;
  std::vector<Mirror> mirrors_;
  std::unordered_map<const sky::MeshRenderer*, Track> tracks_;
  std::unordered_map<std::uint64_t, StaticBatch> statics_;
  std::vector<Group> dynamic_;
  std::vector<float> instanceData_;
  // drawStatic's ranges waiting for one multi-draw (kept for their room).
  std::vector<GLsizei> rangeCounts_;
  std::vector<const void*> rangeOffsets_;
  long long frame_ = 0;
  ViewInfo view_;
  Stats stats_;
};

}  // namespace desktop
