#pragma once
// GPU copies of meshes. Meshes are built once in code and not edited after
// their first draw, so an upload is keyed by the mesh and kept while the mesh
// lives; an expired mesh's buffers are freed by collect().
//
// Vertex layout (one interleaved buffer): position 0, normal 1, uv 2,
// colour 3. Locations 4..8 are per-instance (model matrix columns, tint),
// set up by the caller for each draw.
#include <epoxy/gl.h>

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

// The interleaved vertex every 3D draw uses.
struct GpuVertex {
  float px, py, pz;
  float nx, ny, nz;
  float u, v;
  float r, g, b, a;
};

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
