/*
 * Drives an engine frame by frame and compares the callbacks it makes with the order expected. The
 * fixture points gLog at its own log, LifeProbe appends to it from its callbacks, and the tests
 * read it back between frames. Waking and enabling show at once or when a build block ends, start
 * and the updates need a frame, and destroy and loadScene take effect at a frame's end, so where a
 * test runs its frames decides what the log may hold. Other tests read the probe's counters,
 * object lookups or the clock instead.
 */
#include <gtest/gtest.h>

#include "support/TestEngine.h"

using namespace sky;
using testing_support::EngineTest;
using testing_support::LogCapture;

namespace {

// Set only while a Lifecycle fixture exists; when it is null, probes still count but record
// nothing.
std::vector<std::string>* gLog = nullptr;

// Records each lifecycle call as "<object>.<callback>".
class LifeProbe : public Component {
 public:
  // Replaces the object's name in log entries when it is not empty.
  std::string label;
  int updates = 0;
  int fixedUpdates = 0;
  // Keeps fixedUpdate out of the log where a test compares the whole log but does not set the
  // frame length, on which the number of fixed steps depends.
  bool quietFixed = false;
  void note(const char* what) {
    if (quietFixed && std::string(what) == "fixedUpdate") return;
    if (gLog) gLog->push_back((label.empty() ? object().name() : label) + "." + what);
  }
  void ping() { note("ping"); }
  // The value becomes part of the entry: 3 on object A is logged as "A.pingInt3".
  void pingInt(int v) { note(("pingInt" + std::to_string(v)).c_str()); }

 protected:
  void awake() override { note("awake"); }
  void onEnable() override { note("onEnable"); }
  void start() override { note("start"); }
  void fixedUpdate() override {
    ++fixedUpdates;
    // Only the first call is logged, so logs stay short however many steps run; the counter goes
    // on.
    if (fixedUpdates == 1) note("fixedUpdate");
  }
  void update() override {
    ++updates;
    if (updates == 1) note("update");
  }
  void lateUpdate() override {
    // There is no counter of its own here: this relies on update having run earlier in the same
    // frame. From the second update on, updates is 2 or more and nothing is logged.
    if (updates == 1) note("lateUpdate");
  }
  void onDisable() override { note("onDisable"); }
  void onDestroy() override { note("onDestroy"); }
};

class Thrower : public Component {
 protected:
  void update() override { throw std::runtime_error("boom"); }
};

}  // namespace

SKY_BIND(LifeProbe) {
  b.op("ping", &LifeProbe::ping);
  b.op("pingInt", &LifeProbe::pingInt);
  b.field("updates", &LifeProbe::updates);
}

class Lifecycle : public EngineTest {
 protected:
  Lifecycle() { gLog = &log; }
  // The log is a member of this class and dies before the base class is torn down, so the pointer
  // is cleared first and a late callback finds null instead of a dead vector.
  ~Lifecycle() override { gLog = nullptr; }
  std::vector<std::string> log;
};

TEST_F(Lifecycle, RunsCallbacksInContractOrder) {
  Object* o = engine->createObject("A");
  o->addComponent<LifeProbe>();
  // Outside a build block, addComponent wakes and enables the component before it returns.
  EXPECT_EQ(log, (std::vector<std::string>{"A.awake", "A.onEnable"}));
  frames(2, 0.02f);  // one fixed step per frame at 0.02 s
  engine->destroy(o);
  // The second frame logged nothing, since the probe notes only its first updates, so the last
  // entry is still the first frame's lateUpdate. An immediate destroy would have put onDisable or
  // onDestroy here.
  EXPECT_EQ(log.back(), "A.lateUpdate") << "destroy is deferred to the end of the frame";
  frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"A.awake", "A.onEnable", "A.start", "A.fixedUpdate", "A.update",
                                           "A.lateUpdate", "A.onDisable", "A.onDestroy"}));
  EXPECT_TRUE(engine->allObjects().empty());
}

TEST_F(Lifecycle, BuildDefersWakingUntilFieldsAreWired) {
  Ref<Object> child;
  engine->build([&] {
    Object* parent = engine->createObject("P");
    parent->addComponent<LifeProbe>();
    Object* c = engine->createObject("C", parent);
    c->addComponent<LifeProbe>();
    child = c;
    // Nothing may wake inside the block, or awake could see objects that are only half set up.
    EXPECT_TRUE(log.empty());
  });
  // Waking goes object by object, parent first, and each awake is followed by its own onEnable
  // before the next object wakes.
  EXPECT_EQ(log, (std::vector<std::string>{"P.awake", "P.onEnable", "C.awake", "C.onEnable"}));
}

TEST_F(Lifecycle, InactiveObjectsWakeOnFirstActivationOnly) {
  Object* parent = nullptr;
  Object* child = nullptr;
  engine->build([&] {
    parent = engine->createObject("P");
    child = engine->createObject("C", parent);
    child->addComponent<LifeProbe>();
    // Switched off before the block ends, so the child misses the waking that would follow it. Its
    // own flag stays true; only its state in the hierarchy is false.
    parent->setActive(false);
  });
  EXPECT_TRUE(log.empty()) << "nothing wakes under an inactive parent";
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_TRUE(child->activeSelf());

  parent->setActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"C.awake", "C.onEnable"}));
  // Going off and on again with no frame between adds one onDisable and one onEnable, but no
  // second awake.
  parent->setActive(false);
  parent->setActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"C.awake", "C.onEnable", "C.onDisable", "C.onEnable"}));
  frames(1);
  // Two onEnable calls came before this first frame, yet start runs once.
  EXPECT_EQ(std::count(log.begin(), log.end(), "C.start"), 1);
}

TEST_F(Lifecycle, DisabledComponentWakesButDoesNotStartOrUpdate) {
  Object* o = nullptr;
  LifeProbe* p = nullptr;
  engine->build([&] {
    o = engine->createObject("A");
    p = o->addComponent<LifeProbe>();
    p->quietFixed = true;
    // Disabled while still building, so awake comes without onEnable. Start is not lost but held
    // back until the component is enabled and a frame runs.
    p->setEnabled(false);
  });
  frames(3);
  EXPECT_EQ(log, (std::vector<std::string>{"A.awake"}));
  EXPECT_EQ(p->updates, 0);
  p->setEnabled(true);
  frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"A.awake", "A.onEnable", "A.start", "A.update", "A.lateUpdate"}));
}

TEST_F(Lifecycle, ComponentAddedDuringUpdateStartsNextFrame) {
  class Spawner : public Component {
   protected:
    void update() override {
      // The new probe wakes and is enabled inside this call, but its start and first update wait
      // for the next frame. The done flag keeps later updates from adding more probes.
      if (!done) object().addComponent<LifeProbe>()->quietFixed = true;
      done = true;
    }
    bool done = false;
  };
  Object* o = engine->createObject("A");
  o->addComponent<Spawner>();
  frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"A.awake", "A.onEnable"}));
  frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"A.awake", "A.onEnable", "A.start", "A.update", "A.lateUpdate"}));
}

TEST_F(Lifecycle, ExceptionsInCallbacksAreLoggedWithTheObjectName) {
  LogCapture logs;
  Object* o = engine->createObject("Bomb");
  // Added ahead of the probe on the same object, so the throw has a neighbour whose updates it
  // could cut short. Two frames must still give the probe two updates.
  o->addComponent<Thrower>();
  o->addComponent<LifeProbe>();
  frames(2);
  EXPECT_TRUE(logs.contains("Bomb"));
  EXPECT_TRUE(logs.contains("boom"));
  EXPECT_EQ(o->getComponent<LifeProbe>()->updates, 2) << "a throwing neighbour does not stop the frame";
}

TEST_F(Lifecycle, DestroyTearsDownWholeSubtreeAndNullsRefs) {
  Object* parent = engine->createObject("P");
  Object* child = engine->createObject("C", parent);
  child->addComponent<LifeProbe>();
  Ref<Object> childRef = child;
  // Refs are used because they test false once their target is gone; the raw parent and child
  // pointers must not be used after the next frame.
  Ref<LifeProbe> probeRef = child->getComponent<LifeProbe>();
  engine->destroy(parent);
  EXPECT_TRUE(childRef) << "still alive until the end of the frame";
  frames(1);
  EXPECT_FALSE(childRef);
  EXPECT_FALSE(probeRef);
  EXPECT_EQ(log.back(), "C.onDestroy");
}

TEST_F(Lifecycle, DestroyAfterDelayUsesGameTime) {
  Ref<Object> o = engine->createObject("A");
  engine->destroy(o.get(), 1.0f);
  // Set after the destroy was asked for, so the delay has to follow game time as it passes and not
  // be turned into real seconds at the call. In all, 2.1 real seconds give 1.05 game seconds, just
  // past the delay of 1.
  engine->setTimeScale(0.5f);
  runFor(1.5);
  EXPECT_TRUE(o) << "0.75 game seconds have passed";
  runFor(0.6);
  EXPECT_FALSE(o);
}

TEST_F(Lifecycle, DestroyingAComponentLeavesTheObject) {
  Object* o = engine->createObject("A");
  auto* p = o->addComponent<LifeProbe>();
  // Given a component, destroy removes only that component, also at the end of the frame; the
  // object stays listed.
  engine->destroy(p);
  frames(1);
  EXPECT_EQ(o->getComponent<LifeProbe>(), nullptr);
  EXPECT_EQ(log.back(), "A.onDestroy");
  EXPECT_EQ(engine->allObjects().size(), 1u);
}

TEST_F(Lifecycle, SceneLoadReplacesObjectsButKeepsKeepAlive) {
  engine->registerScene("One", [](Engine& e) {
    e.createObject("Stays")->addComponent<LifeProbe>();
    e.createObject("Goes")->addComponent<LifeProbe>();
  });
  engine->registerScene("Two", [](Engine& e) { e.createObject("New")->addComponent<LifeProbe>(); });
  // Loads at once, unlike loadScene below, so the objects can be looked up on the next line.
  ASSERT_TRUE(engine->loadSceneNow("One"));
  engine->keepAlive(engine->findObject("Stays"));
  // Drops the entries of the first load, so the checks below see only what the change of scene
  // caused.
  log.clear();
  engine->loadScene("Two");
  EXPECT_EQ(engine->activeSceneName(), "One") << "the load waits for the end of the frame";
  frames(1);
  EXPECT_EQ(engine->activeSceneName(), "Two");
  EXPECT_NE(engine->findObject("Stays"), nullptr);
  EXPECT_EQ(engine->findObject("Goes"), nullptr);
  EXPECT_NE(engine->findObject("New"), nullptr);
  EXPECT_NE(std::find(log.begin(), log.end(), "Goes.onDestroy"), log.end());
  EXPECT_EQ(std::find(log.begin(), log.end(), "Stays.onDestroy"), log.end());
}

TEST_F(Lifecycle, UnknownSceneAndTemplateAreReportedNotFatal) {
  LogCapture logs;
  engine->loadScene("Nowhere");
  // A missing template gives null, which callers must check; a missing scene shows only in the
  // log.
  EXPECT_EQ(engine->instantiate("All Levels/Level999"), nullptr);
  frames(1);
  EXPECT_TRUE(logs.contains("Nowhere"));
  EXPECT_TRUE(logs.contains("All Levels/Level999"));
}

TEST_F(Lifecycle, TemplatesInstantiateAtPoseAndWakeAfterBuilding) {
  engine->registerTemplate("Things/Box", [](Engine& e) {
    Object* root = e.createObject("Box");
    auto* p = root->addComponent<LifeProbe>();
    p->label = "wired";  // set before awake sees it
    e.createObject("Lid", root)->transform().setLocalPosition({0, 1, 0});
    return root;
  });
  Object* box = engine->instantiate("Things/Box", {10, 0, 0}, Transform::fromEuler({0, 90, 0}));
  ASSERT_NE(box, nullptr);
  // The label was set after addComponent and is already in the first entry, so awake waited for
  // the builder to return.
  EXPECT_EQ(log.front(), "wired.awake");
  Object* lid = box->child(0);
  // The lid sits on the axis the box turns about, so the 90 degree yaw leaves its offset alone and
  // only the position is added: (10, 0, 0) plus (0, 1, 0).
  EXPECT_NEAR(glm::distance(lid->transform().position(), Vec3(10, 1, 0)), 0, 1e-5);
  EXPECT_NEAR(glm::distance(box->transform().forward(), Vec3(1, 0, 0)), 0, 1e-5);
}

TEST_F(Lifecycle, FindByTagAndComponentsInChildren) {
  Object* root = engine->createObject("Root");
  Object* a = engine->createObject("A", root);
  Object* b = engine->createObject("B", a);
  a->setTag("Gold");
  b->setTag("Gold");
  b->addComponent<LifeProbe>();
  a->addComponent<LifeProbe>();
  EXPECT_EQ(engine->findObjectsWithTag("Gold").size(), 2u);
  EXPECT_EQ(root->getComponentsInChildren<LifeProbe>().size(), 2u);
  b->setActive(false);
  EXPECT_EQ(engine->findObjectsWithTag("Gold").size(), 1u) << "inactive objects are not found by tag";
  EXPECT_EQ(root->getComponentsInChildren<LifeProbe>().size(), 1u);
  // Passing true counts inactive objects as well, which brings b back.
  EXPECT_EQ(root->getComponentsInChildren<LifeProbe>(true).size(), 2u);
  // The path is relative to root and still reaches b, although b is inactive by now.
  EXPECT_EQ(root->find("A/B"), b);
}

TEST_F(Lifecycle, FrameTimeIsClampedAndScaled) {
  engine->setTimeScale(2);
  engine->tick(5.0f);  // a long hitch
  EXPECT_FLOAT_EQ(engine->time().unscaledDeltaTime, engine->time().maximumDeltaTime);
  // The clamp comes before the scale: 5 s is cut to the maximum and then doubled, so scaled time
  // may exceed that maximum.
  EXPECT_FLOAT_EQ(engine->time().deltaTime, 2 * engine->time().maximumDeltaTime);
  EXPECT_NEAR(engine->time().time, 2 * engine->time().maximumDeltaTime, 1e-6);
}

TEST_F(Lifecycle, FixedStepsFollowScaledTimeWithCatchUpCap) {
  Object* o = engine->createObject("A");
  auto* p = o->addComponent<LifeProbe>();
  // A frame of no length gets start out of the way without adding game time.
  frames(1, 0.0f);  // start
  runFor(1.0, 1.0f / 60.0f);
  // One second in 0.02 s steps makes 50; the margin of 1 allows for a part step left over at
  // either end.
  EXPECT_NEAR(p->fixedUpdates, 50, 1);  // 0.02 s steps
  engine->setTimeScale(0.5f);
  const int before = p->fixedUpdates;
  runFor(1.0, 1.0f / 60.0f);
  EXPECT_NEAR(p->fixedUpdates - before, 25, 1);
  // Close to a pause: 10 real seconds add only 0.00001 game seconds, far less than one step.
  engine->setTimeScale(0.000001f);
  const int paused = p->fixedUpdates;
  runFor(10.0);
  EXPECT_EQ(p->fixedUpdates, paused);
  engine->setTimeScale(100);
  const int fast = p->fixedUpdates;
  // 0.1 s at scale 100 is 10 game seconds, so the cap on steps per frame has to cut in.
  engine->tick(0.1f);  // would be 500 steps
  EXPECT_EQ(p->fixedUpdates - fast, engine->time().maxFixedStepsPerFrame);
}
