// A kept lookup must answer as getComponent does after every change that
// could make the kept answer stale.
#include <gtest/gtest.h>

#include <functional>

#include "platform/core/KeptComponent.h"
#include "support/TestEngine.h"

using namespace sky;
using testing_support::EngineTest;

namespace {

struct Part : Component {};
// Derives from Part, so a lookup for Part has to match by base type: this one is added first and
// is the expected answer until it is destroyed.
struct SpecialPart : Part {};

}  // namespace

class KeptComponentTest : public EngineTest {};

TEST_F(KeptComponentTest, AnswersAsALookupAfterEveryChange) {
  Object* a = engine->createObject("A");
  Object* b = engine->createObject("B");
  // The changes capture this pointer by reference, so a case can switch the object that the loop
  // asks about.
  Object* asked = a;
  KeptComponent<Part> kept;
  struct Case {
    const char* what;
    std::function<void()> change;
  };
  const Case cases[] = {
      {"no part yet", [] {}},
      {"a part added", [&] { a->addComponent<SpecialPart>(); }},
      {"a second part added after it", [&] { a->addComponent<Part>(); }},
      {"the first part destroyed", [&] { engine->destroy(a->getComponent<Part>()); }},
      {"and freed at the end of the frame", [&] { frames(1); }},
      {"another object asked", [&] { asked = b; }},
      {"a part on the other object", [&] { b->addComponent<Part>(); }},
      {"back to the first object", [&] { asked = a; }},
      {"the object destroyed and freed", [&] {
         // The new object may land at the freed one's address, so an answer kept by address alone
         // could be stale here.
         engine->destroy(a);
         frames(1);
         asked = engine->createObject("A again");
       }},
      {"nothing asked", [&] { asked = nullptr; }},
  };
  // The cases share one kept lookup and build on each other's state, so their order matters.
  for (const Case& c : cases) {
    c.change();
    EXPECT_EQ(kept.of(asked), asked ? asked->getComponent<Part>() : nullptr) << c.what;
    EXPECT_EQ(kept.of(asked), asked ? asked->getComponent<Part>() : nullptr) << c.what << ", asked again";
  }
}
