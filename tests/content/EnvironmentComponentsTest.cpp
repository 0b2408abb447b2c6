// The environment components: terrain variant by mode and level, the
// per-level dressing, and the test-scene level switcher.
#include <gtest/gtest.h>

#include "Scripts/EnvironmentLevelSettings.h"
#include "Scripts/GameplayLvls.h"
#include "Scripts/new_env_selection.h"
#include "shell/PrefKeys.h"
#include "support/TestEngine.h"

using namespace sky;
using testing_support::EngineTest;

namespace {

// Checks three components on small object trees built in code, with no level template loaded. The
// terrain selection is driven by calling apply with a mode and level, the dressing by values put
// in the store, and the switcher by an operation called by name and then directly. Results are
// read from which objects are active, which still exist and what was logged, so the tests on the
// first two components let a frame pass before looking.
class EnvironmentComponents : public EngineTest {
 protected:
  // Appends to variants without clearing it, so callers pass an empty vector. The "others" object
  // starts hidden: if it is active later, apply switched it on.
  new_env_selection* makeSelection(std::vector<Object*>& variants, Object*& others) {
    new_env_selection* sel = nullptr;
    engine->build([&] {
      Object* env = engine->createObject("Env");
      sel = env->addComponent<new_env_selection>();
      for (int i = 0; i < 4; ++i) {
        Object* v = engine->createObject("Mountain" + std::to_string(i), env);
        variants.push_back(v);
        sel->Mountain.push_back(v);
      }
      others = engine->createObject("AllOtherLvls", env);
      others->setActive(false);
      sel->allOtherLvls = others;
    });
    return sel;
  }
};

}  // namespace

TEST_F(EnvironmentComponents, VariantTableCoversEveryLevelIndex) {
  struct Case {
    int first, last, variant;
  };
  // The bands are inclusive and follow on without a gap from -5 to 400, so both sides of every
  // border are tried: 62 gives 0 and 63 gives 1. Levels below zero use variant 0, and -1 means
  // that the table has no variant.
  const Case bands[] = {{-5, 9, 0},  {10, 19, 1}, {20, 29, 0}, {30, 39, 2}, {40, 49, 1}, {50, 59, 2},
                        {60, 62, 0}, {63, 65, 1}, {66, 68, 2}, {69, 98, 3}, {99, 99, 0}, {100, 400, -1}};
  for (const Case& b : bands)
    for (int L = b.first; L <= b.last; ++L) EXPECT_EQ(new_env_selection::variantForLevel(L), b.variant) << L;
}

TEST_F(EnvironmentComponents, SelectionKeepsOneVariantAndDestroysTheOthers) {
  struct Case {
    int mode, level;
    int shown;         // -1: none chosen
    bool othersShown;  // allOtherLvls
    int survivors;
  };
  // Level 35 lies in the band 30 to 39 and so shows variant 2. Level 57 would also give 2 by the
  // table, but mode 4 ignores it and shows 1.
  const Case cases[] = {
      {2, 35, 2, true, 1},  // classic 35
      {3, 99, 0, true, 1},  // timer 99
      {4, 57, 1, true, 1},  // race: always 1
      {2, 100, -1, true, 4},  // past the table: nothing destroyed
      {1, 5, -1, false, 4},   // free mode: untouched
      {0, 5, -1, false, 4},   // no mode
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("mode " + std::to_string(c.mode) + " level " + std::to_string(c.level));
    std::vector<Object*> variants;
    Object* others = nullptr;
    new_env_selection* sel = makeSelection(variants, others);
    // Taken before apply, because the plain pointers in variants must not be followed once their
    // objects are destroyed. A Ref tests false by then.
    std::vector<Ref<Object>> refs(variants.begin(), variants.end());
    // With every variant hidden beforehand, the one found active must have been shown by apply.
    for (Object* v : variants) v->setActive(false);
    sel->apply(c.mode, c.level);
    engine->tick(1.0f / 60);
    int alive = 0;
    for (int i = 0; i < 4; ++i) {
      if (!refs[i]) continue;
      ++alive;
      if (c.shown >= 0) {
        EXPECT_EQ(i, c.shown);
        EXPECT_TRUE(refs[i]->activeSelf());
      }
    }
    EXPECT_EQ(alive, c.survivors);
    EXPECT_EQ(others->activeSelf(), c.othersShown);
    // The component sits on the parent of the variants and of the "others" object, so each case
    // starts with a new tree.
    engine->destroy(&sel->object());
    engine->tick(1.0f / 60);
  }
}

TEST_F(EnvironmentComponents, SelectionWithTooFewVariantsReportsAndKeepsThem) {
  testing_support::LogCapture log;
  new_env_selection* sel = nullptr;
  Ref<Object> only;
  engine->build([&] {
    Object* env = engine->createObject("Env");
    sel = env->addComponent<new_env_selection>();
    Object* v = engine->createObject("Mountain0", env);
    only = v;
    sel->Mountain.push_back(v);
  });
  // Level 12 asks for variant 1, but the list holds only index 0.
  sel->apply(2, 12);
  engine->tick(1.0f / 60);
  EXPECT_TRUE(only);
  EXPECT_TRUE(log.contains("Env (new_env_selection)"));
}

TEST_F(EnvironmentComponents, LevelSettingsShowOnlyTheClassicLevelEntry) {
  // Stored before the object is built, so the component finds the values whenever it first reads
  // them.
  store.setInt(keys::CurrentLvl, 2);
  store.setInt(keys::CurrentLvlTimer, 0);
  std::vector<Object*> entries;
  engine->build([&] {
    Object* env = engine->createObject("Env");
    auto* s = env->addComponent<EnvironmentLevelSettings>();
    for (int i = 0; i < 4; ++i) {
      entries.push_back(engine->createObject("Lvl" + std::to_string(i), env));
      s->environmentlvl.push_back(entries.back());
    }
  });
  engine->tick(1.0f / 60);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(entries[i]->activeSelf(), i == 2) << i;

  // An index past the list hides everything and says so, without a crash.
  testing_support::LogCapture log;
  store.setInt(keys::CurrentLvl, 9);
  engine->build([&] {
    Object* env = engine->createObject("Env2");
    auto* s = env->addComponent<EnvironmentLevelSettings>();
    s->environmentlvl.push_back(entries[0]);
  });
  engine->tick(1.0f / 60);
  EXPECT_FALSE(entries[0]->activeSelf());
  EXPECT_TRUE(log.contains("Env2 (EnvironmentLevelSettings)"));
}

TEST_F(EnvironmentComponents, LevelSwitcherShowsOneLevelAndMovesTheCar) {
  GameplayLvls* lv = nullptr;
  std::vector<Object*> levels;
  Object* car = nullptr;
  engine->build([&] {
    Object* root = engine->createObject("Switcher");
    lv = root->addComponent<GameplayLvls>();
    for (int i = 0; i < 3; ++i) {
      levels.push_back(engine->createObject("L" + std::to_string(i)));
      lv->levelsD.push_back(levels.back());
    }
    Object* pose = engine->createObject("CarPose");
    // A position and a turn unlike a new object's, so the checks on the car show that both were
    // taken over.
    pose->transform().setPosition({4, 5, 6});
    pose->transform().setEulerAngles({0, 90, 0});
    lv->carTrans = pose;
    car = engine->createObject("Car");
    lv->CarMain = car;
  });
  // Goes through the lookup by name, which must find the operation and accept an int argument.
  ASSERT_TRUE(callOperation(*lv, "activeLvlOnce", 1));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(levels[i]->activeSelf(), i == 1);
  EXPECT_NEAR(glm::distance(car->transform().position(), Vec3(4, 5, 6)), 0, 1e-5f);
  EXPECT_NEAR(car->transform().eulerAngles().y, 90, 1e-3f);
  testing_support::LogCapture log;
  lv->activeLvlOnce(7);
  EXPECT_TRUE(levels[1]->activeSelf()) << "a bad index changes nothing";
  EXPECT_TRUE(log.contains("(GameplayLvls)"));
}
