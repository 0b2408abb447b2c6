#pragma once
// GPU copies of meshes. Meshes are built once in code and not edited after
// their first draw, so an upload is keyed by the mesh and kept while the mesh
// lives; an expired mesh's buffers are freed by collect().
//
// Vertex layout (one interleaved buffer): position 0, normal 1, uv 2,
// colour 3. Locations 4..8 are per-instance (model matrix columns, tint),
// set up by the caller for each draw.
#include "app/render/Gl.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/render/Mesh.h"

namespace desktop {

struct GpuMesh {
  GLuint vao = 0;
  GLuint vbo = 0;
  GLuint ibo = 0;
  GLsizei indexCount = 0;
  void release();
};

// The interleaved vertex every 3D draw uses, 32 bytes: the normal as signed
// normalized shorts (the shader renormalizes it) and the colour as bytes;
// both read as floats in the shader. Vertex colours lie in 0..1.
struct GpuVertex {
  float px, py, pz;
  std::int16_t nx, ny, nz, pad;
  float u, v;
  std::uint8_t r, g, b, a;
};
static_assert(sizeof(GpuVertex) == 32);

class MeshCache {
 public:
  ~MeshCache();
  const GpuMesh& get(const sky::MeshPtr& mesh);
  // Uploads vertices built on the CPU (merged static batches) into `target`,
  // reusing its buffers.
  static void upload(GpuMesh& target, const std::vector<GpuVertex>& vertices, const std::vector<std::uint32_t>& indices);
  static void fill(const sky::Mesh& mesh, const sky::Mat4& model, sky::Color tint, std::vector<GpuVertex>& out,
                   std::vector<std::uint32_t>& indices);
  // Frees the uploads of meshes nobody holds any more.
  void collect();
  std::size_t size() const { return meshes_.size(); }

 private:
  struct Entry {
    std::weak_ptr<const sky::Mesh> mesh;
    GpuMesh gpu;
  };
  std::unordered_map<const sky::Mesh*, Entry> meshes_;
};

}  // namespace desktop
