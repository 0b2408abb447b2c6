// Scheduled calls and routines: game time, time scale, cancel by name,
// deactivation and destruction.
#include <gtest/gtest.h>

#include "support/TestEngine.h"

using namespace sky;
using testing_support::EngineTest;
using testing_support::LogCapture;

namespace {

class Ticker : public Component {
 public:
  int ticks = 0;
  int others = 0;
  // Game time as read inside each call, used to check the order in which calls ran.
  std::vector<double> tickTimes;
  void tick() {
    ++ticks;
    tickTimes.push_back(engine().time().time);
  }
  void other() { ++others; }
  // Run as a scheduled call itself, so it cancels while the engine is in the middle of running
  // calls.
  void stopTicking() { cancelInvoke("tick"); }
  void withArg(int) {}
};

class Waiter : public Component {
 public:
  std::vector<std::string> steps;
  // Stays at -1 until the wait has ended, so it cannot pass for a real time.
  double resumedAt = -1;
  // Each co_await gives control back to the engine, and the entry after it shows that the routine
  // was resumed, so steps tells how far it has come.
  Routine waitThenMark(float seconds) {
    steps.push_back("begin");
    co_await waitSeconds(seconds);
    resumedAt = engine().time().time;
    steps.push_back("after-wait");
    co_await nextFrame();
    steps.push_back("next-frame");
    co_await nextFixedStep();
    steps.push_back("fixed");
  }
  Routine child() {
    steps.push_back("child-begin");
    co_await nextFrame();
    steps.push_back("child-end");
  }
  Routine parent() {
    steps.push_back("parent-begin");
    co_await child();
    steps.push_back("parent-end");
  }
  Routine forever() {
    for (;;) {
      // Counted before the wait, so starting the routine already makes one loop and each frame
      // after that adds one.
      ++loops;
      co_await nextFrame();
    }
  }
  Routine thrower() {
    // The wait comes first so that the exception is raised when a frame resumes the routine, not
    // inside startRoutine.
    co_await nextFrame();
    throw std::runtime_error("routine failed");
  }
  Routine selfStop() {
    steps.push_back("before-stop");
    // Stopping does not cut the body off here: it runs on to its next co_await and is then not
    // resumed, so the last entry is never added.
    stopAllRoutines();
    co_await nextFrame();
    steps.push_back("never");
  }
  int loops = 0;
};

}  // namespace

// These strings are the names that invoke and cancelInvoke go by; a method without an entry here
// cannot be scheduled.
SKY_BIND(Ticker) {
  b.op("tick", &Ticker::tick);
  b.op("other", &Ticker::other);
  b.op("stopTicking", &Ticker::stopTicking);
  b.op("withArg", &Ticker::withArg);
}

class Scheduling : public EngineTest {
 protected:
  Ticker* makeTicker() { return engine->createObject("T")->addComponent<Ticker>(); }
};

TEST_F(Scheduling, InvokeFiresOnceAfterDelayInGameTime) {
  auto* t = makeTicker();
  t->invoke("tick", 1.0f);
  EXPECT_TRUE(t->isInvoking("tick"));
  runFor(0.98);
  EXPECT_EQ(t->ticks, 0);
  runFor(0.05);
  EXPECT_EQ(t->ticks, 1);
  EXPECT_FALSE(t->isInvoking("tick"));
  // Two more seconds show that a single invoke does not repeat.
  runFor(2);
  EXPECT_EQ(t->ticks, 1);
}

TEST_F(Scheduling, TimeScaleStretchesDelays) {
  struct Case {
    float scale;
    double realSeconds;
    int expectedTicks;
  };
  // The delay is 1 game second. At scale 0.5, 1.01 real seconds give 0.505 and nothing fires,
  // while 2.02 give 1.01 and it does; at 0.000001, even 100 seconds give only 0.0001.
  for (const Case c : {Case{1, 1.01, 1}, Case{0.5f, 1.01, 0}, Case{0.5f, 2.02, 1}, Case{0.000001f, 100, 0}}) {
    auto* t = makeTicker();
    engine->setTimeScale(c.scale);
    t->invoke("tick", 1.0f);
    runFor(c.realSeconds);
    EXPECT_EQ(t->ticks, c.expectedTicks) << "scale " << c.scale << " after " << c.realSeconds << " s";
    // Takes a call that has not fired away with its ticker. The scale is put back and a frame run
    // so that the destroy is complete before the next case.
    engine->destroy(&t->object());
    engine->setTimeScale(1);
    frames(1);
  }
}

TEST_F(Scheduling, RepeatingCallCatchesUpAndCancelsByName) {
  auto* t = makeTicker();
  t->invokeRepeating("tick", 0.09f, 0.09f);
  t->invokeRepeating("other", 0.5f, 0.5f);
  runFor(0.9 + 1e-3);
  // Each due time counts from the one before, not from the frame that ran the call. At 60 frames a
  // second, 0.09 s falls between frames; counting from the frame would stretch the period to 0.1 s
  // and give 9 calls, not 10.
  EXPECT_EQ(t->ticks, 10);
  t->cancelInvoke("tick");
  EXPECT_FALSE(t->isInvoking("tick"));
  EXPECT_TRUE(t->isInvoking("other")) << "cancel by name leaves other calls";
  runFor(1);
  EXPECT_EQ(t->ticks, 10);
  // Due at 0.5, 1.0 and 1.5 s, all within the 1.9 s run so far, and untouched by the cancel of the
  // other name.
  EXPECT_EQ(t->others, 3);
  t->cancelInvoke();
  EXPECT_FALSE(t->isInvoking());
}

TEST_F(Scheduling, CallsFireInDueOrderEvenWithinOneFrame) {
  auto* t = makeTicker();
  t->invokeRepeating("tick", 0.01f, 0.01f);
  engine->tick(0.3f);  // one long frame: 30 periods
  EXPECT_EQ(t->ticks, 30);
  // Equal times are allowed, since calls made in one long frame need not see the clock move.
  for (size_t i = 1; i < t->tickTimes.size(); ++i) EXPECT_GE(t->tickTimes[i], t->tickTimes[i - 1]);
}

TEST_F(Scheduling, ACallCanCancelItselfFromInside) {
  auto* t = makeTicker();
  t->invokeRepeating("tick", 0.1f, 0.1f);
  // Falls between the third call at 0.3 s and the fourth at 0.4 s, so exactly three ticks get
  // through.
  t->invoke("stopTicking", 0.35f);
  runFor(1);
  EXPECT_EQ(t->ticks, 3);
}

TEST_F(Scheduling, CallsSurviveDeactivationAndDieWithTheComponent) {
  auto* t = makeTicker();
  t->invoke("tick", 0.5f);
  t->object().setActive(false);
  runFor(0.6);
  EXPECT_EQ(t->ticks, 1) << "an inactive object's scheduled call still runs";
  t->object().setActive(true);
  // Left pending on purpose: its due times pass after the object has been freed, and none may
  // reach the ticker.
  t->invokeRepeating("tick", 0.1f, 0.1f);
  Ref<Ticker> ref = t;
  engine->destroy(&t->object());
  runFor(1);
  EXPECT_FALSE(ref);  // and no crash from a call on freed memory
}

TEST_F(Scheduling, BadNamesAreReportedAndIgnored) {
  LogCapture logs;
  auto* t = makeTicker();
  t->invoke("nope", 0.1f);
  EXPECT_FALSE(t->isInvoking("nope"));
  EXPECT_TRUE(logs.contains("nope"));
  t->invoke("withArg", 0.1f);  // needs an int: cannot be scheduled by name
  runFor(0.5);
  EXPECT_TRUE(logs.contains("withArg"));
  // The opposite mismatch: an argument given to an operation that takes none. The call is refused
  // with false and tick does not run, so the count below stays 0.
  EXPECT_FALSE(callOperation(*t, "tick", OpArg(3)));
  EXPECT_EQ(t->ticks, 0);
  EXPECT_TRUE(logs.contains("takes no argument"));
}

TEST_F(Scheduling, RoutineWaitsInGameTimeThenFrameThenFixedStep) {
  auto* w = engine->createObject("W")->addComponent<Waiter>();
  engine->setTimeScale(0.5f);
  w->startRoutine(w->waitThenMark(1.0f));
  EXPECT_EQ(w->steps, (std::vector<std::string>{"begin"})) << "runs at once up to its first wait";
  // At half speed this is 0.95 game seconds, just short of the 1 second wait.
  runFor(1.9);
  EXPECT_EQ(w->steps.size(), 1u);
  // Goes frame by frame to catch the very frame that resumes the routine. The limit of 20 ends the
  // loop if it never does, and the ASSERT then stops the test.
  for (int i = 0; i < 20 && w->steps.size() < 2; ++i) frames(1);
  ASSERT_EQ(w->steps.size(), 2u);
  EXPECT_GE(w->resumedAt, 1.0);
  EXPECT_LT(w->resumedAt, 1.0 + 0.5 / 60) << "resumed on the first frame past the deadline";
  frames(1);
  EXPECT_EQ(w->steps.back(), "next-frame");
  engine->setTimeScale(1);
  // Frames as long as a fixed step, so that a step is due within them.
  frames(2, 0.02f);
  EXPECT_EQ(w->steps.back(), "fixed");
  EXPECT_EQ(engine->routineCount(), 0u);
}

TEST_F(Scheduling, NestedRoutineRunsToItsEndBeforeTheParentGoesOn) {
  auto* w = engine->createObject("W")->addComponent<Waiter>();
  w->startRoutine(w->parent());
  EXPECT_EQ(w->steps, (std::vector<std::string>{"parent-begin", "child-begin"}));
  frames(1);
  // One frame ends the child and lets the parent go on; the return to the parent costs no frame of
  // its own.
  EXPECT_EQ(w->steps, (std::vector<std::string>{"parent-begin", "child-begin", "child-end", "parent-end"}));
}

TEST_F(Scheduling, RoutinesStopOnDeactivationAndDestroyButNotOnDisable) {
  auto* w = engine->createObject("W")->addComponent<Waiter>();
  w->startRoutine(w->forever());
  frames(3);
  const int afterThree = w->loops;
  w->setEnabled(false);
  frames(2);
  EXPECT_EQ(w->loops, afterThree + 2) << "disabling the component keeps its routines";
  w->object().setActive(false);
  frames(2);
  // Deactivating the object ends its routines for good, unlike disabling the component, so the
  // loop count below stays where it was.
  EXPECT_EQ(engine->routineCount(), 0u);
  w->object().setActive(true);
  frames(2);
  EXPECT_EQ(w->loops, afterThree + 2) << "reactivation does not restart a stopped routine";

  // A new routine is needed so that the destroy has something to stop.
  w->startRoutine(w->forever());
  engine->destroy(&w->object());
  frames(1);
  EXPECT_EQ(engine->routineCount(), 0u);
}

TEST_F(Scheduling, RoutineCanStopItselfAndFailuresAreContained) {
  LogCapture logs;
  auto* w = engine->createObject("W")->addComponent<Waiter>();
  // Must be started first: it stops all routines before the thrower exists. The other way round,
  // the thrower would be stopped before it could fail.
  w->startRoutine(w->selfStop());
  w->startRoutine(w->thrower());
  frames(3);
  EXPECT_EQ(w->steps, (std::vector<std::string>{"before-stop"}));
  EXPECT_TRUE(logs.contains("routine failed"));
  EXPECT_EQ(engine->routineCount(), 0u);
}

TEST_F(Scheduling, RoutineOnInactiveObjectDoesNotStart) {
  LogCapture logs;
  auto* w = engine->createObject("W")->addComponent<Waiter>();
  w->object().setActive(false);
  // An id of 0 means that nothing was started. Calling forever() only creates the routine, and as
  // it is never resumed, loops stays 0.
  EXPECT_EQ(w->startRoutine(w->forever()), 0u);
  EXPECT_EQ(w->loops, 0);
  EXPECT_TRUE(logs.contains("inactive"));
}

TEST_F(Scheduling, RandomIsSeededAndHonoursRanges) {
  Random a(42), b(42);
  // Equal seeds must give equal sequences, draw by draw.
  for (int i = 0; i < 100; ++i) EXPECT_EQ(a.range(0, 1000), b.range(0, 1000));
  Random r(7);
  bool sawMax = false;
  for (int i = 0; i < 20000; ++i) {
    const int v = r.range(3, 6);
    EXPECT_GE(v, 3);
    EXPECT_LT(v, 6) << "integer ranges exclude the maximum";
    const float f = r.range(300.0f, 399.0f);
    EXPECT_GE(f, 300.0f);
    EXPECT_LE(f, 399.0f);
    EXPECT_LE(glm::length(r.insideUnitSphere()), 1.0f);
    // With the maximum excluded, range(0, 2) can give only 0 or 1; this records that the upper one
    // does turn up.
    sawMax |= r.range(0, 2) == 1;
  }
  EXPECT_TRUE(sawMax);
  // Equal bounds leave no value below the maximum, so the bound itself is returned.
  EXPECT_EQ(r.range(5, 5), 5);
}
