// The drawn cars: every body, player and computer, keeps inside its
// catalogue envelope, leaves room for its wheels, has its glass, lamps and
// trim, stays within its triangle budget, and wears its parts on the body;
// the ten player cars have ten different outlines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/Templates.h"
#include "content/cars/CarCatalog.h"
#include "content/cars/CarParts.h"
#include "platform/render/MeshRenderer.h"
#include "platform/vehicle/CarWheel.h"
#include "support/TestEngine.h"

using namespace sky;

namespace {

struct Case {
  std::string path;
  const content::CarModel* model;
};

std::vector<Case> allCars() {
  std::vector<Case> out;
  for (int n = 1; n <= content::kPlayerCarCount; ++n) out.push_back({content::playerCarPath(n), &content::playerCar(n)});
  for (int n = 1; n <= content::kOpponentCarCount; ++n)
    out.push_back({content::opponentCarPath(n), &content::opponentCar(n)});
  return out;
}

// Corners of a renderer's mesh bounds in car space (the car at the origin).
std::pair<Vec3, Vec3> carBounds(MeshRenderer* r) {
  const Mat4 m = r->transform().localToWorld();
  Vec3 lo(1e9f), hi(-1e9f);
  for (int i = 0; i < 8; ++i) {
    const Vec3 c{i & 1 ? r->mesh->boundsMax.x : r->mesh->boundsMin.x, i & 2 ? r->mesh->boundsMax.y : r->mesh->boundsMin.y,
                 i & 4 ? r->mesh->boundsMax.z : r->mesh->boundsMin.z};
    const Vec3 w(m * Vec4(c, 1));
    lo = glm::min(lo, w);
    hi = glm::max(hi, w);
  }
  return {lo, hi};
}

MeshRenderer* rendererOf(Object& car, const char* name) {
  Object* o = car.find(name);
  return o ? o->getComponent<MeshRenderer>() : nullptr;
}

class CarBodies : public testing_support::EngineTest {
 protected:
  CarBodies() { content::registerCarTemplates(*engine); }
};

}  // namespace

TEST_F(CarBodies, EveryBodyFitsItsEnvelopeClearsItsWheelsAndWearsItsParts) {
  for (const Case& c : allCars()) {
    SCOPED_TRACE(c.path);
    Object* car = engine->instantiate(c.path);
    ASSERT_NE(car, nullptr);
    const content::CarParts p = content::findCarParts(*car);
    ASSERT_TRUE(p.complete());
    const content::CarModel& s = *c.model;

    // The ground is where the drawn tyres stand at rest.
    float ground = 1e9f;
    for (const char* w : {"Wheel FL/Model/Rim 0/Tyre", "Wheel RR/Model/Rim 0/Tyre"}) {
      MeshRenderer* tyre = rendererOf(*car, w);
      ASSERT_NE(tyre, nullptr) << w;
      ground = std::min(ground, carBounds(tyre).first.y);
    }
    const auto [lo, hi] = carBounds(p.body);
    EXPECT_GE(lo.x, -s.width * 0.5f - 1e-3f);
    EXPECT_LE(hi.x, s.width * 0.5f + 1e-3f);
    EXPECT_GE(lo.z, -s.length * 0.5f - 1e-3f);
    EXPECT_LE(hi.z, s.length * 0.5f + 1e-3f);
    EXPECT_LE(hi.y - ground, s.height + 1e-3f) << "taller than the catalogue height";
    EXPECT_GT(hi.y - ground, s.height * 0.6f) << "much lower than the catalogue height";
    EXPECT_GT(lo.y, ground + 0.05f) << "the body drags on the ground";

    // No body vertex inside a tyre's space at rest.
    for (CarWheel* w : car->getComponentsInChildren<CarWheel>(true)) {
      const Vec3 centre = w->model->transform().position();
      int inside = 0;
      for (const Vec3& v : p.body->mesh->vertices) {
        const float dx = std::abs(v.x - centre.x), r = std::hypot(v.y - centre.y, v.z - centre.z);
        if (dx < 0.13f && r < w->radius + 0.02f) ++inside;
      }
      EXPECT_EQ(inside, 0) << w->object().name() << " runs into the body";
      EXPECT_NEAR(centre.y - w->radius, ground, 0.01f) << "each tyre stands on the ground";
    }

    // Glass, lamps (emissive) and trim; the triangle budget of what shows.
    EXPECT_FALSE(p.window->mesh->indices.empty());
    MeshRenderer* lights = rendererOf(*car, "Lights");
    ASSERT_NE(lights, nullptr);
    EXPECT_FALSE(lights->mesh->indices.empty());
    EXPECT_EQ(lights->sharedMaterial()->shader, ShaderKind::Emissive);
    ASSERT_NE(rendererOf(*car, "Trim"), nullptr);
    long long triangles = 0;
    for (MeshRenderer* r : car->getComponentsInChildren<MeshRenderer>(false))
      if (r->mesh && r->object().activeInHierarchy()) triangles += static_cast<long long>(r->mesh->indices.size() / 3);
    EXPECT_GE(triangles, 2000);
    EXPECT_LE(triangles, 6000);

    // The plate stands behind the tail, the decal on the hood ahead of the
    // cabin, every spoiler over the rear and every exhaust out of the back.
    const Vec3 plate = p.plate->transform().position();
    float tailAtPlate = 1e9f;
    for (const Vec3& v : p.body->mesh->vertices)
      if (std::abs(v.x) < 0.3f && std::abs(v.y - plate.y) < 0.08f) tailAtPlate = std::min(tailAtPlate, v.z);
    EXPECT_LE(plate.z, tailAtPlate) << "the plate is inside the tail";
    EXPECT_GT(plate.y, ground + 0.1f);
    const auto [dlo, dhi] = carBounds(p.decal);
    EXPECT_GT(dlo.z, 0.0f) << "the decal lies on the front half";
    EXPECT_LT(dhi.z, s.length * 0.5f);
    for (std::size_t j = 1; j < p.spoilers.size(); ++j) {
      auto* r = p.spoilers[j]->getComponent<MeshRenderer>();
      ASSERT_NE(r, nullptr) << "spoiler " << j;
      const auto [slo, shi] = carBounds(r);
      EXPECT_LT(slo.z, -s.length * 0.3f) << "spoiler " << j;
      EXPECT_GE(slo.z, -s.length * 0.5f - 0.01f) << "spoiler " << j;
      EXPECT_LE(shi.x, s.width * 0.5f) << "spoiler " << j;
      EXPECT_LT(shi.y - ground, s.height + 0.6f) << "spoiler " << j;
    }
    for (std::size_t j = 0; j < p.exhausts.size(); ++j) {
      const auto [elo, ehi] = carBounds(p.exhausts[j]->getComponent<MeshRenderer>());
      EXPECT_LT(elo.z, lo.z + 0.05f) << "exhaust " << j << " does not reach the back";
      EXPECT_GT(elo.y, ground) << "exhaust " << j;
      EXPECT_LT(ehi.x, s.width * 0.5f) << "exhaust " << j;
    }
    engine->destroy(car);
    engine->tick(1.0f / 60);
  }
}

// The side outline: the body's height over ten slices of its length. Any
// two player cars differ by more than 10 cm somewhere along it.
TEST_F(CarBodies, TheTenPlayerCarsHaveTenOutlines) {
  std::vector<std::vector<float>> outlines;
  for (int n = 1; n <= content::kPlayerCarCount; ++n) {
    Object* car = engine->instantiate(content::playerCarPath(n));
    const content::CarParts p = content::findCarParts(*car);
    const float L = content::playerCar(n).length;
    std::vector<float> top(10, 0.0f);
    for (const Vec3& v : p.body->mesh->vertices) {
      const int slice = std::clamp(static_cast<int>((v.z / L + 0.5f) * 10), 0, 9);
      top[static_cast<std::size_t>(slice)] = std::max(top[static_cast<std::size_t>(slice)], v.y);
    }
    outlines.push_back(top);
    engine->destroy(car);
    engine->tick(1.0f / 60);
  }
  for (std::size_t a = 0; a < outlines.size(); ++a)
    for (std::size_t b = a + 1; b < outlines.size(); ++b) {
      float most = 0;
      for (std::size_t k = 0; k < 10; ++k) most = std::max(most, std::abs(outlines[a][k] - outlines[b][k]));
      EXPECT_GT(most, 0.1f) << "cars " << a + 1 << " and " << b + 1 << " share an outline";
    }
}

// Every car, player and computer, shows head and tail lamps on both sides:
// a lamp panel with a corner off the body is dropped whole, which left the
// estate without tail lamps.
TEST_F(CarBodies, EveryCarHasHeadAndTailLampsOnBothSides) {
  for (const Case& c : allCars()) {
    SCOPED_TRACE(c.path);
    Object* car = engine->instantiate(c.path);
    ASSERT_NE(car, nullptr);
    MeshRenderer* lights = rendererOf(*car, "Lights");
    ASSERT_NE(lights, nullptr);
    const Mesh& m = *lights->mesh;
    ASSERT_EQ(m.colors.size(), m.vertices.size());
    int lamps[2][2] = {};  // [tail][right]
    for (std::size_t i = 0; i < m.vertices.size(); ++i) {
      const Color col = m.colors[i];
      const bool head = col.g > 0.8f, tail = col.g < 0.2f && col.r > 0.8f;
      if (head || tail) ++lamps[tail][m.vertices[i].x > 0];
    }
    for (int t = 0; t < 2; ++t)
      for (int r = 0; r < 2; ++r) EXPECT_GT(lamps[t][r], 0) << (t ? "tail" : "head") << (r ? " right" : " left");
    int tailGlows = 0;
    for (int i = 0; i < lights->object().childCount(); ++i) tailGlows += lights->object().child(i)->name() == "TailGlow";
    EXPECT_EQ(tailGlows, 2) << "the tail lamps' halos";
    engine->destroy(car);
    engine->tick(1.0f / 60);
  }
}
