/*
 * Turns meshes into interleaved vertex and index buffers and keeps them on the GPU. get() looks a
 * mesh up by address; on a miss it runs fill() with an identity model and white tint, then
 * upload(), and stores the result beside a weak pointer. fill() and upload() touch no cache state,
 * so merged batches can use them directly. The release paths call OpenGL, so a context must be
 * current in collect() and in the destructor too.
 */
#include "app/render/MeshCache.h"

#include <algorithm>
#include <cmath>

namespace desktop {

namespace {

// The clamp comes before the cast, because a value past 1 would not fit the 16-bit range. -1 gives
// -32767 and 1 gives 32767, so zero stays exactly zero.
std::int16_t snorm(float v) { return static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767)); }
std::uint8_t unorm(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

}  // namespace

void GpuMesh::release() {
  if (ibo) glDeleteBuffers(1, &ibo);
  if (vbo) glDeleteBuffers(1, &vbo);
  if (vao) glDeleteVertexArrays(1, &vao);
  vao = vbo = ibo = 0;
  indexCount = 0;
}

MeshCache::~MeshCache() {
  for (auto& [k, e] : meshes_) e.gpu.release();
}

void MeshCache::fill(const sky::Mesh& m, const sky::Mat4& model, sky::Color tint, std::vector<GpuVertex>& out,
                     std::vector<std::uint32_t>& indices) {
  // Indices are shifted by the vertices already in `out`, so several meshes can be appended to the
  // same two vectors. After a 24-vertex mesh, the next one's index 0 becomes 24.
  const auto base = static_cast<std::uint32_t>(out.size());
  // The inverse transpose keeps normals perpendicular to their surface when the model scales its
  // axes unequally.
  const glm::mat3 nm = glm::transpose(glm::inverse(glm::mat3(model)));
  const bool identity = model == sky::Mat4(1.0f);
  for (size_t i = 0; i < m.vertices.size(); ++i) {
    const sky::Vec3 p = identity ? m.vertices[i] : sky::Vec3(model * sky::Vec4(m.vertices[i], 1));
    sky::Vec3 n = i < m.normals.size() ? m.normals[i] : sky::Vec3(0, 1, 0);
    if (!identity) {
      n = nm * n;
      const float len = glm::length(n);
      n = len > 0 ? n / len : sky::Vec3(0, 1, 0);
    }
    const sky::Vec2 uv = i < m.uvs.size() ? m.uvs[i] : sky::Vec2(0);
    const sky::Color c = i < m.colors.size() ? m.colors[i] : sky::Color{1, 1, 1, 1};
    out.push_back({p.x, p.y, p.z, snorm(n.x), snorm(n.y), snorm(n.z), 0, uv.x, uv.y, unorm(c.r * tint.r),
                   unorm(c.g * tint.g), unorm(c.b * tint.b), unorm(c.a * tint.a)});
  }
  for (std::uint32_t idx : m.indices)
    if (idx < m.vertices.size()) indices.push_back(base + idx);
}

void MeshCache::upload(GpuMesh& g, const std::vector<GpuVertex>& verts, const std::vector<std::uint32_t>& indices) {
  if (!g.vao) {
    glGenVertexArrays(1, &g.vao);
    glGenBuffers(1, &g.vbo);
    glGenBuffers(1, &g.ibo);
    // The vertex array object records the attribute layout and the index buffer binding, so the
    // array must be bound before both are set.
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    const GLsizei stride = sizeof(GpuVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GpuVertex, px)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_SHORT, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(GpuVertex, nx)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GpuVertex, u)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(GpuVertex, r)));
  } else {
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
  }
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(verts.size() * sizeof(GpuVertex)), verts.data(), GL_STATIC_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
               GL_STATIC_DRAW);
  g.indexCount = static_cast<GLsizei>(indices.size());
  glBindVertexArray(0);
}

const GpuMesh& MeshCache::get(const sky::MeshPtr& mesh) {
  auto it = meshes_.find(mesh.get());
  if (it != meshes_.end()) {
    if (it->second.mesh.lock() == mesh) return it->second.gpu;
    it->second.gpu.release();  // the address was reused by a new mesh
    meshes_.erase(it);
  }
  std::vector<GpuVertex> verts;
  std::vector<std::uint32_t> indices;
  verts.reserve(mesh->vertices.size());
  fill(*mesh, sky::Mat4(1.0f), {1, 1, 1, 1}, verts, indices);
  Entry e;
  e.mesh = mesh;
  upload(e.gpu, verts, indices);
  // References into an unordered_map survive rehashing, so the result stays valid until this entry
  // is erased.
  return meshes_.emplace(mesh.get(), std::move(e)).first->second.gpu;
}

void MeshCache::collect() {
  for (auto it = meshes_.begin(); it != meshes_.end();) {
    if (it->second.mesh.expired()) {
      it->second.gpu.release();
      it = meshes_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace desktop
