#include "platform/physics/RayQueries.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/HullShape.h"

namespace sky {

namespace {

constexpr btScalar kTiny = btScalar(1e-12);

// The entry of the segment f + t d (t in 0..1, local space) into a box.
bool rayBox(const btVector3& f, const btVector3& d, const btVector3& h, btScalar& t, btVector3& n) {
  btScalar enter = -1, exit = 1;
  int axis = -1;
  btScalar sign = 0;
  for (int a = 0; a < 3; ++a) {
    if (std::abs(d[a]) < kTiny) {
      if (f[a] < -h[a] || f[a] > h[a]) return false;
      continue;
    }
    btScalar t1 = (-h[a] - f[a]) / d[a], t2 = (h[a] - f[a]) / d[a];
    btScalar s = -1;  // entering through the minus face
    if (t1 > t2) {
      std::swap(t1, t2);
      s = 1;
    }
    if (t1 > enter) {
      enter = t1;
      axis = a;
      sign = s;
    }
    exit = std::min(exit, t2);
    if (enter > exit) return false;
  }
  if (axis < 0 || enter < 0 || enter > 1) return false;  // starts inside, or too far
  t = enter;
  n = btVector3(0, 0, 0);
  n[axis] = sign;
  return true;
}

// The entry into a sphere of radius r at c.
bool raySphere(const btVector3& f, const btVector3& d, const btVector3& c, btScalar r, btScalar& t) {
  const btVector3 m = f - c;
  const btScalar a = d.dot(d), b = m.dot(d), k = m.dot(m) - r * r;
  if (k <= 0 || a < kTiny) return false;  // starts inside
  const btScalar disc = b * b - a * k;
  if (disc < 0) return false;
  const btScalar s = (-b - std::sqrt(disc)) / a;
  if (s < 0 || s > 1) return false;
  t = s;
  return true;
}

// A capsule along local axis `up`, half height `hh` of its cylinder.
bool rayCapsule(const btVector3& f, const btVector3& d, int up, btScalar r, btScalar hh, btScalar& t, btVector3& n) {
  // Starts inside: no hit.
  {
    btVector3 onAxis(0, 0, 0);
    onAxis[up] = std::clamp(f[up], -hh, hh);
    if ((f - onAxis).length2() <= r * r) return false;
  }
  bool found = false;
  btScalar best = 2;
  // The side of the cylinder.
  const int i = (up + 1) % 3, j = (up + 2) % 3;
  const btScalar a = d[i] * d[i] + d[j] * d[j];
  if (a > kTiny) {
    const btScalar b = f[i] * d[i] + f[j] * d[j];
    const btScalar k = f[i] * f[i] + f[j] * f[j] - r * r;
    const btScalar disc = b * b - a * k;
    if (disc >= 0) {
      const btScalar s = (-b - std::sqrt(disc)) / a;
      const btScalar y = f[up] + s * d[up];
      if (s >= 0 && s <= 1 && y >= -hh && y <= hh) {
        best = s;
        found = true;
        n = f + d * s;
        n[up] = 0;
      }
    }
  }
  for (btScalar end : {-hh, hh}) {
    btVector3 c(0, 0, 0);
    c[up] = end;
    btScalar s;
    if (raySphere(f, d, c, r, s) && s < best) {
      best = s;
      found = true;
      n = f + d * s - c;
    }
  }
  if (!found) return false;
  t = best;
  n.normalize();
  return true;
}

bool rayHull(const HullShape& hull, const btVector3& f, const btVector3& d, btScalar& t, btVector3& n) {
  const btScalar margin = hull.getMargin();
  btScalar enter = -1, exit = 1;
  btVector3 normal(0, 1, 0);
  for (const btVector4& p : hull.planes()) {
    const btVector3 pn(p.x(), p.y(), p.z());
    const btScalar dist = pn.dot(f) + p.w() - margin;  // > 0 outside this plane
    const btScalar denom = pn.dot(d);
    if (std::abs(denom) < kTiny) {
      if (dist > 0) return false;
      continue;
    }
    const btScalar s = -dist / denom;
    if (denom < 0) {
      if (s > enter) {
        enter = s;
        normal = pn;
      }
    } else {
      exit = std::min(exit, s);
    }
    if (enter > exit) return false;
  }
  if (enter < 0 || enter > 1) return false;
  t = enter;
  n = normal;
  return true;
}

struct GatherTriangles : btTriangleCallback {
  explicit GatherTriangles(std::vector<btVector3>& out) : corners(out) { corners.clear(); }
  void processTriangle(btVector3* t, int, int) override { corners.insert(corners.end(), t, t + 3); }
  std::vector<btVector3>& corners;
};

// The plane crossing of segment f -> f + d with the triangle (a, b, c), both
// faces; the edge test allows the same small overlap Bullet's own test does,
// so a ray down a seam between two triangles cannot slip through. `normal`
// is (b - a) x (c - a) and `dist` its dot with a, worked out once for all
// the rays tested against the triangle.
bool rayTriangle(const btVector3& f, const btVector3& d, const btVector3& a, const btVector3& b, const btVector3& c,
                 const btVector3& normal, btScalar dist, btScalar best, btScalar& t, btVector3& n) {
  const btScalar da = normal.dot(f) - dist;
  const btScalar db = normal.dot(f + d) - dist;
  if (da * db >= 0) return false;  // both ends on one side
  const btScalar s = da / (da - db);
  if (s >= best) return false;
  const btVector3 p = f + d * s;
  const btScalar tolerance = normal.length2() * btScalar(-0.0001);
  if ((a - p).cross(b - p).dot(normal) < tolerance) return false;
  if ((b - p).cross(c - p).dot(normal) < tolerance) return false;
  if ((c - p).cross(a - p).dot(normal) < tolerance) return false;
  t = s;
  n = da > 0 ? normal : -normal;
  return true;
}

}  // namespace

std::uint32_t raySegmentsMesh(const btBvhTriangleMeshShape& mesh, const btTransform& xf, const btVector3* from,
                              const btVector3* to, std::uint32_t mask, ShapeRayHit* hits, int part,
                              std::vector<btVector3>& scratch) {
  btVector3 lf[32], ld[32];
  btVector3 lo(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT), hi = -lo;
  // Only the rays in `mask` (a car's four, not 32 slots).
  for (std::uint32_t left = mask; left; left &= left - 1) {
    const int i = __builtin_ctz(left);
    lf[i] = xf.invXform(from[i]);
    const btVector3 lt = xf.invXform(to[i]);
    ld[i] = lt - lf[i];
    lo.setMin(lf[i]);
    lo.setMin(lt);
    hi.setMax(lf[i]);
    hi.setMax(lt);
  }
  GatherTriangles gather(scratch);
  mesh.processAllTriangles(&gather, lo, hi);
  // Triangle by triangle, each ray in turn: every ray still meets the
  // triangles in the order gathered, so it keeps the same nearest one.
  btScalar t[32];
  btVector3 n[32];
  std::uint32_t found = 0;
  for (std::uint32_t left = mask; left; left &= left - 1) {
    const int i = __builtin_ctz(left);
    t[i] = hits[i].fraction;
  }
  for (std::size_t k = 0; k + 2 < scratch.size(); k += 3) {
    const btVector3& a = scratch[k];
    const btVector3& b = scratch[k + 1];
    const btVector3& c = scratch[k + 2];
    const btVector3 normal = (b - a).cross(c - a);
    const btScalar dist = normal.dot(a);
    for (std::uint32_t left = mask; left; left &= left - 1) {
      const int i = __builtin_ctz(left);
      if (rayTriangle(lf[i], ld[i], a, b, c, normal, dist, t[i], t[i], n[i])) found |= 1u << i;
    }
  }
  for (std::uint32_t left = found; left; left &= left - 1) {
    const int i = __builtin_ctz(left);
    ShapeRayHit& hit = hits[i];
    hit.fraction = t[i];
    hit.normal = (xf.getBasis() * n[i]).normalized();
    hit.part = part;
  }
  return found;
}

bool raySegmentShape(const btCollisionObject* object, const btCollisionShape* shape, const btTransform& xf,
                     const btVector3& from, const btVector3& to, ShapeRayHit& hit, int part) {
  const int type = shape->getShapeType();
  if (type == COMPOUND_SHAPE_PROXYTYPE) {
    const auto* c = static_cast<const btCompoundShape*>(shape);
    bool any = false;
    for (int i = 0; i < c->getNumChildShapes(); ++i)
      any |= raySegmentShape(object, c->getChildShape(i), xf * c->getChildTransform(i), from, to, hit, i);
    return any;
  }
  if (type == EMPTY_SHAPE_PROXYTYPE) return false;

  const btVector3 f = xf.invXform(from);
  const btVector3 d = xf.invXform(to) - f;
  btScalar t = 2;
  btVector3 n(0, 1, 0);
  bool found = false;
  const HullShape* hull = type == CONVEX_HULL_SHAPE_PROXYTYPE ? dynamic_cast<const HullShape*>(shape) : nullptr;
  if (type == BOX_SHAPE_PROXYTYPE) {
    found = rayBox(f, d, static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin(), t, n);
  } else if (type == SPHERE_SHAPE_PROXYTYPE) {
    found = raySphere(f, d, btVector3(0, 0, 0), static_cast<const btSphereShape*>(shape)->getRadius(), t);
    if (found) n = (f + d * t).normalized();
  } else if (type == CAPSULE_SHAPE_PROXYTYPE) {
    const auto* cap = static_cast<const btCapsuleShape*>(shape);
    found = rayCapsule(f, d, cap->getUpAxis(), cap->getRadius(), cap->getHalfHeight(), t, n);
  } else if (hull && !hull->planes().empty()) {
    found = rayHull(*hull, f, d, t, n);
  } else {
    // Triangle meshes and anything else: Bullet's own test.
    btCollisionWorld::ClosestRayResultCallback cb(from, to);
    cb.m_closestHitFraction = hit.fraction;
    btTransform a, b;
    a.setIdentity();
    b.setIdentity();
    a.setOrigin(from);
    b.setOrigin(to);
    btCollisionWorld::rayTestSingle(a, b, const_cast<btCollisionObject*>(object), shape, xf, cb);
    if (!cb.hasHit() || cb.m_closestHitFraction >= hit.fraction) return false;
    hit.fraction = cb.m_closestHitFraction;
    hit.normal = cb.m_hitNormalWorld.normalized();
    hit.part = part;
    return true;
  }
  if (!found || t >= hit.fraction) return false;
  hit.fraction = t;
  hit.normal = (xf.getBasis() * n).normalized();
  hit.part = part;
  return true;
}

}  // namespace sky
