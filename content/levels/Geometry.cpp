/*
 * Builds meshes by appending parts to one growing set of vertex arrays, then hands the result to a
 * renderer. Each appended quad offsets its indices by the vertices already there, and keeps
 * normals, uvs and colours in step with positions. Heading helpers turn degrees about +Y, with 0
 * facing +Z.
 */
#include "content/levels/Geometry.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/render/MeshRenderer.h"

namespace content {

void CollisionMesh::addQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
  const int base = static_cast<int>(vertices.size());
  vertices.insert(vertices.end(), {a, b, c, d});
  triangles.insert(triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void MeshBuilder::addQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, const Vec2 (&uv)[4], Color tint) {
  Vec3 n = glm::cross(b - a, c - a);
  const float len = glm::length(n);
  // If a, b and c coincide or lie on a line the cross product vanishes; pointing up avoids
  // dividing by zero. The corner d has no say in the normal.
  n = len > 1e-8f ? n / len : Vec3(0, 1, 0);
  addQuad(a, b, c, d, uv, {n, n, n, n}, tint);
}

void MeshBuilder::addQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, const Vec2 (&uv)[4], const Vec3 (&normals)[4], Color tint) {
  sky::Mesh& m = *mesh_;
  const auto base = static_cast<std::uint32_t>(m.vertices.size());
  for (Vec3 v : {a, b, c, d}) m.vertices.push_back(v);
  for (int i = 0; i < 4; ++i) {
    m.normals.push_back(normals[i]);
    m.uvs.push_back(uv[i]);
    m.colors.push_back(tint);
  }
  m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void MeshBuilder::add(const sky::Mesh& part, const Mat4& m, Color tint) {
  // Tints a copy, so the caller's mesh can be reused with other colours.
  sky::Mesh tinted = part;
  tinted.colors.assign(tinted.vertices.size(), tint);
  // Keep earlier parts' colours aligned when this builder has none yet.
  if (mesh_->colors.size() < mesh_->vertices.size()) mesh_->colors.resize(mesh_->vertices.size(), Color{1, 1, 1, 1});
  mesh_->append(tinted, m);
}

void MeshBuilder::addPainted(const sky::Mesh& part, const Mat4& m) {
  // A part with too few or too many colours counts as unpainted and turns white.
  if (part.colors.size() == part.vertices.size()) {
    if (mesh_->colors.size() < mesh_->vertices.size()) mesh_->colors.resize(mesh_->vertices.size(), Color{1, 1, 1, 1});
    mesh_->append(part, m);
  } else {
    add(part, m);
  }
}

std::shared_ptr<sky::Mesh> MeshBuilder::finish() {
  mesh_->recalculateBounds();
  // Appending part by part leaves the arrays up to twice their size, and
  // finished scenery lives as long as its level.
  mesh_->vertices.shrink_to_fit();
  mesh_->normals.shrink_to_fit();
  mesh_->uvs.shrink_to_fit();
  mesh_->colors.shrink_to_fit();
  mesh_->indices.shrink_to_fit();
  // This is the builder's own mesh, not a copy: parts added afterwards would change it and leave
  // its bounds stale.
  return mesh_;
}

sky::Object* drawMerged(sky::Engine& e, sky::Object* parent, const char* name, MeshBuilder& mb,
                        sky::MaterialPtr material, bool castShadows) {
  if (mb.empty()) return nullptr;
  sky::Object* o = e.createObject(name, parent);
  auto* r = o->addComponent<sky::MeshRenderer>();
  r->mesh = mb.finish();
  r->setSharedMaterial(std::move(material));
  r->castShadows = castShadows;
  return o;
}

Quat headingRotation(float headingDeg) { return glm::angleAxis(glm::radians(headingDeg), Vec3(0, 1, 0)); }

Mat4 poseMatrix(Vec3 position, float headingDeg, Vec3 euler, Vec3 scale) {
  Mat4 m = glm::translate(Mat4(1), position);
  // Points are scaled first, then turned by euler, then by heading, and moved last.
  m *= glm::mat4_cast(headingRotation(headingDeg) * sky::Transform::fromEuler(euler));
  return glm::scale(m, scale);
}

Vec3 forwardOf(float headingDeg) {
  const float h = glm::radians(headingDeg);
  return {std::sin(h), 0, std::cos(h)};
}

Vec3 rightOf(float headingDeg) {
  const float h = glm::radians(headingDeg);
  // At heading 0 this is +X; at 90, where forward is +X, it is -Z.
  return {std::cos(h), 0, -std::sin(h)};
}

}  // namespace content
