// State of the render and UI components the desktop backend draws and feeds:
// text input limits, the colour picker, drag surfaces, particle looks, line
// points and animation curves. None of this needs a window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/AnimationCurve.h"
#include "platform/core/Registrar.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpeedBlur.h"
#include "platform/ui/ColorPicker.h"
#include "platform/ui/DragSurface.h"
#include "platform/ui/TextInput.h"
#include "support/TestEngine.h"

namespace {

using namespace sky;

// Receives what widgets report through bound operations.
class WidgetSink : public Component {
 public:
  std::vector<std::string> names;
  int drags = 0, ends = 0;
  void SaveName(std::string s) { names.push_back(std::move(s)); }
  void OnDrag() { ++drags; }
  void OnEndDrag() { ++ends; }
};

// Makes the methods reachable by name: the bindings in the tests below give the operation as a
// string, which has to match one registered here.
SKY_BIND(WidgetSink) {
  b.op("SaveName", &WidgetSink::SaveName);
  b.op("OnDrag", &WidgetSink::OnDrag);
  b.op("OnEndDrag", &WidgetSink::OnEndDrag);
}

class WidgetStateTest : public testing_support::EngineTest {
 protected:
  // Builds a new object carrying one T and returns that component. When sink is given, a
  // WidgetSink is added to the same object and handed back through the pointer, so a test can bind
  // the widget's events to it.
  template <class T>
  T* make(WidgetSink** sink = nullptr) {
    T* out = nullptr;
    engine->build([&] {
      Object* o = engine->createObject("Widget");
      out = o->addComponent<T>();
      if (sink) *sink = o->addComponent<WidgetSink>();
    });
    return out;
  }
};

TEST_F(WidgetStateTest, TextInputLimitCountsCharactersNotBytes) {
  struct Case {
    int limit;
    std::string typed;
    std::string kept;
  };
  // A limit of 0 means no limit. The car literal is split in two because b is a hex digit and
  // would otherwise be read as part of the \x97 escape.
  const std::vector<Case> cases = {
      {5, "Hello world", "Hello"},
      {3, "éàü!", "éàü"},                          // two bytes each
      {2, "日本語", "日本"},                        // three bytes each
      {2, "a\xF0\x9F\x9A\x97" "b", "a\xF0\x9F\x9A\x97"},  // a car emoji is one character
      {0, "no limit at all", "no limit at all"},
      {25, std::string(30, 'x'), std::string(25, 'x')},
  };
  for (const Case& c : cases) {
    auto* in = make<TextInput>();
    in->characterLimit = c.limit;
    in->insert(c.typed);
    EXPECT_EQ(in->text, c.kept) << c.typed;
    EXPECT_EQ(TextInput::characterCount(in->text), TextInput::characterCount(c.kept));
  }
  // A sequence cut off at the end of the input is dropped, not half kept.
  EXPECT_EQ(TextInput::truncate("ab\xC3", 10), "ab");
}

TEST_F(WidgetStateTest, TextInputReportsEachChangeAndBackspaceRemovesAWholeCharacter) {
  WidgetSink* sink = nullptr;
  auto* in = make<TextInput>(&sink);
  in->characterLimit = 4;
  in->addValueChanged(sink, "SaveName");
  in->insert("Zoë");
  in->insert("!");
  in->insert("?");  // past the limit: refused, nothing to report
  in->backspace();
  // The first backspace took the exclamation mark; this one takes both bytes of ë, leaving Zo.
  // Five calls therefore give four reports, as the refused question mark adds none.
  in->backspace();
  EXPECT_EQ(in->text, "Zo");
  EXPECT_EQ(sink->names, (std::vector<std::string>{"Zoë", "Zoë!", "Zoë", "Zo"}));
  in->interactable = false;
  in->insert("x");
  EXPECT_EQ(in->text, "Zo");
}

TEST_F(WidgetStateTest, ColorPickerRoundTripsColoursAndReportsOnlyPlayerChanges) {
  // Grey and black are included because they have no hue of their own, and the alphas differ to
  // show that alpha survives too. The comparison allows a small rounding error.
  const std::vector<Color> colours = {{1, 0, 0, 1}, {0, 1, 0, 0.5f}, {0.2f, 0.4f, 0.8f, 1}, {0.5f, 0.5f, 0.5f, 0.25f},
                                      {0, 0, 0, 1}};
  for (const Color& c : colours) {
    auto* p = make<ColorPicker>();
    p->setColor(c);
    const Color back = p->color();
    EXPECT_NEAR(back.r, c.r, 1e-5f);
    EXPECT_NEAR(back.g, c.g, 1e-5f);
    EXPECT_NEAR(back.b, c.b, 1e-5f);
    EXPECT_NEAR(back.a, c.a, 1e-5f);
  }
  WidgetSink* owner = nullptr;
  auto* p = make<ColorPicker>(&owner);
  std::vector<Color> heard;
  p->addListener(owner, [&](Color c) { heard.push_back(c); });
  p->setColor({0, 0, 1, 1});
  EXPECT_TRUE(heard.empty()) << "a colour set from code is not echoed";
  // Hue 0 at full saturation and value is pure red, and the alpha of 1 stays from the setColor
  // call above.
  p->setHsv(0, 2, 1);  // saturation clamps to 1
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard.back(), (Color{1, 0, 0, 1}));
  // Clamps to 0 and is the second report, which is why the count checked at the end is 2.
  p->setAlpha(-3);
  EXPECT_EQ(heard.back().a, 0.0f);
  // Only the sink component is destroyed, so the picker can still be changed afterwards. The frame
  // that follows lets the destruction take effect before the next change is made.
  engine->destroy(owner);
  frames(1);
  p->setHsv(0.5f, 1, 1);
  EXPECT_EQ(heard.size(), 2u) << "a listener goes with its owner";
}

TEST_F(WidgetStateTest, DragSurfaceReportsMovementAndEnd) {
  WidgetSink* sink = nullptr;
  auto* d = make<DragSurface>(&sink);
  d->onDrag.push_back({sink, "OnDrag", {}});
  d->onEndDrag.push_back({sink, "OnEndDrag", {}});
  d->drag({5, 5});  // no drag began: ignored
  EXPECT_EQ(sink->drags, 0);
  d->beginDrag({100, 100});
  d->drag({110, 95});
  d->drag({130, 95});
  // delta is the step since the previous drag call, 110 to 130 in x and none in y; totalDelta runs
  // from where the drag began, (100, 100) to (130, 95).
  EXPECT_EQ(d->delta, Vec2(20, 0));
  EXPECT_EQ(d->totalDelta, Vec2(30, -5));
  d->endDrag();
  // A second end without a new beginDrag reports nothing, so ends stays at 1.
  d->endDrag();
  EXPECT_FALSE(d->dragging);
  EXPECT_EQ(sink->drags, 2);
  EXPECT_EQ(sink->ends, 1);
}

TEST_F(WidgetStateTest, ParticleLooksComeFromOneTable) {
  auto* ps = make<ParticleSystem>();
  // Walks the table's own list of names, so a look added there is checked without touching this
  // test.
  for (const std::string& name : ParticleSystem::presetNames()) {
    ASSERT_TRUE(ps->applyPreset(name));
    EXPECT_EQ(ps->preset, name);
    EXPECT_GT(ps->lifetime, 0.0f) << name;
    EXPECT_TRUE(ps->rate > 0 || ps->burst > 0) << name << " emits something";
  }
  // The capture has to be in place before the unknown name is tried, or its message would be
  // missed. The refused name leaves the flame look set.
  testing_support::LogCapture log;
  ps->applyPreset("flame");
  EXPECT_FALSE(ps->applyPreset("confetti"));
  EXPECT_EQ(ps->preset, "flame");
  EXPECT_TRUE(log.contains("no particle look named 'confetti'"));
}

TEST_F(WidgetStateTest, AFiniteEmissionEndsByItselfAndPlayRestartsIt) {
  auto* ps = make<ParticleSystem>();
  ps->applyPreset("splash");  // 0.1 s of emission, particles live 1.1 s
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_EQ(ps->playCount(), 1);
  // Emission is over by now, but a particle born at 0.1 s lives until 1.2 s, so the system still
  // counts as playing at 1.0 s and has stopped by 1.3 s.
  runFor(1.0);
  EXPECT_TRUE(ps->isPlaying());
  runFor(0.3);
  EXPECT_FALSE(ps->isPlaying());
  ps->play();
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_EQ(ps->playCount(), 2);
}

TEST_F(WidgetStateTest, LinePointsInTheObjectsSpaceFollowIt) {
  auto* line = make<LineRenderer>();
  line->positions = {{0, 0, 0}, {0, -5, 0}};
  line->transform().setPosition({1, 10, 2});
  // World space is the default: the points come back unchanged although the object has moved. With
  // it off, the object's position is added, so (0, -5, 0) becomes (1, 5, 2).
  EXPECT_EQ(line->worldPositions(), line->positions);
  line->useWorldSpace = false;
  EXPECT_EQ(line->worldPositions(), (std::vector<Vec3>{{1, 10, 2}, {1, 5, 2}}));
}

TEST(AnimationCurve, EvaluatesBetweenAndBeyondItsKeys) {
  const AnimationCurve c({{1, 10}, {0, 0}, {2, 0}});  // keys sorted on the way in
  struct Case {
    float t, v;
  };
  // Between keys the value is linear: 0.25 lies a quarter of the way from 0 to 10, giving 2.5, and
  // 1.5 lies halfway back down, giving 5. Times before the first key or after the last take that
  // key's value.
  for (const Case& k : {Case{-1, 0}, Case{0, 0}, Case{0.25f, 2.5f}, Case{1, 10}, Case{1.5f, 5}, Case{3, 0}})
    EXPECT_FLOAT_EQ(c.evaluate(k.t), k.v) << k.t;
  // A curve without keys evaluates to 0.
  EXPECT_EQ(AnimationCurve().evaluate(0.5f), 0.0f);
}

// The renderer's blur: the strongest one that is on, followed as blurs are
// switched, hidden and destroyed.
TEST(SpeedBlur, TheStrongestBlurThatIsOnWins) {
  Engine engine;
  EXPECT_EQ(SpeedBlur::activeStrength(engine), 0) << "none yet";
  Object* nitro = engine.createObject("Nitro");
  auto* strong = nitro->addComponent<SpeedBlur>();
  strong->strength = 0.8f;
  strong->center = {0.3f, 0.6f};
  Object* wind = engine.createObject("Wind");
  auto* weak = wind->addComponent<SpeedBlur>();
  weak->strength = 0.4f;
  Vec2 centre{0, 0};
  // The optional second argument receives the centre of the blur that won.
  EXPECT_FLOAT_EQ(SpeedBlur::activeStrength(engine, &centre), 0.8f);
  EXPECT_FLOAT_EQ(centre.x, 0.3f);
  strong->strength = 3;
  EXPECT_FLOAT_EQ(SpeedBlur::activeStrength(engine), 1) << "at most 1";
  nitro->setActive(false);
  EXPECT_FLOAT_EQ(SpeedBlur::activeStrength(engine), 0.4f) << "a hidden blur is off";
  nitro->setActive(true);
  strong->setEnabled(false);
  EXPECT_FLOAT_EQ(SpeedBlur::activeStrength(engine), 0.4f) << "a switched-off blur is off";
  // Switched on again first, so that the fall back to 0.4 below can only come from the
  // destruction, which the tick carries out.
  strong->setEnabled(true);
  engine.destroy(nitro);
  engine.tick(1.0f / 60);
  EXPECT_FLOAT_EQ(SpeedBlur::activeStrength(engine), 0.4f) << "the destroyed blur is gone";
}

}  // namespace
