// Billboards face the main camera: from a free object and from one riding
// a moving, rolling parent, with the kept turn never further off than the
// allowed drift, and a turn by someone else put right the next frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/render/Billboard.h"
#include "platform/render/Camera.h"
#include "support/TestEngine.h"

using namespace sky;
using testing_support::EngineTest;

namespace {

class BillboardFacing : public EngineTest {
 protected:
  // Degrees between the billboard's +Z and the way to the camera.
  float offDegrees(const Transform& t, const Transform& cam) {
    const Vec3 to = glm::normalize(cam.position() - t.position());
    return glm::degrees(std::acos(std::clamp(glm::dot(t.forward(), to), -1.0f, 1.0f)));
  }
};

TEST_F(BillboardFacing, FacesTheCameraWithinTheKeptDriftWhateverMoves) {
  Object* camObj = engine->createObject("Camera");
  camObj->addComponent<Camera>();
  Object* car = engine->createObject("Car");
  Object* glow = engine->createObject("Glow", car);
  glow->transform().setLocalPosition({0.6f, 0.5f, 2});
  glow->addComponent<Billboard>();
  Object* sun = engine->createObject("Sun");
  sun->transform().setPosition({300, 250, 400});
  sun->addComponent<Billboard>();
  const float allowed = Billboard::kKeepDegrees + 0.01f;
  float worst = 0;
  int frame = 0;
  // The car drives and rolls; the camera trails it and swings, slowly and
  // then fast, as a follow camera does.
  for (; frame < 240; ++frame) {
    const float s = static_cast<float>(frame) / 60.0f;
    car->transform().setPosition({s * 20, 0, s * 5});
    car->transform().setRotation(Transform::fromEuler({0, s * 30, std::sin(s * 3) * 20}));
    const float swing = frame < 120 ? s * 2 : s * 40;
    camObj->transform().setPosition(car->transform().position() + Transform::fromEuler({0, swing, 0}) * Vec3(0, 3, -8));
    frames(1);
    for (Object* o : {glow, sun}) worst = std::max(worst, offDegrees(o->transform(), camObj->transform()));
  }
  EXPECT_LE(worst, allowed);

  // Somebody else turns the glow: the next frame faces the camera again,
  // though nothing else moved.
  glow->transform().setLocalRotation(Transform::fromEuler({0, 90, 0}));
  frames(1);
  EXPECT_LE(offDegrees(glow->transform(), camObj->transform()), allowed);
}

TEST_F(BillboardFacing, VerticalOnlyTurnsAboutTheUpAxisAlone) {
  Object* camObj = engine->createObject("Camera");
  camObj->addComponent<Camera>();
  Object* tree = engine->createObject("Tree");
  tree->addComponent<Billboard>()->verticalOnly = true;
  for (const Vec3 at : {Vec3(0, 10, 20), Vec3(20, -5, 0), Vec3(20.01f, -5, 0), Vec3(-3, 40, -3)}) {
    camObj->transform().setPosition(at);
    frames(1);
    EXPECT_NEAR(tree->transform().up().y, 1.0f, 1e-5f) << "stays upright";
    const Vec3 flat = glm::normalize(Vec3(at.x, 0, at.z));
    EXPECT_GE(glm::dot(tree->transform().forward(), flat), std::cos(glm::radians(Billboard::kKeepDegrees + 0.01f)));
  }
}

}  // namespace
