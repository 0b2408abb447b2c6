// Pooled templates: a destroyed instance is kept switched off and handed
// out again by instantiate as if it were new, so effects spawned while
// driving stop allocating once the pool has room.
#include <gtest/gtest.h>

#include "platform/core/Registrar.h"
#include "reliability/CountingAllocator.h"
#include "support/TestEngine.h"

using namespace sky;
using testing_support::EngineTest;

namespace {

// Counts its callbacks and ends its object a second after it wakes, the
// way the one-shot effects do.
class PooledProbe : public Component {
 public:
  int awakes = 0, starts = 0, disables = 0, destroys = 0;

 protected:
  void awake() override {
    ++awakes;
    engine().destroy(&object(), 1.0f);
  }
  void start() override { ++starts; }
  void onDisable() override { ++disables; }
  void onDestroy() override { ++destroys; }
};

}  // namespace

SKY_BIND(PooledProbe) {}

class TemplatePool : public EngineTest {
 protected:
  TemplatePool() {
    engine->registerScene("A", [](Engine& e) { e.createObject("Ground"); });
    engine->registerTemplate("Effects/Probe", [](Engine& e) {
      Object* o = e.createObject("Probe");
      o->addComponent<PooledProbe>();
      e.createObject("Part", o);
      return o;
    });
    engine->poolTemplate("Effects/Probe");
    engine->loadSceneNow("A");
  }
  static PooledProbe* probe(Object* o) { return o->getComponent<PooledProbe>(); }
};

TEST_F(TemplatePool, AKeptInstanceComesBackAsANewOneWouldAndItsOldTimerIsGone) {
  Object* first = engine->instantiate("Effects/Probe", Vec3(1, 2, 3));
  PooledProbe* p = probe(first);
  frames(2);
  EXPECT_EQ(p->starts, 1);
  runFor(1.1);
  // Ended by its own timed destroy: kept, switched off, never destroyed.
  EXPECT_EQ(engine->pooledCount("Effects/Probe"), 1);
  EXPECT_FALSE(first->activeSelf());
  EXPECT_FALSE(first->isDestroyed());
  EXPECT_EQ(p->disables, 1);
  EXPECT_EQ(p->destroys, 0);

  Object* again = engine->instantiate("Effects/Probe", Vec3(7, 0, 0), Transform::fromEuler({0, 90, 0}));
  ASSERT_EQ(again, first) << "the kept instance is handed out";
  EXPECT_EQ(engine->pooledCount("Effects/Probe"), 0);
  EXPECT_TRUE(again->activeInHierarchy());
  EXPECT_NEAR(glm::length(again->transform().position() - Vec3(7, 0, 0)), 0, 1e-5f);
  EXPECT_NEAR(again->transform().eulerAngles().y, 90, 1e-3f);
  frames(1);
  EXPECT_EQ(p->awakes, 2);
  EXPECT_EQ(p->starts, 2);
  // Its second life lasts its own second; destroyed twice, it is kept once.
  runFor(0.5);
  EXPECT_TRUE(again->activeSelf());
  engine->destroy(again);
  engine->destroy(again);
  frames(1);
  EXPECT_EQ(engine->pooledCount("Effects/Probe"), 1);
  Object* third = engine->instantiate("Effects/Probe");
  runFor(0.7);
  EXPECT_TRUE(third->activeSelf()) << "a timer of the last use ended the new one";
}

TEST_F(TemplatePool, PrewarmedInstancesCostNoAllocationAndGoWithTheirScene) {
  engine->prewarmTemplate("Effects/Probe", 2);
  EXPECT_EQ(engine->pooledCount("Effects/Probe"), 2);
  // A use: out, a frame, ended. The first ones give the engine's own
  // queues and their spares their room; then a use costs nothing.
  auto use = [&] {
    Object* o = engine->instantiate("Effects/Probe", Vec3(0, 1, 0));
    frames(1);
    engine->destroy(o);
    frames(1);
  };
  use();
  use();
  std::size_t allocations = 0;
  {
    reliability::CountingScope scope;
    use();
    allocations = scope.counts().allocations;
  }
  EXPECT_EQ(allocations, 0u);
  EXPECT_EQ(engine->pooledCount("Effects/Probe"), 2);

  // A scene load frees the kept instances with the scene: none is handed
  // out of the new scene's pool, which fills afresh.
  engine->loadSceneNow("A");
  EXPECT_EQ(engine->pooledCount("Effects/Probe"), 0);
  Object* fresh = engine->instantiate("Effects/Probe");
  frames(1);
  EXPECT_EQ(probe(fresh)->awakes, 1);
}
