#include "content/cars/WheelMeshes.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "content/cars/CarCatalog.h"
#include "content/levels/Geometry.h"

namespace content {

using sky::Mesh;

namespace {

constexpr int kAround = 16;  // segments round the wheel
constexpr float kTau = 6.2831853f;

struct RimStyle {
  int spokes;
  float spokeWidth;  // m
  float share;       // rim radius / tyre radius
  float hub;         // hub cap radius / rim radius
  Color finish;
};

// clang-format off
const RimStyle kRims[kWheels] = {
    {5,  0.055f, 0.60f, 0.22f, {0.78f, 0.79f, 0.82f, 1}},  // silver five-spoke
    {6,  0.035f, 0.62f, 0.20f, {0.12f, 0.12f, 0.13f, 1}},  // black six-spoke
    {10, 0.022f, 0.64f, 0.18f, {0.85f, 0.68f, 0.28f, 1}},  // gold mesh
    {4,  0.08f,  0.60f, 0.3f,  {0.9f, 0.9f, 0.92f, 1}},    // white steelie
    {7,  0.03f,  0.66f, 0.2f,  {0.35f, 0.36f, 0.4f, 1}},   // gunmetal
    {5,  0.03f,  0.68f, 0.16f, {0.7f, 0.14f, 0.12f, 1}},   // red split five
    {12, 0.016f, 0.66f, 0.2f,  {0.92f, 0.93f, 0.96f, 1}},  // chrome wire
    {3,  0.07f,  0.62f, 0.26f, {0.55f, 0.38f, 0.2f, 1}},   // bronze tri-blade
    {8,  0.028f, 0.7f,  0.18f, {0.1f, 0.35f, 0.75f, 1}},   // blue eight-spoke
    {6,  0.045f, 0.72f, 0.2f,  {0.95f, 0.8f, 0.1f, 1}},    // yellow racing
};
// clang-format on

// A ring of quads round the axle through profile points (x, r), each quad
// facing away from `core` (the radius the profile wraps).
void lathe(Mesh& m, const std::vector<Vec2>& profile, float core, Color c, const std::vector<float>& v) {
  const auto base = static_cast<std::uint32_t>(m.vertices.size());
  const auto np = static_cast<std::uint32_t>(profile.size());
  for (int s = 0; s <= kAround; ++s) {
    const float a = kTau * static_cast<float>(s) / kAround;
    for (std::size_t p = 0; p < profile.size(); ++p) {
      m.vertices.push_back({profile[p].x, profile[p].y * std::cos(a), profile[p].y * std::sin(a)});
      m.uvs.push_back({static_cast<float>(s) / kAround * 4, v[p]});
      m.colors.push_back(c);
      m.normals.push_back({0, std::cos(a), std::sin(a)});
    }
  }
  for (int s = 0; s < kAround; ++s)
    for (std::uint32_t p = 0; p + 1 < np; ++p) {
      std::uint32_t a = base + static_cast<std::uint32_t>(s) * np + p, b = a + 1, d = a + np, e = d + 1;
      const Vec3 mid = (m.vertices[a] + m.vertices[e]) * 0.5f;
      const Vec3 radial = glm::normalize(Vec3(0, mid.y, mid.z));
      const Vec3 out = mid - Vec3(0, radial.y * core, radial.z * core);
      if (glm::dot(glm::cross(m.vertices[b] - m.vertices[a], m.vertices[e] - m.vertices[a]), out) < 0) std::swap(b, d);
      m.indices.insert(m.indices.end(), {a, b, e, a, e, d});
    }
}

// A flat disc (or annulus from r0 to r1) at x, facing +X or -X.
void disc(Mesh& m, float x, float r0, float r1, Color c, float facing) {
  const auto base = static_cast<std::uint32_t>(m.vertices.size());
  for (int s = 0; s <= kAround; ++s) {
    const float a = kTau * static_cast<float>(s) / kAround;
    for (float r : {r0, r1}) {
      m.vertices.push_back({x, r * std::cos(a), r * std::sin(a)});
      m.uvs.push_back({0.5f, 0.5f});
      m.colors.push_back(c);
      m.normals.push_back({facing, 0, 0});
    }
  }
  for (std::uint32_t s = 0; s < kAround; ++s) {
    std::uint32_t a = base + 2 * s, b = a + 1, d = a + 2, e = a + 3;
    if (glm::dot(glm::cross(m.vertices[b] - m.vertices[a], m.vertices[e] - m.vertices[a]), Vec3(facing, 0, 0)) < 0) std::swap(b, d);
    m.indices.insert(m.indices.end(), {a, b, e, a, e, d});
  }
}

void part(Mesh& m, const Mesh& p, const Mat4& at, Color c) {
  Mesh t = p;
  t.colors.assign(t.vertices.size(), c);
  m.append(t, at);
}

Color shade(Color c, float k) { return {c.r * k, c.g * k, c.b * k, 1}; }

}  // namespace

float rimShare(int item) { return kRims[std::clamp(item, 0, kWheels - 1)].share; }

std::shared_ptr<Mesh> tyreMesh(float r, float w, float share) {
  auto m = std::make_shared<Mesh>();
  m->name = "Tyre";
  const float rim = r * share, h = r - rim;
  const std::vector<Vec2> profile = {{-0.44f * w, rim},      {-0.5f * w, rim + 0.45f * h}, {-0.49f * w, r - 0.04f * r},
                                     {-0.4f * w, r},         {0.4f * w, r},                {0.49f * w, r - 0.04f * r},
                                     {0.5f * w, rim + 0.45f * h}, {0.44f * w, rim}};
  // The tread pattern runs over the tread; the sidewalls take its plain edge.
  const std::vector<float> v = {0.02f, 0.02f, 0.02f, 0.1f, 0.9f, 0.98f, 0.98f, 0.98f};
  lathe(*m, profile, rim + h * 0.5f, {1, 1, 1, 1}, v);
  m->recalculateNormals();
  m->recalculateBounds();
  return m;
}

std::shared_ptr<Mesh> rimMesh(float r, float w, int item) {
  const RimStyle& st = kRims[std::clamp(item, 0, kWheels - 1)];
  auto m = std::make_shared<Mesh>();
  m->name = "Rim";
  const float rim = r * st.share, face = 0.36f * w;
  // Lip, barrel (seen through the spokes) and the dark brake face behind.
  disc(*m, face + 0.02f, rim * 0.86f, rim * 1.02f, st.finish, 1);
  lathe(*m, {{face + 0.02f, rim * 0.97f}, {-0.35f * w, rim * 0.97f}}, rim * 2, shade(st.finish, 0.45f), {0, 1});
  disc(*m, -0.05f * w, 0, rim * 0.97f, {0.08f, 0.08f, 0.09f, 1}, 1);
  // The brake calliper, which stays put as the spokes pass it.
  part(*m, *Mesh::box({0.05f, rim * 0.35f, rim * 0.22f}), glm::translate(Mat4(1), {0.03f, rim * 0.55f, 0}), {0.75f, 0.1f, 0.08f, 1});
  const float hub = rim * st.hub;
  for (int s = 0; s < st.spokes; ++s) {
    const float a = 360.0f * static_cast<float>(s) / static_cast<float>(st.spokes);
    const float len = rim * 0.9f - hub * 0.6f;
    const Mat4 at = glm::rotate(Mat4(1), glm::radians(a), Vec3(1, 0, 0)) *
                    glm::translate(Mat4(1), {face, hub * 0.6f + len * 0.5f, 0});
    part(*m, *Mesh::box({0.035f, len, st.spokeWidth}), at, st.finish);
  }
  part(*m, *Mesh::cylinder(hub, 0.06f, 10), glm::translate(Mat4(1), {face + 0.01f, 0, 0}) *
                                               glm::rotate(Mat4(1), glm::radians(90.0f), Vec3(0, 0, 1)),
       shade(st.finish, 1.1f));
  m->recalculateBounds();
  return m;
}

}  // namespace content
