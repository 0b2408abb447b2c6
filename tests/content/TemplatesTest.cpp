// Every template path resolves and builds; levels are deterministic and
// carry what the car's trigger rules need; every obstacle animator is used.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "Animations/Scripts/ObstacleRotator.h"
#include "content/Templates.h"
#include "content/cars/CarCatalog.h"
#include "content/cars/CarParts.h"
#include "content/levels/LevelGenerator.h"
#include "content/levels/TrackLevel.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/vehicle/AIDriver.h"
#include "platform/vehicle/CarController.h"
#include "support/TestEngine.h"

using namespace sky;
using testing_support::EngineTest;

namespace {

// Builds the game's templates and generated layouts and holds them to the rules that play depends
// on. The constructor registers the templates, so tests can instantiate by path at once; layout
// checks work on the plain data from the generator and need no objects. Template checks gather
// objects by tag from the instantiated tree, and tests that build many levels destroy each one and
// tick before the next, so that no level's objects mix with another's.
class Templates : public EngineTest {
 protected:
  Templates() { content::registerTemplates(*engine); }

  // Walks depth first, parent before children, and includes the starting object itself. It doesn't
  // look at whether an object is active, so hidden ones count too.
  static void collect(Object* o, const std::string& tag, std::vector<Object*>& out) {
    if (o->tag() == tag) out.push_back(o);
    for (int i = 0; i < o->childCount(); ++i) collect(o->child(i), tag, out);
  }
  // The pointers belong to the tree and must not be used after the level is destroyed.
  static std::vector<Object*> tagged(Object* root, const std::string& tag) {
    std::vector<Object*> out;
    collect(root, tag, out);
    return out;
  }
  // Passing true counts renderers on inactive objects as well, so the figure is an upper bound on
  // what is drawn at once.
  static int renderers(Object* root) { return static_cast<int>(root->getComponentsInChildren<MeshRenderer>(true).size()); }
};

// A short fingerprint of a layout: enough to see two generations differ.
std::string fingerprint(const content::LevelLayout& L) {
  // Made of the two counts, the first letter of each piece's kind, the first three letters of each
  // obstacle's component, and the finish position. Layouts that differ only in other things, such
  // as where coins lie, get the same string.
  std::string s = std::to_string(L.pieces.size()) + ":" + std::to_string(L.obstacles.size()) + ":";
  for (auto& p : L.pieces) s += content::pieceKindName(p.kind)[0];
  for (auto& o : L.obstacles) s += o.component.substr(0, 3);
  char buf[64];
  // Four decimals make a small shift of the finish visible. snprintf cuts the text at the buffer's
  // size and never writes past it.
  std::snprintf(buf, sizeof buf, "|%.4f,%.4f,%.4f", L.finish.position.x, L.finish.position.y, L.finish.position.z);
  return s + buf;
}

}  // namespace

TEST_F(Templates, EveryPathResolvesAndInstantiatesAtTheOrigin) {
  for (const std::string& path : content::templatePaths()) {
    SCOPED_TRACE(path);
    ASSERT_TRUE(engine->hasTemplate(path));
    Object* o = engine->instantiate(path);
    ASSERT_NE(o, nullptr);
    // An exact comparison: a template's root must sit at zero, not merely near it.
    EXPECT_EQ(o->transform().position(), Vec3(0, 0, 0));
    // One frame runs with the object alive, so a failure in its first update shows up under this
    // path.
    engine->tick(1.0f / 60);
    engine->destroy(o);
    engine->tick(1.0f / 60);
  }
  // Every path the level run and the car spawn load is among them.
  const std::vector<std::string> all = content::templatePaths();
  const std::set<std::string> listed(all.begin(), all.end());
  // Written out as literals instead of taken from the path helpers, so a changed helper can't
  // alter both sides of the comparison.
  std::vector<std::string> loaded = {"All Levels/Level1", "All Levels/Level100", "All Levels/free mode lvl",
                                     "All Levels/AI Levels/Lvl1 MP", "Environment/Final Environment",
                                     "All Player Cars/Car1final", "All Player Cars/Car10final",
                                     "All Levels/New Ai Cars/AICar1final", "All Levels/New Ai Cars/AICar9final"};
  for (int n = 1; n <= 100; ++n) loaded.push_back("All Levels/Level" + std::to_string(n));
  for (const std::string& path : loaded) EXPECT_TRUE(listed.count(path)) << path;
}

TEST_F(Templates, SameLevelNumberGivesTheSameLevelAndNumbersDiffer) {
  std::set<std::string> seen;
  for (int n : {1, 2, 17, 50, 99, 100}) {
    const std::string a = fingerprint(content::generateLevel(n));
    EXPECT_EQ(a, fingerprint(content::generateLevel(n))) << n;
    // A set drops duplicates, so six entries at the end mean that the six numbers gave six
    // different layouts.
    seen.insert(a);
  }
  EXPECT_EQ(seen.size(), 6u);
  // The engine's random source plays no part.
  engine->random().seed(12345);
  // The engine's source is seeded differently before each of the two generations. A generator that
  // drew from it would be likely to give two different layouts here.
  const std::string before = fingerprint(content::generateLevel(33));
  engine->random().seed(999);
  EXPECT_EQ(before, fingerprint(content::generateLevel(33)));
}

TEST_F(Templates, DifficultyRisesFromLevel1To100) {
  const auto easy = content::generateLevel(1), hard = content::generateLevel(100);
  // Starting from zero, a level without any gap counts as having a widest gap of 0.
  float easyGap = 0, hardGap = 0;
  for (auto& p : easy.pieces) easyGap = std::max(easyGap, p.gap);
  for (auto& p : hard.pieces) hardGap = std::max(hardGap, p.gap);
  EXPECT_GT(hard.pathLength(), 2 * easy.pathLength());
  EXPECT_GT(hardGap, easyGap);
  EXPECT_GT(hard.obstacles.size(), easy.obstacles.size());
  // Pieces per checkpoint, as floats because whole-number division would hide small differences:
  // 25 pieces with 10 checkpoints is 2.5, not 2.
  const float easyPerCheckpoint = static_cast<float>(easy.pieces.size()) / static_cast<float>(easy.checkpoints.size());
  const float hardPerCheckpoint = static_cast<float>(hard.pieces.size()) / static_cast<float>(hard.checkpoints.size());
  EXPECT_GT(hardPerCheckpoint, easyPerCheckpoint) << "checkpoints grow sparser";
}

// Nitro (a booster's push) runs until the front wheels leave the ground, so
// a booster anywhere but on a kicker would push the car at up to 180 km/h
// into whatever follows. Every level has its launch pad and its moving
// obstacles, and the deck never sinks to the rock islands' crash volumes.
TEST(LevelLayouts, BoostersAreLaunchPadsAndEveryLevelHasItsStunts) {
  // Shared by the numbered levels and the park. The trace names the layout, since a failure inside
  // the lambda would otherwise not tell which one it was.
  auto check = [](const content::LevelLayout& L) {
    SCOPED_TRACE(L.name);
    EXPECT_FALSE(L.boosters.empty());
    EXPECT_FALSE(L.obstacles.empty());
    // Numbered levels need two obstacles; for other layouts the one demanded above is enough.
    if (L.number > 0) {
      EXPECT_GE(L.obstacles.size(), 2u);
    }
    // The limit keeps 4 m between the lowest deck and the top of the crash volumes.
    EXPECT_GT(L.minDeckHeight(), 32.0f) << "the crash volumes on the rocks reach 28 m";
    // The pose is the pad's middle, so half its length along the heading reaches the end. Heading
    // 0 points along +z: a 10 m pad at z 100 ends at z 105, and heading 90 would move it along +x.
    // Pitch is left out, which is why the match below compares only x and z and allows 1 m.
    for (const content::Booster& b : L.boosters) {
      // The pad's far end is the lip of a jump: the end of a piece with a gap.
      const sky::Vec3 farEnd = b.pose.position + sky::Vec3(std::sin(glm::radians(b.pose.heading)), 0,
                                                           std::cos(glm::radians(b.pose.heading))) *
                                                     (b.length * 0.5f);
      bool onKicker = false;
      for (const content::Piece& p : L.pieces)
        if (p.kind == content::PieceKind::Jump && p.gap > 0 &&
            glm::distance(sky::Vec2(farEnd.x, farEnd.z), sky::Vec2(p.end.x, p.end.z)) < 1.0f)
          onKicker = true;
      EXPECT_TRUE(onKicker) << "booster at " << b.pose.position.x << ", " << b.pose.position.z;
      EXPECT_GT(b.pitch, 5.0f) << "lies on the kicker's slope";
    }
  };
  for (int n = 1; n <= content::kLevelCount; ++n) check(content::generateLevel(n));
  check(content::generateFreePark());
}

// The content rules the car's trigger events rely on, over every level, the
// park and the race; and every obstacle animator appears somewhere.
TEST_F(Templates, LevelsCarryTheTaggedPiecesTheGameNeeds) {
  // Filled across all the levels and compared only after the loop, because no single level has to
  // use every animator.
  std::set<std::string> animators;
  std::vector<std::string> paths;
  for (int n = 1; n <= content::kLevelCount; ++n) paths.push_back(content::levelTemplatePath(n));
  paths.push_back(content::kFreeParkPath);
  paths.push_back(content::kRaceTrackPath);
  int heaviest = 0;
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    Object* level = engine->instantiate(path);
    ASSERT_NE(level, nullptr);
    // The park is driven without an end, so it must have no finish line where every other path has
    // exactly one.
    const bool park = path == content::kFreeParkPath;
    const auto finishes = tagged(level, "finishlinetrig");
    EXPECT_EQ(finishes.size(), park ? 0u : 1u);
    for (Object* f : finishes) EXPECT_GE(f->childCount(), 1);
    const auto savepoints = tagged(level, "Savepoint");
    EXPECT_FALSE(savepoints.empty());
    for (Object* s : savepoints) {
      ASSERT_GE(s->childCount(), 1);
      // Child 0 marks where the car comes back; it has to be higher than the savepoint or the car
      // would reappear in the deck.
      EXPECT_GT(s->child(0)->transform().position().y, s->transform().position().y) << "respawn above the deck";
    }
    const auto coins = tagged(level, "Gold");
    EXPECT_FALSE(coins.empty());
    for (Object* c : coins) {
      // Coin and effect are siblings: the parent's first child is the effect and the coin comes
      // later. Putting the coin first would break that order.
      ASSERT_NE(c->parent(), nullptr);
      ASSERT_GE(c->parent()->childCount(), 2);
      EXPECT_NE(c->parent()->child(0), c);
      EXPECT_FALSE(c->parent()->child(0)->activeSelf()) << "the pick-up effect waits hidden";
    }
    EXPECT_EQ(tagged(level, "StartPointCarControl").size(), 1u);
    EXPECT_EQ(tagged(level, "WaterTriggerF").size(), 1u);
    EXPECT_FALSE(tagged(level, "Crash").empty());
    EXPECT_EQ(tagged(level, "cutscene").size(), 1u);
    // A tag that a level lacks passes here, as there is nothing to loop over. What this asks is
    // that each tagged object present has a collider on the same object, set as a trigger.
    for (const char* tag : {"StartPointCarControl", "Savepoint", "Gold", "SurfaceBoster", "lerpcamtrue",
                            "hammertrigger", "WaterTriggerF", "Crash", "finishlinetrig", "MultiPlayerAIFinish"})
      for (Object* t : tagged(level, tag)) {
        auto* c = t->getComponent<Collider>();
        ASSERT_NE(c, nullptr) << tag;
        EXPECT_TRUE(c->isTrigger) << tag;
      }
    auto* info = level->getComponent<content::TrackLevel>();
    ASSERT_NE(info, nullptr);
    EXPECT_GT(info->path.size(), 10u);
    EXPECT_TRUE(info->waypoints);
    if (path == content::kRaceTrackPath) {
      EXPECT_TRUE(info->opponentStart);
      EXPECT_EQ(tagged(level, "MultiPlayerAIFinish").size(), 1u);
      // The opponent's path has one point for each point of the player's.
      EXPECT_EQ(info->opponentPath.size(), info->path.size());
    }
    heaviest = std::max(heaviest, renderers(level));
    // Looks through the whole engine, not just this level's tree, which works because the previous
    // level was destroyed and ticked away.
    for (Object* o : engine->allObjects())
      for (auto& c : o->components())
        if (findRotatorRow(c->typeName()) || c->typeName() == "tyremovanimlvl13" || c->typeName() == "ScrollingTextures" ||
            c->typeName() == "ScrollingTexturesNew")
          animators.insert(c->typeName());
    engine->destroy(level);
    engine->tick(1.0f / 60);
  }
  EXPECT_LT(heaviest, 300) << "draw calls of the heaviest level";
  // The expected names come from the rotator table itself, so a row added there fails until some
  // level uses it.
  for (const RotatorRow* r : rotatorRows()) EXPECT_TRUE(animators.count(r->name)) << r->name;
  for (const char* other : {"tyremovanimlvl13", "ScrollingTextures", "ScrollingTexturesNew"})
    EXPECT_TRUE(animators.count(other)) << other;
}

TEST_F(Templates, FactoryColoursHaveTheCodesOfTheFactoryKeys) {
  EXPECT_EQ(content::colourCode({0, 0, 0, 1}), 532676608);
  EXPECT_EQ(content::colourCode({1, 1, 1, 1}), -778043392);
  // Negative zero equals zero but differs in its sign bit, so a code made from the raw bits has to
  // treat the two alike.
  EXPECT_EQ(content::colourCode({-0.0f, 0, 0, 1}), content::colourCode({0, 0, 0, 1}));
  // Entry n - 1 belongs to car n. Car 9's entry, 532676608, is the code that black gives above.
  const int keys[10] = {-740574275, -711403304, -360537436, -637188788, -586199216,
                        -324828259, -735952315, -755904041, 532676608,  -771316063};
  for (int n = 1; n <= content::kPlayerCarCount; ++n) {
    const auto& model = content::playerCar(n);
    EXPECT_EQ(content::colourCode(model.factoryColor), keys[n - 1]) << n;
    EXPECT_EQ(model.factoryColor.a, 1.0f);
    for (float ch : {model.factoryColor.r, model.factoryColor.g, model.factoryColor.b}) {
      EXPECT_GE(ch, 0.0f);
      EXPECT_LE(ch, 1.0f);
    }
    // The template paints the car with it, through the shared paint asset.
    Object* car = engine->instantiate(content::playerCarPath(n));
    const auto parts = content::findCarParts(*car);
    ASSERT_NE(parts.body, nullptr);
    // Compares pointers: the body must wear the shared paint asset itself, and a copy of the same
    // colour would fail.
    EXPECT_EQ(parts.body->sharedMaterial(), content::carMaterials(n).paint);
    EXPECT_EQ(content::colourCode(parts.body->sharedMaterial()->color), keys[n - 1]);
    engine->destroy(car);
  }
  engine->tick(1.0f / 60);
}

TEST_F(Templates, CarsCarryTheirControllerAndCustomizationParts) {
  std::set<int> prices;
  for (int n = 1; n <= content::kPlayerCarCount; ++n) {
    SCOPED_TRACE(n);
    Object* car = engine->instantiate(content::playerCarPath(n));
    EXPECT_EQ(car->tag(), "Player");
    auto* cc = car->getComponent<CarController>();
    ASSERT_NE(cc, nullptr);
    EXPECT_EQ(cc->wheels.size(), 4u);
    const auto parts = content::findCarParts(*car);
    EXPECT_TRUE(parts.complete());
    // Exactly item 0 of each part list is shown.
    for (const auto* list : {&parts.spoilers, &parts.exhausts, &parts.wheels[0], &parts.wheels[3]})
      for (std::size_t j = 0; j < list->size(); ++j) EXPECT_EQ((*list)[j]->activeSelf(), j == 0);
    const auto& m = content::carMaterials(n);
    EXPECT_EQ(m.camo.size(), 14u);
    EXPECT_EQ(m.vinyl.size(), 11u);
    EXPECT_NE(m.decal, nullptr);
    EXPECT_NE(m.namePlate, nullptr);
    prices.insert(content::playerCar(n).price);
    // Car 1 has no car before it to compare with. From car 2 on each price must be strictly
    // higher, so equal prices fail too.
    if (n > 1) {
      EXPECT_GT(content::playerCar(n).price, content::playerCar(n - 1).price);
    }
    engine->destroy(car);
  }
  EXPECT_EQ(content::windowTints().size(), 10u);
  EXPECT_EQ(content::decalTextures().size(), 12u);
  EXPECT_EQ(content::playerCar(1).price, 0);
  for (int n = 1; n <= content::kOpponentCarCount; ++n) {
    Object* car = engine->instantiate(content::opponentCarPath(n));
    auto* ai = car->getComponent<AIDriver>();
    ASSERT_NE(ai, nullptr) << n;
    // The driver component is already on the car but disabled, so the template alone doesn't set
    // an opponent driving.
    EXPECT_FALSE(ai->enabled()) << "off until the race starts";
    EXPECT_NE(car->find("NamePlate/Name"), nullptr);
    engine->destroy(car);
  }
  engine->tick(1.0f / 60);
}
