/*
 * Builds triangle meshes and keeps their derived data in step. The primitives write vertices,
 * normals, UVs and indices side by side, so entry i of each vertex list describes the same vertex,
 * and finish by computing the bounds. Merging goes through append(), which transforms another
 * mesh's vertices and shifts its indices to follow those already here.
 */
#include "platform/render/Mesh.h"

#include <cmath>

namespace sky {

void Mesh::recalculateBounds() {
  if (vertices.empty()) {
    boundsMin = boundsMax = Vec3(0);
    return;
  }
  // Starting from a real vertex keeps the origin out of the box: points with x from 5 to 7 give 5
  // to 7, not 0 to 7.
  boundsMin = boundsMax = vertices.front();
  for (const Vec3& v : vertices) {
    boundsMin = glm::min(boundsMin, v);
    boundsMax = glm::max(boundsMax, v);
  }
}

void Mesh::recalculateNormals() {
  normals.assign(vertices.size(), Vec3(0));
  // The bound drops an incomplete triple at the end of the list.
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const Vec3& a = vertices[indices[i]];
    const Vec3& b = vertices[indices[i + 1]];
    const Vec3& c = vertices[indices[i + 2]];
    // Left at its full length, which is twice the triangle's area, so larger triangles weigh more
    // in the normals of the vertices they share.
    const Vec3 n = glm::cross(b - a, c - a);
    for (int k = 0; k < 3; ++k) normals[indices[i + k]] += n;
  }
  // A vertex used by no triangle, or only by flat ones, sums to zero, which cannot be normalized;
  // it gets straight up instead.
  for (Vec3& n : normals) n = glm::length(n) > 0 ? glm::normalize(n) : Vec3(0, 1, 0);
}

void Mesh::append(const Mesh& o, const Mat4& m) {
  // Taken before the loop adds vertices. Appending to a mesh of 24 vertices turns the other mesh's
  // index 3 into 27.
  const auto base = static_cast<std::uint32_t>(vertices.size());
  // The inverse transpose keeps normals perpendicular to their surface under uneven scaling, where
  // the plain matrix would tilt them.
  const glm::mat3 nm = glm::transpose(glm::inverse(glm::mat3(m)));
  for (size_t i = 0; i < o.vertices.size(); ++i) {
    vertices.push_back(Vec3(m * Vec4(o.vertices[i], 1)));
    // Missing normals and UVs get defaults so the lists grow together. This mesh's own lists must
    // already match its vertices, since nothing here pads them.
    normals.push_back(i < o.normals.size() ? glm::normalize(nm * o.normals[i]) : Vec3(0, 1, 0));
    uvs.push_back(i < o.uvs.size() ? o.uvs[i] : Vec2(0));
    if (!o.colors.empty() || !colors.empty()) {
      // When only one of the two meshes is tinted, this fills the gap so that the next colour
      // lands on its own vertex.
      colors.resize(base + i);
      colors.push_back(i < o.colors.size() ? o.colors[i] : Color{1, 1, 1, 1});
    }
  }
  for (std::uint32_t idx : o.indices) indices.push_back(base + idx);
  recalculateBounds();
}

namespace {

// Adds triangles abc and acd, which face the side that sees the corners run counter-clockwise. The
// normal n is only stored, so corner order and normal are chosen separately. UVs start at a and
// reach uvScale at c. Each quad has its own four vertices, which keeps edges between faces sharp.
void addQuad(Mesh& m, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 n, Vec2 uvScale = {1, 1}) {
  const auto base = static_cast<std::uint32_t>(m.vertices.size());
  m.vertices.insert(m.vertices.end(), {a, b, c, d});
  m.normals.insert(m.normals.end(), {n, n, n, n});
  m.uvs.insert(m.uvs.end(), {Vec2(0, 0), Vec2(uvScale.x, 0), Vec2(uvScale.x, uvScale.y), Vec2(0, uvScale.y)});
  m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

}  // namespace

std::shared_ptr<Mesh> Mesh::box(Vec3 s) {
  auto m = std::make_shared<Mesh>();
  m->name = "Box";
  // Size (4, 2, 1) gives corners from (-2, -1, -0.5) to (2, 1, 0.5), each stored three times, once
  // per face that meets there.
  const Vec3 h = s * 0.5f;
  // +X, -X, +Y, -Y, +Z, -Z faces; UVs in world units so textures tile evenly.
  addQuad(*m, {h.x, -h.y, h.z}, {h.x, -h.y, -h.z}, {h.x, h.y, -h.z}, {h.x, h.y, h.z}, {1, 0, 0}, {s.z, s.y});
  addQuad(*m, {-h.x, -h.y, -h.z}, {-h.x, -h.y, h.z}, {-h.x, h.y, h.z}, {-h.x, h.y, -h.z}, {-1, 0, 0}, {s.z, s.y});
  addQuad(*m, {-h.x, h.y, h.z}, {h.x, h.y, h.z}, {h.x, h.y, -h.z}, {-h.x, h.y, -h.z}, {0, 1, 0}, {s.x, s.z});
  addQuad(*m, {-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, -h.y, h.z}, {-h.x, -h.y, h.z}, {0, -1, 0}, {s.x, s.z});
  addQuad(*m, {-h.x, -h.y, h.z}, {h.x, -h.y, h.z}, {h.x, h.y, h.z}, {-h.x, h.y, h.z}, {0, 0, 1}, {s.x, s.y});
  addQuad(*m, {h.x, -h.y, -h.z}, {-h.x, -h.y, -h.z}, {-h.x, h.y, -h.z}, {h.x, h.y, -h.z}, {0, 0, -1}, {s.x, s.y});
  m->recalculateBounds();
  return m;
}

std::shared_ptr<Mesh> Mesh::cylinder(float r, float height, int seg) {
  auto m = std::make_shared<Mesh>();
  m->name = "Cylinder";
  const float h = height * 0.5f;
  for (int i = 0; i < seg; ++i) {
    const float a0 = 2 * glm::pi<float>() * i / seg, a1 = 2 * glm::pi<float>() * (i + 1) / seg;
    const Vec3 p0(std::cos(a0) * r, 0, std::sin(a0) * r), p1(std::cos(a1) * r, 0, std::sin(a1) * r);
    // One normal at the middle angle serves the whole strip, so the side is shaded as flat facets.
    const Vec3 n = glm::normalize(Vec3(std::cos((a0 + a1) / 2), 0, std::sin((a0 + a1) / 2)));
    // The angle grows from +X towards +Z, which runs right to left seen from outside, so p1 comes
    // first to make the strip face outward.
    addQuad(*m, p1 + Vec3(0, -h, 0), p0 + Vec3(0, -h, 0), p0 + Vec3(0, h, 0), p1 + Vec3(0, h, 0), n);
    // Caps as thin triangles from the centre.
    const auto base = static_cast<std::uint32_t>(m->vertices.size());
    m->vertices.insert(m->vertices.end(), {Vec3(0, h, 0), p1 + Vec3(0, h, 0), p0 + Vec3(0, h, 0), Vec3(0, -h, 0),
                                           p0 + Vec3(0, -h, 0), p1 + Vec3(0, -h, 0)});
    m->normals.insert(m->normals.end(), {Vec3(0, 1, 0), Vec3(0, 1, 0), Vec3(0, 1, 0), Vec3(0, -1, 0),
                                         Vec3(0, -1, 0), Vec3(0, -1, 0)});
    // All six cap vertices share one UV, so a cap shows a single point of the texture.
    m->uvs.insert(m->uvs.end(), 6, Vec2(0.5f));
    m->indices.insert(m->indices.end(), {base, base + 1, base + 2, base + 3, base + 4, base + 5});
  }
  m->recalculateBounds();
  return m;
}

std::shared_ptr<Mesh> Mesh::sphere(float r, int seg) {
  auto m = std::make_shared<Mesh>();
  m->name = "Sphere";
  // Half as many rings as segments gives both directions the same angular step; seg must be at
  // least 2, as v divides by the rings.
  const int rings = seg / 2;
  for (int y = 0; y <= rings; ++y) {
    const float v = static_cast<float>(y) / rings;
    const float phi = v * glm::pi<float>();
    // Runs to seg inclusive: the last column repeats the first one's positions with u = 1, so the
    // texture does not run backwards across the seam. With 16 segments that makes 9 rows of 17
    // vertices.
    for (int x = 0; x <= seg; ++x) {
      const float u = static_cast<float>(x) / seg;
      const float th = u * 2 * glm::pi<float>();
      const Vec3 n(std::sin(phi) * std::cos(th), std::cos(phi), std::sin(phi) * std::sin(th));
      m->vertices.push_back(n * r);
      m->normals.push_back(n);
      m->uvs.push_back({u, v});
    }
  }
  for (int y = 0; y < rings; ++y)
    for (int x = 0; x < seg; ++x) {
      // A row holds seg + 1 vertices, so that is the step from a to c, the vertex below it.
      const auto a = static_cast<std::uint32_t>(y * (seg + 1) + x), b = a + 1,
                 c = static_cast<std::uint32_t>((y + 1) * (seg + 1) + x), d = c + 1;
      m->indices.insert(m->indices.end(), {a, c, b, b, c, d});
    }
  m->recalculateBounds();
  return m;
}

std::shared_ptr<Mesh> Mesh::plane(float w, float d, int cells) {
  auto m = std::make_shared<Mesh>();
  m->name = "Plane";
  cells = cells < 1 ? 1 : cells;
  for (int z = 0; z <= cells; ++z)
    for (int x = 0; x <= cells; ++x) {
      const float u = static_cast<float>(x) / cells, v = static_cast<float>(z) / cells;
      m->vertices.push_back({(u - 0.5f) * w, 0, (v - 0.5f) * d});
      m->normals.push_back({0, 1, 0});
      // UVs follow world size, whatever the cell count: a plane 10 wide runs u from 0 to 10.
      m->uvs.push_back({u * w, v * d});
    }
  for (int z = 0; z < cells; ++z)
    for (int x = 0; x < cells; ++x) {
      const auto a = static_cast<std::uint32_t>(z * (cells + 1) + x), b = a + 1,
                 c = static_cast<std::uint32_t>((z + 1) * (cells + 1) + x), e = c + 1;
      m->indices.insert(m->indices.end(), {a, c, b, b, c, e});
    }
  m->recalculateBounds();
  return m;
}

std::shared_ptr<Mesh> Mesh::wedge(Vec3 s) {
  auto m = std::make_shared<Mesh>();
  m->name = "Wedge";
  const float hx = s.x * 0.5f, hz = s.z * 0.5f;
  // Perpendicular to the slope's direction (0, s.y, s.z), as their dot product is zero.
  const Vec3 slopeN = glm::normalize(Vec3(0, s.z, -s.y));
  addQuad(*m, {-hx, 0, -hz}, {hx, 0, -hz}, {hx, s.y, hz}, {-hx, s.y, hz}, slopeN, {s.x, glm::length(Vec2(s.y, s.z))});
  addQuad(*m, {-hx, 0, hz}, {hx, 0, hz}, {hx, 0, -hz}, {-hx, 0, -hz}, {0, -1, 0}, {s.x, s.z});
  addQuad(*m, {hx, 0, hz}, {-hx, 0, hz}, {-hx, s.y, hz}, {hx, s.y, hz}, {0, 0, 1}, {s.x, s.y});
  // Side triangles.
  for (float sx : {-hx, hx}) {
    const auto base = static_cast<std::uint32_t>(m->vertices.size());
    const Vec3 n(sx > 0 ? 1.0f : -1.0f, 0, 0);
    m->vertices.insert(m->vertices.end(), {Vec3(sx, 0, -hz), Vec3(sx, 0, hz), Vec3(sx, s.y, hz)});
    m->normals.insert(m->normals.end(), 3, n);
    m->uvs.insert(m->uvs.end(), {Vec2(0, 0), Vec2(s.z, 0), Vec2(s.z, s.y)});
    // The same three corners run the opposite way seen from the other side, so +X swaps two
    // indices to face outward.
    if (sx > 0) m->indices.insert(m->indices.end(), {base, base + 2, base + 1});
    else m->indices.insert(m->indices.end(), {base, base + 1, base + 2});
  }
  m->recalculateBounds();
  return m;
}

}  // namespace sky
