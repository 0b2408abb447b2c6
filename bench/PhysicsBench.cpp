// The cost of one fixed step of a busy level: the player's car, one AI car,
// 300 kinematic rotating obstacles and 500 static boxes. Measured through
// our engine (a whole engine frame that runs exactly one fixed step: the
// obstacles' rotators, the cars' controllers, the AI, the physics step with
// its transform sync and contact scan) and against the same bodies in a bare
// Bullet world stepped directly, with Bullet's own raycast vehicle for the
// cars and the obstacles turned by hand. Both worlds use the same broadphase,
// solver and the same "update only active bounds" setting; a second bare
// variant keeps Bullet's defaults. The goal's ratio comes from the two worlds
// stepped in turn in one benchmark.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <memory>
#include <vector>

#include "SideBySide.h"
#include "content/TestTrack.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/AIDriver.h"
#include "platform/vehicle/CarBuilder.h"
#include "platform/vehicle/CarController.h"

namespace {

constexpr float kStep = 0.02f;
constexpr int kStatic = 500;
constexpr int kKinematic = 300;
constexpr float kTurnRate = 90;  // degrees per second

// The floor: 25 x 20 tiles of 10 m; obstacles stand on the outer ring of
// tiles, the cars drive in the free middle.
sky::Vec3 tileCentre(int i) { return {(static_cast<float>(i % 25) - 12) * 10, -0.5f, (static_cast<float>(i / 25) - 9.5f) * 10}; }
sky::Vec3 obstacleCentre(int i) {
  const float a = 6.2831853f * static_cast<float>(i) / kKinematic;
  const float r = 75 + 10 * static_cast<float>(i % 3);
  return {r * std::cos(a), 0.6f, r * std::sin(a) * 0.8f};
}
const sky::Vec3 kObstacleSize{4, 1, 0.3f};
const sky::Vec3 kTileSize{10, 1, 10};
// The player's car circles on the left, the AI laps a ring on the right.
const sky::Vec3 kPlayerStart{-45, 0.05f, 0};
const sky::Vec3 kAiLoopCentre{25, 0, 0};
constexpr float kAiLoopRadius = 22;
const sky::Vec3 kAiStart{47, 0.05f, 0};

// Turns its obstacle by a fixed step each frame. The step is worked out once,
// as the bare world works out its one rotation per step: the benchmark is
// about the physics, not about trigonometry in the obstacles.
class Rotator : public sky::Component {
 protected:
  void start() override { step_ = glm::angleAxis(glm::radians(kTurnRate * kStep), sky::Vec3(0, 1, 0)); }
  void update() override { transform().setLocalRotation(transform().localRotation() * step_); }

 private:
  sky::Quat step_{1, 0, 0, 0};
};

// The level through our engine, settled and moving.
struct GameWorld {
  GameWorld() {
    engine.time().fixedDeltaTime = kStep;
    engine.build([&] {
      for (int i = 0; i < kStatic; ++i) content::addBlock(engine, "Tile", tileCentre(i), kTileSize);
      for (int i = 0; i < kKinematic; ++i) {
        sky::Object* o = content::addBlock(engine, "Obstacle", obstacleCentre(i), kObstacleSize);
        o->addComponent<sky::Rigidbody>()->isKinematic = true;
        o->addComponent<Rotator>();
      }
      sky::CarParams p;
      p.name = "Player";
      player = sky::buildCar(engine, p, kPlayerStart)->getComponent<sky::CarController>();
      player->externalInput = true;
      player->setInputs(1, 0, 0.35f, false);
      p.name = "AI";
      p.tag = "AI";
      sky::Object* ai = sky::buildCar(engine, p, kAiStart);
      auto* driver = ai->addComponent<sky::AIDriver>();
      for (int k = 0; k < 12; ++k) {
        sky::Object* w = engine.createObject("Waypoint");
        const float a = 6.2831853f * static_cast<float>(k) / 12;
        w->transform().setPosition(kAiLoopCentre +
                                   sky::Vec3(kAiLoopRadius * std::cos(a), 0, -kAiLoopRadius * std::sin(a)));
        driver->waypoints.emplace_back(w);
      }
    });
    for (int i = 0; i < 100; ++i) engine.tick(kStep);
  }
  // Cruise at about 50 km/h, as the bare world's cars do, so the car keeps
  // circling on the floor.
  void step() {
    player->setInputs(player->speed < 50 ? 1.0f : 0.0f, 0, 0.35f, false);
    engine.tick(kStep);
  }
  std::uint64_t steps() { return sky::PhysicsWorld::of(engine).stepCount(); }

  sky::Engine engine;
  sky::CarController* player = nullptr;
};

void BM_PhysicsStepGameWorld(benchmark::State& state) {
  sky::setLogSink([](sky::LogLevel, std::string_view) {});
  {
    GameWorld game;
    const auto steps = game.steps();
    for (auto _ : state) game.step();
    if (game.steps() - steps != static_cast<std::uint64_t>(state.iterations()))
      state.SkipWithError("a frame did not run exactly one fixed step");
    state.counters["objects"] = sky::PhysicsWorld::of(game.engine).collisionObjectCount();
    state.counters["carKmh"] = game.player->speed;
  }
  sky::setLogSink(nullptr);
}
BENCHMARK(BM_PhysicsStepGameWorld)->Unit(benchmark::kMicrosecond);

struct BareWorld {
  explicit BareWorld(bool tuned) {
    world.setForceUpdateAllAabbs(!tuned);
    world.setGravity(btVector3(0, -9.81f, 0));
    for (int i = 0; i < kStatic; ++i) {
      const sky::Vec3 c = tileCentre(i);
      addBody(0, new btBoxShape(btVector3(kTileSize.x, kTileSize.y, kTileSize.z) * 0.5f), btVector3(c.x, c.y, c.z));
    }
    for (int i = 0; i < kKinematic; ++i) {
      const sky::Vec3 c = obstacleCentre(i);
      btRigidBody* b =
          addBody(0, new btBoxShape(btVector3(kObstacleSize.x, kObstacleSize.y, kObstacleSize.z) * 0.5f), btVector3(c.x, c.y, c.z));
      world.removeRigidBody(b);
      b->setCollisionFlags(b->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
      b->setActivationState(DISABLE_DEACTIVATION);
      world.addRigidBody(b);
      obstacles.push_back(b);
    }
    addCar(kPlayerStart);
    addCar(kAiStart);
  }
  ~BareWorld() {
    for (auto& v : vehicles) world.removeVehicle(v.get());
    for (int i = world.getNumCollisionObjects() - 1; i >= 0; --i) {
      btCollisionObject* o = world.getCollisionObjectArray()[i];
      world.removeCollisionObject(o);
    }
  }

  btRigidBody* addBody(float mass, btCollisionShape* shape, const btVector3& at) {
    shapes.emplace_back(shape);
    motions.push_back(std::make_unique<btDefaultMotionState>(btTransform(btQuaternion::getIdentity(), at)));
    btVector3 inertia(0, 0, 0);
    if (mass > 0) shape->calculateLocalInertia(mass, inertia);
    bodies.push_back(std::make_unique<btRigidBody>(mass, motions.back().get(), shape, inertia));
    world.addRigidBody(bodies.back().get());
    return bodies.back().get();
  }

  // Chassis and cabin boxes with the centre of mass lowered, like CarBuilder.
  void addCar(sky::Vec3 at) {
    auto* compound = new btCompoundShape();
    const btVector3 com(0, 0.4f, 0.05f);
    compound->addChildShape(btTransform(btQuaternion::getIdentity(), btVector3(0, 0.72f, 0) - com),
                            new btBoxShape(btVector3(0.9f, 0.275f, 2.1f)));
    compound->addChildShape(btTransform(btQuaternion::getIdentity(), btVector3(0, 1.22f, -0.25f) - com),
                            new btBoxShape(btVector3(0.75f, 0.25f, 1.0f)));
    for (int i = 0; i < compound->getNumChildShapes(); ++i) shapes.emplace_back(compound->getChildShape(i));
    btRigidBody* chassis = addBody(1200, compound, btVector3(at.x, at.y, at.z) + com);
    chassis->setActivationState(DISABLE_DEACTIVATION);
    raycasters.push_back(std::make_unique<btDefaultVehicleRaycaster>(&world));
    btRaycastVehicle::btVehicleTuning tuning;
    vehicles.push_back(std::make_unique<btRaycastVehicle>(tuning, chassis, raycasters.back().get()));
    btRaycastVehicle& v = *vehicles.back();
    v.setCoordinateSystem(0, 1, 2);
    for (int k = 0; k < 4; ++k) {
      const bool front = k < 2;
      const btVector3 mount(k % 2 ? 0.8f : -0.8f, 0.56f - com.y(), (front ? 1.35f : -1.35f) - com.z());
      btWheelInfo& w = v.addWheel(mount, btVector3(0, -1, 0), btVector3(-1, 0, 0), 0.3f, 0.34f, tuning, front);
      w.m_suspensionStiffness = 30;
      w.m_wheelsDampingCompression = 2.3f;
      w.m_wheelsDampingRelaxation = 4.4f;
      w.m_frictionSlip = 1.5f;
      w.m_rollInfluence = 0.25f;
    }
    world.addVehicle(&v);
  }

  void step() {
    angle += kTurnRate * kStep;
    const btQuaternion q(btVector3(0, 1, 0), angle * 3.14159265f / 180);
    for (btRigidBody* b : obstacles) {
      btTransform t = b->getWorldTransform();
      t.setRotation(q);
      b->getMotionState()->setWorldTransform(t);
    }
    for (std::size_t i = 0; i < vehicles.size(); ++i) {
      btRaycastVehicle& v = *vehicles[i];
      for (int k = 2; k < 4; ++k) v.applyEngineForce(v.getCurrentSpeedKmHour() < 50 ? 3000 : 0, k);
      for (int k = 0; k < 2; ++k) v.setSteeringValue(i == 0 ? 0.3f : 0.2f, k);
    }
    world.stepSimulation(kStep, 0);
  }

  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  std::vector<std::unique_ptr<btDefaultMotionState>> motions;
  std::vector<std::unique_ptr<btRigidBody>> bodies;
  std::vector<std::unique_ptr<btDefaultVehicleRaycaster>> raycasters;
  std::vector<std::unique_ptr<btRaycastVehicle>> vehicles;
  std::vector<btRigidBody*> obstacles;
  float angle = 0;
};

void bareStep(benchmark::State& state, bool tuned) {
  BareWorld bare(tuned);
  for (int i = 0; i < 100; ++i) bare.step();
  for (auto _ : state) bare.step();
  state.counters["objects"] = bare.world.getNumCollisionObjects();
  state.counters["carKmh"] = bare.vehicles[0]->getCurrentSpeedKmHour();
}

// The same settings as our world: the comparison the goal is about.
void BM_PhysicsStepBareBullet(benchmark::State& state) { bareStep(state, true); }
BENCHMARK(BM_PhysicsStepBareBullet)->Unit(benchmark::kMicrosecond);

// Bullet's defaults (every object's bounds recomputed each step), for scale.
void BM_PhysicsStepBareBulletDefaults(benchmark::State& state) { bareStep(state, false); }
BENCHMARK(BM_PhysicsStepBareBulletDefaults)->Unit(benchmark::kMicrosecond);

// The two worlds in one run, in alternating blocks of steps.
const bench::Goal& kPhysicsGoal = bench::declareGoal(
    {"physics step vs bare Bullet world", "BM_PhysicsStepSideBySide", 1.2, bench::Unit::Ratio, false});
void BM_PhysicsStepSideBySide(benchmark::State& state) {
  sky::setLogSink([](sky::LogLevel, std::string_view) {});
  {
    GameWorld game;
    BareWorld bare(true);
    for (int i = 0; i < 100; ++i) bare.step();
    bench::sideBySide(state, kPhysicsGoal, 25, [&] { game.step(); }, [&] { bare.step(); });
  }
  sky::setLogSink(nullptr);
}
BENCHMARK(BM_PhysicsStepSideBySide)->Unit(benchmark::kMillisecond);

}  // namespace
