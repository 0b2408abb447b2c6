/*
 * Collects the walkable faces of the colliders on this object and its children as world-space
 * polygons, and answers area and standing queries from them. BuildNavMesh replaces the whole set,
 * so collider changes show only after another build. Faces stay separate: they are neither merged
 * nor clipped where they overlap.
 */
#include "platform/nav/NavMeshSurface.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/physics/Collider.h"

namespace sky {

namespace {

// Sums the cross products of successive corners, which gives the face's direction whatever the
// position of the origin. A face without area yields a zero vector instead of a division by zero.
Vec3 normalOf(const NavMeshSurface::Polygon& p) {
  Vec3 n(0);
  for (size_t i = 0; i < p.size(); ++i) n += glm::cross(p[i], p[(i + 1) % p.size()]);
  const float len = glm::length(n);
  return len > 0 ? n / len : Vec3(0);
}

}  // namespace

void NavMeshSurface::BuildNavMesh() {
  polygons_.clear();
  ++builds_;
  // Smallest upward part of a unit normal that still counts as walkable: 45 degrees gives about
  // 0.707. The small allowance keeps faces exactly at the limit from being lost to rounding.
  const float minUp = std::cos(glm::radians(std::clamp(maxSlope, 0.0f, 90.0f))) - 1e-4f;
  auto keep = [&](Polygon p) {
    // A face counts from whichever side looks up (mesh winding varies).
    const Vec3 n = normalOf(p);
    // The second test matters at a maxSlope of 90, where minUp falls just below zero and would let
    // upright and zero-area faces through.
    if (std::fabs(n.y) >= minUp && std::fabs(n.y) > 0) polygons_.push_back(std::move(p));
  };
  for (Collider* c : object().getComponentsInChildren<Collider>()) {
    if (!c->enabled() || c->isTrigger) continue;
    ShapeDesc s;
    if (!c->shape(s)) continue;
    const Mat4 m = c->transform().localToWorld();
    auto world = [&](Vec3 local) { return Vec3(m * Vec4(c->center + local, 1)); };
    if (s.kind == ShapeDesc::Kind::Box) {
      const Vec3 h = s.halfExtents;
      // The faces of the box; only those that face up enough survive.
      const Vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
      for (int a = 0; a < 3; ++a)
        for (float sign : {-1.0f, 1.0f}) {
          const Vec3 n = axes[a] * sign;
          const Vec3 u = axes[(a + 1) % 3], v = axes[(a + 2) % 3];
          const Vec3 c0 = n * h, du = u * h, dv = v * h;
          // The corners run around the edge in order, as normalOf, area and onSurface require.
          Polygon p = {world(c0 - du - dv), world(c0 + du - dv), world(c0 + du + dv), world(c0 - du + dv)};
          const Vec3 wn = glm::normalize(Vec3(m * Vec4(n, 0)));
          // Tests the outward normal with its sign, because keep accepts either side and would
          // also take the underside of the box.
          if (wn.y >= minUp) keep(std::move(p));
        }
    } else if (s.kind == ShapeDesc::Kind::TriangleMesh && s.vertices && s.triangles) {
      const auto& v = *s.vertices;
      const auto& t = *s.triangles;
      for (size_t i = 0; i + 2 < t.size(); i += 3) {
        if (t[i] < 0 || t[i + 1] < 0 || t[i + 2] < 0 || static_cast<size_t>(std::max({t[i], t[i + 1], t[i + 2]})) >= v.size())
          continue;
        keep({world(v[t[i]]), world(v[t[i + 1]]), world(v[t[i + 2]])});
      }
    }
  }
  logDebug(describe() + ": navigation mesh of " + std::to_string(polygons_.size()) + " faces");
}

// Measures faces along their slope, not their footprint, and counts overlapping faces once each.
float NavMeshSurface::area() const {
  float a = 0;
  for (const Polygon& p : polygons_) {
    Vec3 n(0);
    for (size_t i = 0; i < p.size(); ++i) n += glm::cross(p[i], p[(i + 1) % p.size()]);
    a += 0.5f * glm::length(n);
  }
  return a;
}

bool NavMeshSurface::onSurface(Vec3 q, float height) const {
  for (const Polygon& p : polygons_) {
    // Point in the polygon's footprint (convex faces), then the height.
    bool inside = true;
    float sign = 0;
    for (size_t i = 0; i < p.size() && inside; ++i) {
      const Vec3 a = p[i], b = p[(i + 1) % p.size()];
      const float cross = (b.x - a.x) * (q.z - a.z) - (b.z - a.z) * (q.x - a.x);
      // A point in line with an edge has no side there, so the other edges decide and points on
      // the border count as inside.
      if (std::fabs(cross) < 1e-6f) continue;
      if (sign == 0) sign = cross;
      else if ((cross > 0) != (sign > 0)) inside = false;
    }
    if (!inside) continue;
    const Vec3 n = normalOf(p);
    if (std::fabs(n.y) < 1e-6f) continue;
    // Solves the face's plane for y at q. With normal (-0.6, 0.8, 0) and q 4 units along x from
    // the first corner, the surface is 3 higher there.
    const float y = p[0].y - (n.x * (q.x - p[0].x) + n.z * (q.z - p[0].z)) / n.y;
    if (q.y >= y - 1e-3f && q.y <= y + height) return true;
  }
  return false;
}

SKY_BIND(NavMeshSurface) {
  b.op("BuildNavMesh", &NavMeshSurface::BuildNavMesh);
  b.field("maxSlope", &NavMeshSurface::maxSlope);
}

}  // namespace sky
