#pragma once
// Small helpers for building procedural meshes and their collision data
// together: quads in both a render mesh and a triangle list, primitives
// placed and tinted, and merging into one mesh per material so a level stays
// within a few hundred draw calls.
#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace sky {
class Engine;
class Object;
}  // namespace sky

namespace content {

using sky::Color;
using sky::Mat4;
using sky::Quat;
using sky::Vec2;
using sky::Vec3;
using sky::Vec4;

// Triangles for a collider: vertex positions and three indices per triangle.
struct CollisionMesh {
  std::vector<Vec3> vertices;
  std::vector<int> triangles;
  void addQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d);
  bool empty() const { return triangles.empty(); }
};

class MeshBuilder {
 public:
  MeshBuilder() : mesh_(std::make_shared<sky::Mesh>()) {}
  // A quad a-b-c-d, counter-clockwise seen from its front, with its own
  // flat normal; `uv` gives the four texture coordinates.
  void addQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, const Vec2 (&uv)[4], Color tint = {1, 1, 1, 1});
  // The same with a normal per corner: a surface shaded smoothly across the
  // quads that share its edges.
  void addQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, const Vec2 (&uv)[4], const Vec3 (&normals)[4], Color tint = {1, 1, 1, 1});
  // A primitive placed by `m` and tinted.
  void add(const sky::Mesh& part, const Mat4& m, Color tint = {1, 1, 1, 1});
  // A part placed by `m` that keeps its own vertex colours (white if none).
  void addPainted(const sky::Mesh& part, const Mat4& m);
  bool empty() const { return mesh_->indices.empty(); }
  std::shared_ptr<sky::Mesh> finish();

 private:
  std::shared_ptr<sky::Mesh> mesh_;
};

// An object under `parent` that draws what `mb` built, with `material`;
// none when the builder is empty.
sky::Object* drawMerged(sky::Engine& e, sky::Object* parent, const char* name, MeshBuilder& mb,
                        sky::MaterialPtr material, bool castShadows);

Mat4 poseMatrix(Vec3 position, float headingDeg, Vec3 euler = {0, 0, 0}, Vec3 scale = {1, 1, 1});
Quat headingRotation(float headingDeg);
Vec3 forwardOf(float headingDeg);
Vec3 rightOf(float headingDeg);

}  // namespace content
