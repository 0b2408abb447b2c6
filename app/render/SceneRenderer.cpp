/*
 * Draws the engine's scene for the main camera into whichever framebuffer is bound on entry. Each
 * frame, gather lists the mesh renderers and tracks whether they move; still or large ones are
 * baked into static batches, the rest grouped for instancing, and polished floors drawn singly.
 * These lists feed the shadow pass, then the opaque, reflection, sky and transparent passes, in
 * that order. The scene passes share view_, the surface shader and one instance buffer, so GL
 * state changed by one has to be put back for the next. init must run before render, with a GL
 * context current.
 */
#include "app/render/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

#include "app/render/GlStats.h"
#include "app/render/SceneShaders.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/FollowCamera.h"

namespace desktop {

using namespace sky;

namespace {

constexpr float kCellSize = 200;     // metres per static-batch cell
constexpr float kChunkExtent = 64;   // metres a culled part of a static batch spans at most
constexpr int kStillFrames = 2;      // frames unmoved before a renderer is batched
// 16 + 4 floats, 80 bytes an instance. submitInstances derives its stride and instance count from
// this, so whatever fills instanceData_ must append exactly this many.
constexpr int kInstanceFloats = 20;  // model matrix + tint
constexpr std::size_t kBatchAtOnceVertices = 24;
constexpr float kOccluderAlpha = 0.3f;  // how much of a faded occluder still shows
// Passed to the surface shader as uShadowStrength; 0 is passed instead whenever shadows are off or
// a reflection is being drawn.
constexpr float kShadowStrength = 0.72f;
constexpr float kMirrorReach = 6;       // m above a polished floor (and round it) that it mirrors
constexpr float kMirrorFade = 1.6f;     // m below the floor over which a reflection fades out

// Whether the segment a..b passes through the box.
bool segmentHits(const Aabb& box, Vec3 a, Vec3 b) {
  // Clips the segment's 0..1 parameter against the box one axis at a time; it hits if some
  // interval survives all three. With x running from 0 to 10 and a box from 2 to 4, the x axis
  // leaves 0.2..0.4. An end point inside the box counts as a hit.
  const Vec3 d = b - a;
  float t0 = 0, t1 = 1;
  for (int k = 0; k < 3; ++k) {
    // Along an axis where the segment hardly moves, dividing would blow up, so it is enough to ask
    // whether the start lies between the two faces.
    if (std::abs(d[k]) < 1e-6f) {
      if (a[k] < box.min[k] || a[k] > box.max[k]) return false;
      continue;
    }
    float near = (box.min[k] - a[k]) / d[k], far = (box.max[k] - a[k]) / d[k];
    // A segment running toward negative coordinates meets the max face first.
    if (near > far) std::swap(near, far);
    t0 = std::max(t0, near);
    t1 = std::min(t1, far);
    if (t0 > t1) return false;
  }
  return true;
}

// Order matters: mixing A then B gives a different result from B then A. Callers must therefore
// feed values in a fixed sequence.
std::uint64_t mixHash(std::uint64_t h, std::uint64_t v) {
  h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
  return h;
}
// Takes the bit pattern through memcpy, which avoids an illegal pointer cast. Equality is by bits,
// so 0.0 and -0.0 hash differently.
std::uint64_t floatBits(float f) {
  std::uint32_t u;
  std::memcpy(&u, &f, sizeof u);
  return u;
}

// An alpha below 0.999 makes a material transparent whatever its shader, except for Emissive and
// Sky, which stay opaque.
bool isTransparent(const Material& m) {
  return m.shader == ShaderKind::Transparent || m.shader == ShaderKind::Water ||
         (m.color.a < 0.999f && m.shader != ShaderKind::Emissive && m.shader != ShaderKind::Sky);
}

// Everything of a material that needs its own draw; the colour does not.
std::uint64_t lookHash(const Material& m) {
  // Because tint is left out, differently coloured things can share a batch or an instanced group;
  // the tint travels in the vertices or the instance data instead.
  std::uint64_t h = static_cast<std::uint64_t>(m.shader) + 1;
  h = mixHash(h, std::hash<std::string>{}(m.mainTexture));
  h = mixHash(h, floatBits(m.mainTextureOffset.x));
  h = mixHash(h, floatBits(m.mainTextureOffset.y));
  h = mixHash(h, floatBits(m.mainTextureScale.x));
  h = mixHash(h, floatBits(m.mainTextureScale.y));
  h = mixHash(h, floatBits(m.smoothness));
  h = mixHash(h, floatBits(m.metallic));
  h = mixHash(h, floatBits(clearCoatOf(m)));
  if (m.shader == ShaderKind::Emissive) {
    const Color e = m.getColor("_EmissionColor");
    h = mixHash(h, floatBits(e.r) ^ (floatBits(e.g) << 1) ^ (floatBits(e.b) << 2));
  }
  return h;
}

Vec3 rgb(Color c) { return {c.r, c.g, c.b}; }

}  // namespace

float clearCoatOf(const Material& m) {
  const auto it = m.floats.find("_ClearCoat");
  return it == m.floats.end() ? 0.0f : std::clamp(it->second, 0.0f, 1.0f);
}

// Only Lit materials can mirror. A missing value counts as 0, and anything above 0 makes gather
// treat the item as a polished floor.
float reflectivityOf(const Material& m) {
  if (m.shader != ShaderKind::Lit) return 0;
  const auto it = m.floats.find("_Reflectivity");
  return it == m.floats.end() ? 0.0f : std::clamp(it->second, 0.0f, 1.0f);
}

namespace {

// A sky dark enough to see stars by: the night's lighting rules apply.
bool isNightSky(const RenderSettings& rs) {
  // Weighs the skybox colour by perceived brightness. A zenith of (0.1, 0.15, 0.3) gives 0.03 +
  // 0.0885 + 0.033 = 0.15, below 0.18, so it is night. Without a skybox it counts as day.
  if (!rs.skybox) return false;
  const Color z = rs.skybox->color;
  return 0.3f * z.r + 0.59f * z.g + 0.11f * z.b < 0.18f;
}

// These numbers are sent as uKind and have to agree with the surface shader's own numbering, so
// they can't be reordered here alone.
int kindOf(ShaderKind k) {
  switch (k) {
    case ShaderKind::Lit: return 0;
    case ShaderKind::Unlit: return 1;
    case ShaderKind::Transparent: return 2;
    case ShaderKind::Emissive: return 3;
    case ShaderKind::Sky: return 1;
    case ShaderKind::Water: return 5;
  }
  return 0;
}

}  // namespace

SceneRenderer::SceneRenderer() = default;

SceneRenderer::~SceneRenderer() {
  reset();
  if (instanceVbo_) glDeleteBuffers(1, &instanceVbo_);
  if (emptyVao_) glDeleteVertexArrays(1, &emptyVao_);
}

bool SceneRenderer::init() {
  bool ok = surface_.build("surface", shaders::kSurfaceVertex, shaders::kSurfaceFragment);
  // As the build call comes before && ok, a failure of one shader doesn't stop the others from
  // being built.
  ok = depth_.build("shadow depth", shaders::kDepthVertex, shaders::kDepthFragment) && ok;
  ok = sky_.build("sky", shaders::kSkyVertex, shaders::kSkyFragment) && ok;
  glGenVertexArrays(1, &emptyVao_);
  glGenBuffers(1, &instanceVbo_);
  surface_.use();
  // Unit 0 holds the material's texture and unit 1 the shadow map for the whole run; bindLook and
  // render bind to these units accordingly.
  glUniform1i(surface_.uniform("uTex"), 0);
  glUniform1i(surface_.uniform("uShadowMap"), 1);
  return ok;
}

// The GPU buffers are released by hand before the map is cleared. Dropping the tracks makes every
// renderer count as newly seen, so small meshes have to prove themselves still again.
void SceneRenderer::reset() {
  for (auto& [k, b] : statics_) b.gpu.release();
  statics_.clear();
  tracks_.clear();
  meshes_.collect();
}

// Rebuilds items_ and mirrors_ from scratch. Later steps refer to items by index, so items_ must
// not be reordered or shortened until the frame is drawn.
void SceneRenderer::gather(Engine& engine) {
  items_.clear();
  mirrors_.clear();
  for (Object* o : engine.allObjects()) {
    if (!o->activeInHierarchy()) continue;
    for (const auto& c : o->components()) {
      auto* r = dynamic_cast<MeshRenderer*>(c.get());
      if (!r || !r->enabled() || r->isDestroyed() || !r->mesh || !r->sharedMaterial() || r->mesh->indices.empty())
        continue;
      Material* m = r->sharedMaterial().get();
      // The sky has its own full-screen pass in render; drawing its mesh as well would cover the
      // scene with it.
      if (m->shader == ShaderKind::Sky) continue;
      const Mat4 model = o->transform().localToWorld();
      Track& t = tracks_[r];
      // True for a new entry, whose ref is still empty, and also when a new renderer sits at the
      // address of a destroyed one. Starting afresh keeps it from inheriting the old one's motion
      // history.
      if (t.ref.get() != r) {
        t = Track{};
        t.ref = r;
        t.last = model;
      } else if (t.last != model) {
        // The flag is not cleared when the object stops, so something that moved once stays out of
        // the static batches until reset. This spares a stop-and-go obstacle from causing a batch
        // rebuild at every halt.
        t.moving = true;
        t.last = model;
        t.still = 0;
      } else if (t.still < 1000) {
        // Counting stops at 1000, far above kStillFrames, so the counter can't overflow in a long
        // session.
        ++t.still;
      }
      Item it;
      it.renderer = r;
      it.mesh = &r->mesh;
      it.material = m;
      it.model = model;
      it.color = m->color;
      // World-space box round the mesh's transformed bounds. Culling, cell assignment, occluder
      // tests and reflection reach all work from it.
      it.bounds = Aabb::transformed(r->mesh->boundsMin, r->mesh->boundsMax, model);
      it.look = lookHash(*m);
      it.transparent = isTransparent(*m);
      // The shadow map stores depth alone, so a see-through surface would cast a shadow as dark as
      // a solid one; it casts none.
      it.casts = r->castShadows && !it.transparent;
      it.mirror = it.transparent || m->floats.empty() ? 0.0f : reflectivityOf(*m);
      // A stencil value per floor, 1..255.
      if (it.mirror > 0 && mirrors_.size() < 255)
        mirrors_.push_back({static_cast<int>(items_.size()), it.bounds.max.y, static_cast<int>(mirrors_.size()) + 1});
      else
        it.mirror = 0;
      // Appended after the mirror entry above, which used items_.size() as the index this item is
      // about to get.
      items_.push_back(it);
    }
  }
  stats_.renderers = static_cast<int>(items_.size());
  // Forget renderers that were not seen for a while (destroyed or hidden).
  if (frame_ % 120 == 0) std::erase_if(tracks_, [](const auto& kv) { return !kv.second.ref; });
}

// Decides which route an item takes, from tracks that gather has brought up to date. The static
// and dynamic builders both ask it in the same frame, and its answer must not change between them,
// or an item would be drawn twice or not at all. A small mesh seen in frame 1 has still = 0, then
// 1, then 2, so it is batched from its third frame on.
bool SceneRenderer::batchedNow(const Item& it) {
  const Track& t = tracks_[it.renderer];
  // Polished floors need a draw and a stencil value of their own, which a merged batch can't give
  // them.
  if (t.moving || it.mirror > 0) return false;
  // Large meshes (terrain, merged track pieces) join a batch from their first
  // frame: drawn instanced first, they would sit on the GPU twice.
  return t.still >= kStillFrames || (*it.mesh)->vertices.size() >= kBatchAtOnceVertices;
}

// Moving things (obstacles, other cars) that stand between the driving
// camera and its car are drawn see-through, so the car stays in view. The
// follow camera pulls itself in front of colliders already; this covers
// what it does not (drawn-only shapes, parts wider than their colliders).
// Still scenery is merged into batches and left as it is.
void SceneRenderer::fadeOccluders(const Camera& cam) {
  // The follow camera component may sit on the camera's parent or, if there is none, on the camera
  // object itself. Without an enabled one that has a target, nothing is faded.
  const Object* rigObj = cam.object().parent();
  FollowCamera* follow = rigObj ? rigObj->getComponent<FollowCamera>() : cam.object().getComponent<FollowCamera>();
  if (!follow || !follow->enabled() || !follow->hasTarget()) return;
  const Object* car = &follow->targetCar->object();
  // Aims at the height the camera looks at, not at the car's origin near the ground, so low things
  // in front of the wheels don't fade needlessly.
  const Vec3 target = car->transform().position() + Vec3(0, follow->lookAtHeight, 0);
  const Vec3 eye = view_.position;
  for (Item& it : items_) {
    if (it.transparent || !segmentHits(it.bounds, eye, target)) continue;
    if (batchedNow(it)) continue;
    // The car's own parts.
    bool own = false;
    // Walks up the hierarchy from the renderer; meeting the car on the way means this is a wheel
    // or body part of it, which must stay solid.
    for (const Object* o = &it.renderer->object(); o && !own; o = o->parent()) own = o == car;
    if (!own) it.faded = true;
  }
}

// Groups the batchable items by look, transparency, shadow casting and ground cell, then rebuilds
// only those groups whose contents changed. Keeping cells apart allows distant parts of the world
// to be culled, and limits a rebuild to the cell affected.
void SceneRenderer::buildStaticBatches() {
  std::unordered_map<std::uint64_t, std::vector<int>> groups;
  for (int i = 0; i < static_cast<int>(items_.size()); ++i) {
    const Item& it = items_[i];
    if (!batchedNow(it)) continue;
    const Vec3 c = it.bounds.center();
    std::uint64_t key = mixHash(it.look, it.transparent ? 3 : 1);
    key = mixHash(key, it.casts ? 5 : 7);
    // floor keeps cells uniform across zero: x = 450 falls in cell 2 and x = -10 in cell -1. The
    // cast goes through a signed integer because converting a negative float straight to unsigned
    // is undefined.
    key = mixHash(key, static_cast<std::uint64_t>(static_cast<std::int64_t>(std::floor(c.x / kCellSize))));
    key = mixHash(key, static_cast<std::uint64_t>(static_cast<std::int64_t>(std::floor(c.z / kCellSize))) << 1);
    groups[key].push_back(i);
  }
  stats_.staticRebuilds = 0;
  for (auto& [key, list] : groups) {
    // Fingerprint of the batch's contents: renderers, meshes, tints and positions, in list order.
    // An item joining, leaving or changing colour alters it and triggers a rebuild.
    std::uint64_t sig = list.size();
    for (int i : list) {
      const Item& it = items_[i];
      sig = mixHash(sig, reinterpret_cast<std::uintptr_t>(it.renderer));
      sig = mixHash(sig, reinterpret_cast<std::uintptr_t>(it.mesh->get()));
      sig = mixHash(sig, floatBits(it.color.r) ^ (floatBits(it.color.g) << 3) ^ (floatBits(it.color.b) << 5) ^
                             (floatBits(it.color.a) << 7));
      // The translation is enough here. Any change to the matrix, rotation included, marks the
      // track as moving, which takes the item out of the batch and so changes the signature
      // anyway.
      sig = mixHash(sig, floatBits(it.model[3][0]) ^ (floatBits(it.model[3][1]) << 2) ^ (floatBits(it.model[3][2]) << 4));
    }
    StaticBatch& b = statics_[key];
    // Stamped before the early continue, so that an unchanged batch also survives the sweep at the
    // end.
    b.usedFrame = frame_;
    if (b.signature == sig && b.gpu.vao) continue;
    ++stats_.staticRebuilds;
    std::vector<GpuVertex> verts;
    std::vector<std::uint32_t> indices;
    b.bounds = Aabb{};
    for (int i : list) {
      const Item& it = items_[i];
      // Position and tint are baked into the vertices, which is why static batches are drawn with
      // an identity matrix and a white tint.
      MeshCache::fill(**it.mesh, it.model, it.color, verts, indices);
      b.bounds.add(it.bounds);
    }
    MeshCache::upload(b.gpu, verts, indices);
    // front() on an empty vector is undefined, so a batch without vertices just drops its chunks.
    // The stride is given in floats, not bytes.
    if (verts.empty()) b.chunks.clear();
    else b.chunks.build(&verts.front().px, sizeof(GpuVertex) / sizeof(float), indices, kChunkExtent);
    b.signature = sig;
    // Everything in the list shares these properties through the key, so the first item can stand
    // for all. The batch keeps its own material value and can be drawn without going back to
    // items_.
    b.look = *items_[list.front()].material;
    b.transparent = items_[list.front()].transparent;
    b.casts = items_[list.front()].casts;
  }
  for (auto it = statics_.begin(); it != statics_.end();) {
    if (it->second.usedFrame != frame_) {
      // GPU buffers are released before the entry goes. erase returns the next valid iterator,
      // which is why the loop header doesn't advance.
      it->second.gpu.release();
      it = statics_.erase(it);
    } else {
      ++it;
    }
  }
  stats_.staticBatches = static_cast<int>(statics_.size());
}

// Collects what the static batches left out, one group per combination of mesh, look and flags. It
// has to follow fadeOccluders, whose result is part of the key.
void SceneRenderer::buildDynamicGroups() {
  dynamic_.clear();
  std::unordered_map<std::uint64_t, int> index;
  for (int i = 0; i < static_cast<int>(items_.size()); ++i) {
    const Item& it = items_[i];
    if (batchedNow(it) || it.mirror > 0) continue;
    std::uint64_t key = mixHash(it.look, reinterpret_cast<std::uintptr_t>(it.mesh->get()));
    // One bit per flag: a faded, opaque shadow caster gives 0 | 1 | 4 = 5. Faded copies thus split
    // off from solid ones of the same mesh.
    key = mixHash(key, (it.transparent ? 2 : 0) | (it.casts ? 1 : 0) | (it.faded ? 4 : 0));
    auto [pos, fresh] = index.emplace(key, static_cast<int>(dynamic_.size()));
    // A faded group joins the blended pass but keeps its casts flag, so an obstacle turned
    // see-through still throws its shadow.
    if (fresh) dynamic_.push_back(Group{it.material, it.mesh, it.transparent || it.faded, it.casts, it.faded, {}});
    dynamic_[pos->second].items.push_back(i);
  }
  stats_.instancedGroups = static_cast<int>(dynamic_.size());
}

// Sets uniforms on the program in use, so surface_ must be current; a pass that switches programs
// has to switch back first.
void SceneRenderer::bindLook(const Material& m) {
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, textures_.get(m.mainTexture));
  glUniform4f(surface_.uniform("uTexST"), m.mainTextureScale.x, m.mainTextureScale.y, m.mainTextureOffset.x,
              m.mainTextureOffset.y);
  glUniform1i(surface_.uniform("uKind"), kindOf(m.shader));
  glUniform1f(surface_.uniform("uSmoothness"), std::clamp(m.smoothness, 0.0f, 1.0f));
  glUniform1f(surface_.uniform("uMetallic"), std::clamp(m.metallic, 0.0f, 1.0f));
  glUniform1f(surface_.uniform("uClearCoat"), clearCoatOf(m));
  Color e = m.getColor("_EmissionColor");
  // An Emissive material without an emission colour would look black, so it glows at 60% of its
  // own colour.
  if (m.shader == ShaderKind::Emissive && e.r + e.g + e.b <= 0) e = {m.color.r * 0.6f, m.color.g * 0.6f, m.color.b * 0.6f, 1};
  glUniform3f(surface_.uniform("uEmission"), e.r, e.g, e.b);
}

// Attributes 4 to 7 are the columns of the model matrix and 8 is the tint. Where a vertex array
// has no instance arrays enabled, the shader reads these constants, so vertices already in world
// space pass through unchanged.
void SceneRenderer::setConstantInstance() {
  glVertexAttrib4f(4, 1, 0, 0, 0);
  glVertexAttrib4f(5, 0, 1, 0, 0);
  glVertexAttrib4f(6, 0, 0, 1, 0);
  glVertexAttrib4f(7, 0, 0, 0, 1);
  glVertexAttrib4f(8, 1, 1, 1, 1);
}

// Gathers the visible members of a group and draws them in one call. It returns the triangle count
// for the pacer, or 0 without touching GL when all are culled.
long long SceneRenderer::drawInstanced(const Group& g, bool depthOnly, const Frustum& frustum) {
  instanceData_.clear();
  for (int i : g.items) {
    const Item& it = items_[i];
    if (!frustum.visible(it.bounds)) continue;
    const float* m = &it.model[0][0];
    instanceData_.insert(instanceData_.end(), m, m + 16);
    // Fading applies to the colour pass alone: an opaque occluder is drawn there with alpha 1 *
    // 0.3 = 0.3, while the depth pass gets its own alpha.
    const float alpha = g.faded && !depthOnly ? it.color.a * kOccluderAlpha : it.color.a;
    instanceData_.insert(instanceData_.end(), {it.color.r, it.color.g, it.color.b, alpha});
  }
  if (instanceData_.empty()) return 0;
  // In the depth pass another program is in use, and the surface uniforms would be written to the
  // wrong one.
  if (!depthOnly) bindLook(*g.look);
  return submitInstances(*g.mesh);
}

// Draws the mesh once per instance in instanceData_; returns the triangles drawn.
long long SceneRenderer::submitInstances(const MeshPtr& mesh) {
  const GLsizei count = static_cast<GLsizei>(instanceData_.size() / kInstanceFloats);
  const GpuMesh& gm = meshes_.get(mesh);
  glBindVertexArray(gm.vao);
  glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
  // Respecifying the whole buffer lets the driver hand out new storage instead of waiting for a
  // draw that still reads the previous instances.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceData_.size() * sizeof(float)), instanceData_.data(),
               GL_STREAM_DRAW);
  const GLsizei stride = kInstanceFloats * sizeof(float);
  // Five vec4s at byte offsets 0, 16, 32, 48 and 64: the four matrix columns, then the tint. A
  // divisor of 1 advances them per instance, not per vertex. The settings stay in the mesh's
  // vertex array.
  for (int k = 0; k < 5; ++k) {
    glEnableVertexAttribArray(4 + k);
    glVertexAttribPointer(4 + k, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(sizeof(float) * 4 * k));
    glVertexAttribDivisor(4 + k, 1);
  }
  glDrawElementsInstanced(GL_TRIANGLES, gm.indexCount, GL_UNSIGNED_INT, nullptr, count);
  const long long triangles = static_cast<long long>(gm.indexCount / 3) * count;
  GlStats::count(triangles);
  return triangles;
}

// One item with its own model matrix, through the instanced path (its mesh's
// vertex array may carry the instance arrays already).
void SceneRenderer::drawOne(const Item& it, const Mat4& model) {
  // Overwrites the shared instance data, so it must not be called between filling that vector and
  // submitting it.
  instanceData_.clear();
  const float* m = &model[0][0];
  instanceData_.insert(instanceData_.end(), m, m + 16);
  instanceData_.insert(instanceData_.end(), {it.color.r, it.color.g, it.color.b, it.color.a});
  submitInstances(*it.mesh);
}

// Whether the bound framebuffer has stencil planes (the post pass's target
// has; the window's own has none).
bool SceneRenderer::stencilReady(GLint target) const {
  if (target == 0) return false;
  GLint type = GL_NONE;
  // The type is asked first because querying the size of an attachment that doesn't exist is a GL
  // error. The target has to be bound already.
  glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &type);
  if (type == GL_NONE) return false;
  GLint bits = 0;
  glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_FRAMEBUFFER_ATTACHMENT_STENCIL_SIZE, &bits);
  return bits > 0;
}

// A polished floor mirrors what stands on it: whatever is above its plane
// is drawn again reflected through it, only where the floor itself shows
// (the stencil value it wrote, which anything drawn in front cleared),
// blended over the floor by its reflectivity and fading with depth. The
// floor's pixels first get the far depth (the reflection lies below the
// floor it is seen in and would fail the depth test against it), and get
// the floor's own depth back afterwards.
void SceneRenderer::drawReflections(const Frustum& frustum) {
  glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
  const GLint mirrorUniform = surface_.uniform("uMirror");
  // Rewrites the depth of the pixels carrying this floor's stencil value, with colour writes off.
  // ALWAYS is needed in both directions, since the new depth must replace whatever is there; a
  // depth range of (1, 1) sends every fragment to the far plane.
  auto floorDepth = [this](const Item& floor, bool far) {
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDepthFunc(GL_ALWAYS);
    if (far) setDepthRange(1, 1);
    drawOne(floor, floor.model);
    setDepthRange(0, 1);
    glDepthFunc(GL_LEQUAL);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  };
  for (const Mirror& mr : mirrors_) {
    const Item& floor = items_[mr.item];
    glStencilFunc(GL_EQUAL, mr.stencil, 0xFF);
    floorDepth(floor, true);

    // Maps y to 2 * plane - y: with the floor at 1, a point at height 3 lands at -1, as far below
    // the floor as it was above.
    const Mat4 flip = glm::translate(Mat4(1), Vec3(0, 2 * mr.plane, 0)) * glm::scale(Mat4(1), Vec3(1, -1, 1));
    // An item qualifies by its lowest point, from 2 cm below the plane to kMirrorReach above it.
    // The small slack admits things standing on the floor with a slight overlap, while the floor's
    // foundations stay out.
    const Vec3 lo(floor.bounds.min.x - kMirrorReach, mr.plane - 0.02f, floor.bounds.min.z - kMirrorReach);
    const Vec3 hi(floor.bounds.max.x + kMirrorReach, mr.plane + kMirrorReach, floor.bounds.max.z + kMirrorReach);
    // Mirrored, a front face winds the other way; the shadow map knows
    // nothing below the floor. Opaque things first, then glass.
    glFrontFace(GL_CCW);
    glUniform1f(surface_.uniform("uShadowStrength"), 0.0f);
    glUniform3f(mirrorUniform, floor.mirror, mr.plane, kMirrorFade);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    for (const bool glass : {false, true}) {
      // Solid reflections write depth so that nearer ones hide farther ones; glass is tested
      // against them but doesn't block other glass.
      glDepthMask(glass ? GL_FALSE : GL_TRUE);
      for (const Item& it : items_) {
        // Goes through single items, not batches, since a batch may mix things on and off this
        // floor. Other polished floors are left out, so there are no reflections within
        // reflections.
        if (it.mirror > 0 || it.transparent != glass || it.faded) continue;
        if (it.bounds.min.y < lo.y || it.bounds.min.y > hi.y || glm::any(glm::greaterThan(lo, it.bounds.max)) ||
            glm::any(glm::lessThan(hi, it.bounds.min)))
          continue;
        const Mat4 model = flip * it.model;
        // Culls by the box of the mirrored copy. The original may be outside the view while its
        // reflection is in it, for instance when the camera looks down at the floor.
        if (!frustum.visible(Aabb::transformed((*it.mesh)->boundsMin, (*it.mesh)->boundsMax, model))) continue;
        bindLook(*it.material);
        drawOne(it, model);
      }
    }
    // The floor's look, the shadows and the winding must be back to normal before the floor is
    // redrawn below and before the next mirror or pass.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glUniform3f(mirrorUniform, 0, 0, 1);
    glUniform1f(surface_.uniform("uShadowStrength"), shadowsOn_ ? kShadowStrength : 0.0f);
    glFrontFace(GL_CW);
    // Without its real depth back, the floor would still count as the far plane, and the sky,
    // which passes the test there, would paint over it.
    floorDepth(floor, false);
  }
}

// Draws the visible chunk ranges of one batch and returns their triangles. With paced false, as in
// the shadow pass, there is no limit and everything goes out in a single send.
long long SceneRenderer::drawStatic(const StaticBatch& b, const Frustum& frustum, bool paced) {
  glBindVertexArray(b.gpu.vao);
  long long total = 0, pendingTris = 0;
  // The visible ranges of a batch go out as one multi-draw per pacer part:
  // a software driver pays its per-draw validation once, not once a range.
  // The pacer hears of them when they are sent, so its room is what it has
  // left less what waits here.
  rangeCounts_.clear();
  rangeOffsets_.clear();
  auto send = [&] {
    if (rangeCounts_.empty()) return;
#ifdef SKY_GLES
    for (std::size_t i = 0; i < rangeCounts_.size(); ++i)
      glDrawElements(GL_TRIANGLES, rangeCounts_[i], GL_UNSIGNED_INT, rangeOffsets_[i]);
#else
    glMultiDrawElements(GL_TRIANGLES, rangeCounts_.data(), GL_UNSIGNED_INT, rangeOffsets_.data(),
                        static_cast<GLsizei>(rangeCounts_.size()));
#endif
    GlStats::count(pendingTris);
    if (paced) pacer_.drew(pendingTris);
    rangeCounts_.clear();
    rangeOffsets_.clear();
    pendingTris = 0;
  };
  auto room = [&] { return paced ? pacer_.room() - pendingTris : std::numeric_limits<long long>::max(); };
  b.chunks.forEachRange([&frustum](const Aabb& box) { return frustum.visible(box); }, room,
                        [&](std::uint32_t first, std::uint32_t count) {
                          // GL wants a byte offset into the bound index buffer: a range starting
                          // at index 300 begins at byte 1200.
                          const auto offset = static_cast<std::uintptr_t>(first) * sizeof(std::uint32_t);
                          rangeCounts_.push_back(static_cast<GLsizei>(count));
                          rangeOffsets_.push_back(reinterpret_cast<const void*>(offset));
                          pendingTris += count / 3;
                          total += count / 3;
                          if (room() <= 0) send();
                        });
  // Sends what is left after the last range; without it a batch that never filled the pacer's room
  // would not appear.
  send();
  return total;
}

// Fills the shadow map from the sun's view, using batches and groups already built for this frame.
// It leaves its own framebuffer and viewport bound and culling off, so render has to set all three
// again.
void SceneRenderer::renderShadows(const RenderPipelineAsset& pipeline, Vec3 sunDir) {
  shadow_.ensure(pipeline.shadowResolution);
  const float size = std::max(pipeline.shadowDistance, 10.0f);
  // Centres the covered area ahead of the camera, because shadows behind it are mostly out of
  // sight. With a distance of 60 the focus lies 21 m in front.
  const Vec3 focus = view_.position + view_.forward * (size * 0.35f);
  shadowMatrix_ = ShadowMap::lightMatrix(sunDir, focus, size, pipeline.shadowResolution);
  glBindFramebuffer(GL_FRAMEBUFFER, shadow_.framebuffer());
  glViewport(0, 0, shadow_.resolution(), shadow_.resolution());
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glDisable(GL_CULL_FACE);  // thin track pieces cast from both faces
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes stored depths slightly away from the light, so a lit surface doesn't shadow itself
  // through rounding and limited map resolution.
  glPolygonOffset(1.5f, 3.0f);
  depth_.use();
  glUniformMatrix4fv(depth_.uniform("uViewProj"), 1, GL_FALSE, &shadowMatrix_[0][0]);
  const Frustum lightFrustum(shadowMatrix_);
  const int before = GlStats::drawCalls;
  setConstantInstance();
  for (auto& [k, b] : statics_)
    if (b.casts && lightFrustum.visible(b.bounds)) drawStatic(b, lightFrustum, false);
  for (const Group& g : dynamic_)
    if (g.casts) drawInstanced(g, true, lightFrustum);
  stats_.shadowDraws = GlStats::drawCalls - before;
  glDisable(GL_POLYGON_OFFSET_FILL);
}

// Draws one frame into the framebuffer bound on entry, which is bound again after the shadow pass.
// The GL state left behind has depth test and culling on and blending off.
void SceneRenderer::render(Engine& engine, int width, int height, const RenderPipelineAsset& pipeline) {
  ++frame_;
  view_ = ViewInfo{};
  const RenderSettings& rs = RenderSettings::of(engine);
  Camera* cam = Camera::main(engine);
  // Without a camera or a usable area the frame is just a dark clear, and the figures are zeroed
  // so they don't show an earlier frame.
  if (!cam || width <= 0 || height <= 0) {
    glViewport(0, 0, width, height);
    glClearColor(0.03f, 0.04f, 0.07f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    stats_ = Stats{};
    return;
  }

  // The view. The engine looks along +Z; GL along -Z, hence the mirror,
  // which also turns the meshes' winding around (front faces are CW here).
  Transform& ct = cam->transform();
  const Mat4 camWorld = glm::translate(Mat4(1.0f), ct.position()) * glm::mat4_cast(ct.rotation());
  view_.view = glm::scale(Mat4(1.0f), Vec3(1, 1, -1)) * glm::inverse(camWorld);
  const float aspect = static_cast<float>(width) / static_cast<float>(height);
  // The near plane stays above 0 and the far plane at least 1 beyond it, otherwise the projection
  // would divide by zero.
  const float nearClip = std::max(cam->nearClip, 0.01f), farClip = std::max(cam->farClip, nearClip + 1);
  if (cam->orthographic) {
    const float h = cam->orthographicSize;
    view_.proj = glm::ortho(-h * aspect, h * aspect, -h, h, nearClip, farClip);
  } else {
    view_.proj = glm::perspective(glm::radians(std::clamp(cam->fieldOfView, 1.0f, 179.0f)), aspect, nearClip, farClip);
  }
  view_.viewProj = view_.proj * view_.view;
  view_.position = ct.position();
  view_.right = ct.right();
  view_.up = ct.up();
  view_.forward = ct.forward();
  view_.valid = true;
  const Frustum frustum(view_.viewProj);

  // The sun: the first active directional light. Point and spot lights
  // (lamps, headlights) light the scene only under a night sky, where they
  // are what the player sees by; by day the sun drowns them.
  Vec3 sunDir = glm::normalize(Vec3(-0.35f, -0.8f, 0.45f));
  Vec3 sunColor(1, 0.97f, 0.9f);
  bool sunShadows = true, sunFound = false;
  const bool night = isNightSky(rs);
  lights_.clear();
  for (Object* o : engine.allObjects()) {
    if (!o->activeInHierarchy()) continue;
    auto* l = o->getComponent<Light>();
    if (!l || !l->enabled()) continue;
    if (l->type == LightType::Directional) {
      // Later directional lights are ignored, as the shader takes a single sun.
      if (sunFound) continue;
      sunFound = true;
      sunDir = glm::normalize(o->transform().forward());
      sunColor = rgb(l->color) * l->intensity;
      sunShadows = l->shadows;
    } else if (night && l->intensity > 0 && l->range > 0) {
      const Vec3 p = o->transform().position();
      // A box round the light's whole range: a lamp outside the view still counts if its light can
      // reach into it.
      Aabb reach;
      reach.add(p - Vec3(l->range));
      reach.add(p + Vec3(l->range));
      if (!frustum.visible(reach)) continue;
      // A light without a spot angle gets a cosine of -1, which any direction satisfies; an angle
      // of 60 gives 0.5. The score is the distance to the edge of the reach: 30 m away with range
      // 10 scores 20, 25 m away with range 20 scores 5 and ranks first.
      lights_.push_back({p, glm::normalize(o->transform().forward()), rgb(l->color) * l->intensity, l->range,
                         l->spotAngle > 0 ? std::cos(glm::radians(std::min(l->spotAngle, 89.0f))) : -1.0f,
                         glm::distance(p, view_.position) - l->range});
    }
  }
  // The nearest ones, by the distance to the edge of their reach.
  std::sort(lights_.begin(), lights_.end(), [](const PointLight& a, const PointLight& b) { return a.score < b.score; });
  // The uniform arrays filled further down hold kMaxLights entries, so this cap also keeps those
  // writes in bounds. A negative setting counts as 0.
  const std::size_t most = std::min(kMaxLights, static_cast<std::size_t>(std::max(0, pipeline.nightLights)));
  if (lights_.size() > most) lights_.resize(most);
  stats_.lights = static_cast<int>(lights_.size());

  // The order is fixed: items and tracks first, then fading, which the dynamic groups depend on.
  // The batches must exist before the shadow pass, which draws them too.
  gather(engine);
  fadeOccluders(*cam);
  buildStaticBatches();
  buildDynamicGroups();

  // A sun at or near the horizon would cast endlessly long shadows; -0.05 demands that it shines
  // at least about 3 degrees downward.
  shadowsOn_ = pipeline.shadows() && sunShadows && sunDir.y < -0.05f;
  GLint target = 0;
  // Remembered here because the shadow pass binds a framebuffer of its own.
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
  if (shadowsOn_) {
    renderShadows(pipeline, sunDir);
  } else {
    shadow_.ensure(0);
    stats_.shadowDraws = 0;  // the figures say no shadow was drawn, not the last frame that drew one
  }
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
  glViewport(0, 0, width, height);

  const bool hasSky = rs.skybox != nullptr;
  const Color clear = cam->clearColor;
  glClearColor(clear.r, clear.g, clear.b, 1);
  // glClear obeys the depth mask, so writing has to be on before the clear or old depths would
  // survive.
  glDepthMask(GL_TRUE);
  // If the target has no stencil, polished floors are still drawn below, merely as ordinary
  // surfaces without a reflection.
  const bool reflect = !mirrors_.empty() && stencilReady(target);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | (reflect ? GL_STENCIL_BUFFER_BIT : 0));
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);
  glDisable(GL_BLEND);

  Vec3 zenith(0.3f, 0.55f, 0.9f), horizon(0.75f, 0.85f, 0.95f);
  if (hasSky) {
    zenith = rgb(rs.skybox->color);
    const Color h = rs.skybox->getColor("_Horizon");
    // A horizon that is unset or entirely zero is derived from the zenith, 40% brighter.
    horizon = h.a > 0 || h.r + h.g + h.b > 0 ? rgb(h) : zenith * 1.4f;
  }
  const Vec3 fogColor = rs.fog ? rgb(rs.fogColor) : horizon;
  view_.fogColor = fogColor;
  view_.fog = Vec3(rs.fogStart, rs.fogEnd, rs.fog ? 1.0f : 0.0f);

  surface_.use();
  glUniformMatrix4fv(surface_.uniform("uViewProj"), 1, GL_FALSE, &view_.viewProj[0][0]);
  // The scale and shift turn the light's clip range -1..1 into the 0..1 used for texture lookups
  // and stored depth: -1 becomes 0 and 1 becomes 1.
  glUniformMatrix4fv(surface_.uniform("uShadowMatrix"), 1, GL_FALSE,
                     &(glm::translate(Mat4(1.0f), Vec3(0.5f)) * glm::scale(Mat4(1.0f), Vec3(0.5f)) * shadowMatrix_)[0][0]);
  glUniform3f(surface_.uniform("uSunDir"), sunDir.x, sunDir.y, sunDir.z);
  glUniform3f(surface_.uniform("uSunColor"), sunColor.x, sunColor.y, sunColor.z);
  const Vec3 amb = rgb(rs.ambient);
  glUniform3f(surface_.uniform("uAmbientSky"), amb.x, amb.y, amb.z);
  glUniform3f(surface_.uniform("uAmbientGround"), amb.x * 0.55f, amb.y * 0.5f, amb.z * 0.45f);
  glUniform1f(surface_.uniform("uShadowStrength"), shadowsOn_ ? kShadowStrength : 0.0f);
  glUniform3f(surface_.uniform("uMirror"), 0, 0, 1);
  const float texel = shadowsOn_ ? 1.0f / static_cast<float>(shadow_.resolution()) : 0.0f;
  glUniform2f(surface_.uniform("uShadowTexel"), texel, texel);
  glUniform3f(surface_.uniform("uCamPos"), view_.position.x, view_.position.y, view_.position.z);
  glUniform3f(surface_.uniform("uFogColor"), fogColor.x, fogColor.y, fogColor.z);
  glUniform3f(surface_.uniform("uFog"), view_.fog.x, view_.fog.y, view_.fog.z);
  glUniform3f(surface_.uniform("uSkyColor"), horizon.x, horizon.y, horizon.z);
  glUniform3f(surface_.uniform("uSkyZenith"), zenith.x, zenith.y, zenith.z);
  glUniform1f(surface_.uniform("uTime"), static_cast<float>(engine.time().time));
  {
    // Packs the range into the fourth component of the position and the cone's cosine into that of
    // the colour, so three arrays carry a light's five properties.
    float pos[kMaxLights * 4] = {}, col[kMaxLights * 4] = {}, dir[kMaxLights * 3] = {};
    for (std::size_t i = 0; i < lights_.size(); ++i) {
      const PointLight& l = lights_[i];
      std::copy_n(&l.position.x, 3, pos + i * 4);
      pos[i * 4 + 3] = l.range;
      std::copy_n(&l.color.x, 3, col + i * 4);
      col[i * 4 + 3] = l.cosCone;
      std::copy_n(&l.direction.x, 3, dir + i * 3);
    }
    const GLsizei n = static_cast<GLsizei>(lights_.size());
    glUniform1i(surface_.uniform("uLightCount"), n);
    if (n > 0) {
      glUniform4fv(surface_.uniform("uLightPos"), n, pos);
      glUniform4fv(surface_.uniform("uLightColor"), n, col);
      glUniform3fv(surface_.uniform("uLightDir"), n, dir);
    }
  }
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, shadowsOn_ ? shadow_.texture() : 0);
  glActiveTexture(GL_TEXTURE0);

  // Opaque first, front to back enough through the depth test. Polished
  // floors go first and mark their pixels in the stencil; whatever is drawn
  // in front of them afterwards clears the mark.
  if (reflect) {
    glEnable(GL_STENCIL_TEST);
    // The stencil is written only where the depth test passes, so a hidden part of a floor leaves
    // no mark.
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glStencilMask(0xFF);
  }
  for (const Mirror& mr : mirrors_) {
    const Item& floor = items_[mr.item];
    if (!frustum.visible(floor.bounds)) continue;
    glStencilFunc(GL_ALWAYS, mr.stencil, 0xFF);
    bindLook(*floor.material);
    drawOne(floor, floor.model);
  }
  // From here on, each visible fragment writes 0, which erases the floor's mark wherever something
  // stands in front of it.
  if (reflect) glStencilFunc(GL_ALWAYS, 0, 0xFF);
  setConstantInstance();
  for (auto& [k, b] : statics_) {
    if (b.transparent || !frustum.visible(b.bounds)) continue;
    bindLook(b.look);
    drawStatic(b, frustum, true);
  }
  for (const Group& g : dynamic_)
    if (!g.transparent) pacer_.drew(drawInstanced(g, false, frustum));
  if (reflect) {
    drawReflections(frustum);
    glDisable(GL_STENCIL_TEST);
  }

  // The sky fills what is left, at the far plane.
  if (hasSky) {
    // The sky lies at the far plane and passes LEQUAL only where nothing was drawn. It doesn't
    // write depth, and its triangle must not be culled by the scene's winding.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    sky_.use();
    const Mat4 inv = glm::inverse(view_.viewProj);
    glUniformMatrix4fv(sky_.uniform("uInvViewProj"), 1, GL_FALSE, &inv[0][0]);
    glUniform3f(sky_.uniform("uZenith"), zenith.x, zenith.y, zenith.z);
    glUniform3f(sky_.uniform("uHorizon"), horizon.x, horizon.y, horizon.z);
    const Vec3 ground = horizon * 0.55f;
    glUniform3f(sky_.uniform("uGround"), ground.x, ground.y, ground.z);
    glUniform3f(sky_.uniform("uToSun"), -sunDir.x, -sunDir.y, -sunDir.z);
    glUniform3f(sky_.uniform("uSunColor"), sunColor.x, sunColor.y, sunColor.z);
    glUniform1f(sky_.uniform("uNight"), night ? 1.0f : 0.0f);
    glUniform1i(sky_.uniform("uOrtho"), cam->orthographic ? 1 : 0);
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    GlStats::count(1);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    // The transparent pass below calls bindLook, which needs the surface program back in use.
    surface_.use();
  }

  // Transparent surfaces back to front.
  struct Far {
    // One entry of the blended draw order; exactly one of the two pointers is set. They point into
    // statics_ and dynamic_, which must not change until the loop is done.
    float distance;
    const StaticBatch* batch;
    const Group* group;
  };
  std::vector<Far> order;
  for (auto& [k, b] : statics_)
    if (b.transparent && frustum.visible(b.bounds))
      order.push_back({glm::length(b.bounds.center() - view_.position), &b, nullptr});
  for (const Group& g : dynamic_) {
    if (!g.transparent) continue;
    Aabb box;
    for (int i : g.items) box.add(items_[i].bounds);
    // Sorting is by whole batch or group, measured to the centre of its box; the instances inside
    // a group keep their gathered order.
    order.push_back({glm::length(box.center() - view_.position), nullptr, &g});
  }
  if (!order.empty()) {
    std::sort(order.begin(), order.end(), [](const Far& a, const Far& b) { return a.distance > b.distance; });
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // A blended surface tests depth but doesn't write it, so it can't blot out another one behind
    // it. With culling off, the back faces of glass show too.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    for (const Far& f : order) {
      if (f.batch) {
        // Repeated for each batch because an instanced draw in between leaves the constant
        // attribute values unspecified.
        setConstantInstance();
        bindLook(f.batch->look);
        drawStatic(*f.batch, frustum, true);
      } else {
        pacer_.drew(drawInstanced(*f.group, false, frustum));
      }
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
  }
  glBindVertexArray(0);
  pacer_.endFrame();
  if (frame_ % 600 == 0) meshes_.collect();
}

}  // namespace desktop
