// The console against small scenes: parsing, references and object paths,
// bound calls, the saved-state commands and the reads of engine state.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <vector>

#include "app/console/Console.h"
#include "app/console/Refs.h"
#include "app/ui/UiTouchRouter.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/DragSurface.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "support/TestEngine.h"

using namespace sky;
using testing_support::EngineTest;

namespace {

// Carries a field of each kind the console can print or set, and operations with no argument, an
// int, a float and a string.
class Panelist : public Component {
 public:
  int count = 0;
  float speed = 1.5f;
  bool flag = false;
  std::string title = "hello";
  Vec3 spot{1, 2, 3};
  std::vector<Ref<Object>> panels;
  Ref<Text> label;
  // Left unset on purpose: it is the empty reference that prints as none and that commands must
  // refuse.
  Ref<Object> missing;
  std::vector<int> scores{5, 6};
  // Shared by all instances and by all tests in the process, so a test that changes it has to put
  // 7 back.
  static inline int total = 7;
  std::string lastName;

  void bump() { ++count; }
  void add(int n) { count += n; }
  void scale(float f) { speed *= f; }
  void rename(std::string s) { lastName = s; }
};

}  // namespace

// The console knows only the names bound here. lastName is left out, so tests read it straight
// from the object.
SKY_BIND(Panelist) {
  b.op("bump", &Panelist::bump);
  b.op("add", &Panelist::add);
  b.op("scale", &Panelist::scale);
  b.op("rename", &Panelist::rename);
  b.field("count", &Panelist::count);
  b.field("speed", &Panelist::speed);
  b.field("flag", &Panelist::flag);
  b.field("title", &Panelist::title);
  b.field("spot", &Panelist::spot);
  b.field("panels", &Panelist::panels);
  b.field("label", &Panelist::label);
  b.field("missing", &Panelist::missing);
  b.field("scores", &Panelist::scores);
  // Bound as a static, it is reached as Type::name only; the dot form is an error, as is :: on an
  // ordinary field.
  b.staticField("total", &Panelist::total);
}

class ConsoleTest : public EngineTest {
 protected:
  // The context is built on the two streams and the console on the context, so out, err, ctx and
  // con must stay declared in that order.
  ConsoleTest() : ctx{*engine, store, device, 60, out, err, false, false, {}}, con(ctx) {
    engine->registerScene("Test", [this](Engine& e) {
      Object* root = e.createObject("Root");
      p = root->addComponent<Panelist>();
      for (int i = 0; i < 2; ++i) {
        Object* panel = e.createObject("Panel" + std::to_string(i), root);
        Object* row = e.createObject("Row", panel);
        Object* cell = e.createObject("Cell", row);
        cell->addComponent<Text>()->text = "cell of " + std::to_string(i);
        auto* img = cell->addComponent<Image>();
        img->picture = "lock";
        img->color = {1, 0.5f, 0, 1};
        // Pressing a cell adds 10 to the one Panelist, so a test can see from the count that the
        // wired call ran with its argument.
        cell->addComponent<Button>()->addAction(p, "add", OpArg(10));
        p->panels.push_back(panel);
      }
      // Gives the tests an inactive panel whose children must still be reachable and readable.
      p->panels[1]->setActive(false);
      Object* l = e.createObject("Label", root);
      p->label = l->addComponent<Text>();
      p->label->text = "Level 3";
    });
    // Loaded at once rather than on a later frame, so p is set before any test body runs.
    engine->loadSceneNow("Test");
  }
  // Runs a script; returns stdout, and stderr in `errors`.
  std::string run(const std::string& script) {
    // Streams and error flag are cleared on each call, so the result covers this script alone.
    // Scene, preferences and clock carry over between calls.
    out.str("");
    err.str("");
    ctx.hadError = false;
    con.run(script);
    errors = err.str();
    return out.str();
  }

  std::ostringstream out, err;
  console::Context ctx;
  console::Console con;
  Panelist* p = nullptr;
  std::string errors;
};

TEST_F(ConsoleTest, ScriptSplitsOnLinesAndSemicolonsKeepingQuotes) {
  // Four commands come out: the semicolon inside quotes does not split, the comment and the blank
  // line add nothing, and the quoted empty string stays as a word of its own.
  auto cmds = console::parseScript("echo a; echo \"b; c\" # comment\n\n  call X.y \"\" ;echo \"x y\"");
  ASSERT_EQ(cmds.size(), 4u);
  EXPECT_EQ(cmds[1].first.words, (std::vector<std::string>{"echo", "b; c"}));
  EXPECT_EQ(cmds[2].first.words, (std::vector<std::string>{"call", "X.y", ""}));
  EXPECT_EQ(cmds[3].first.words, (std::vector<std::string>{"echo", "x y"}));
  // A line that cannot be parsed still gives an entry, with the error in its second part, so the
  // run can report it in its place.
  auto bad = console::parseScript("echo \"open");
  ASSERT_EQ(bad.size(), 1u);
  EXPECT_FALSE(bad[0].second.empty());
}

TEST_F(ConsoleTest, GetPrintsEachKindByTheRules) {
  const std::string got = run(
      "get Panelist.count; get Panelist.speed; get Panelist.flag; get Panelist.title; get Panelist.spot;"
      "get Panelist.panels; get Panelist.panels[0]; get Panelist.panels[1]; get Panelist.label;"
      "get Panelist.missing; get Panelist.scores[1]; get Panelist::total");
  // A list prints its length, an object its active state, a Text its string and an empty reference
  // none. Numbers drop needless zeros.
  EXPECT_EQ(got, "0\n1.5\nfalse\nhello\n1 2 3\n2\nactive\ninactive\nLevel 3\nnone\n6\n7\n");
  EXPECT_EQ(errors, "");
}

TEST_F(ConsoleTest, SetAndCallChangeTheLiveInstance) {
  run("set Panelist.count 41; call Panelist.bump; call Panelist.add 5; call Panelist.scale 2;"
      "set Panelist.title \"two words\"; call Panelist.rename \"\"; set Panelist::total -3; set Panelist.flag true;"
      "set Panelist.spot 4 5 6");
  EXPECT_EQ(errors, "");
  // Set to 41, then one bump and an add of 5. The order matters: a set that ran last would leave
  // 41.
  EXPECT_EQ(p->count, 47);
  EXPECT_FLOAT_EQ(p->speed, 3.0f);
  EXPECT_EQ(p->title, "two words");
  // The name was empty before as well; what shows that the quoted empty word counted as an
  // argument is that no error was reported.
  EXPECT_EQ(p->lastName, "");
  EXPECT_EQ(Panelist::total, -3);
  EXPECT_TRUE(p->flag);
  EXPECT_EQ(p->spot, Vec3(4, 5, 6));
  // Undoes the change to the static, which would otherwise outlive this fixture and break the test
  // that expects 7.
  Panelist::total = 7;
}

TEST_F(ConsoleTest, ReferencesWalkChildren) {
  // Each /0 steps to a child by index, here from the panel to its row and then its cell. The
  // second panel is inactive, but its text is still found.
  const std::string got = run(
      "name Panelist.panels[0]/0/0; text Panelist.panels[1]/0/0; image Panelist.panels[0]/0/0;"
      "interactable Panelist.panels[0]/0/0; active Panelist.panels[1]; active Panelist.panels[1] true;"
      "active Panelist.panels[1]; text Panelist.label");
  // The two-word form of active changes the state and prints nothing, so the three active commands
  // give only false and true.
  EXPECT_EQ(got, "Cell\ncell of 1\nlock 1 0.5 0 1\ntrue\nfalse\ntrue\nLevel 3\n");
  EXPECT_EQ(errors, "");
  run("click Panelist.panels[0]/0/0");
  EXPECT_EQ(p->count, 10) << "a click calls the wired operation with its argument";
}

TEST_F(ConsoleTest, BadCommandsReportAndTheRunGoesOn) {
  // Covers unknown names, wrong argument counts, unreadable values and numbers out of range.
  // Infinite, NaN and huge times matter most, since a wait that accepted them might never end.
  const char* bad[] = {
      "bogus",
      "get Nope.x",
      "get Panelist.nope",
      "get Panelist.panels[9]",
      "get Panelist.count[0]",
      "get Panelist.total",
      "get Panelist::count",
      "call Panelist.add",
      "call Panelist.add x",
      "call Panelist.bump 3",
      "call Panelist.nothing",
      "set Panelist.count abc",
      "set Panelist.panels 3",
      "active Panelist.missing",
      "active Panelist.panels[0]/7",
      "text Panelist.panels[0]",
      "frames -1",
      "wait forever",
      "wait inf",
      "wait nan",
      "wait -1",
      "wait 2e17",
      "wait 1e300",
      "wait 1000001",
      "timescale inf",
      "timescale -inf",
      "timescale nan",
      "timescale -1",
      "timescale 3.4e38",
      "timescale 100.5",
      "timescale fast",
      "pref diskfull maybe",
      "pref set K int 12x",
      "pref set K bool 1",
      "pref get",
      "load NoSuchScene",
      "echo \"unterminated",
      "mem now",
  };
  for (const char* cmd : bad) {
    // The echo on the next line shows that an error ends only its own command, not the script.
    run(std::string(cmd) + "\necho after");
    EXPECT_TRUE(ctx.hadError) << cmd;
    // rfind with position 0 tests for a prefix: the message must begin with error, not merely
    // contain it.
    EXPECT_EQ(errors.rfind("error: ", 0), 0u) << cmd << " -> " << errors;
    EXPECT_NE(out.str().find("after"), std::string::npos) << cmd;
  }
  // The malformed add, bump and set commands must be refused before they touch the field.
  EXPECT_EQ(p->count, 0);
  // None of the refused ones changed the clock.
  EXPECT_EQ(run("timescale; time"), "1\n0\n");
}

TEST_F(ConsoleTest, TimescaleAndWaitTakeTheirWholeRange) {
  // Tests the ends that must be accepted: 100, where 100.5 is refused, and 0 for both commands. At
  // scale 100 a wait of 0.05 moves game time by 5.
  EXPECT_EQ(run("timescale 100; timescale; wait 0.05; time; timescale 0; wait 0; timescale"), "100\n5\n0\n");
  EXPECT_EQ(errors, "");
}

TEST_F(ConsoleTest, PrefCommandsShowTypesAndSortedDump) {
  const std::string got = run(
      "pref get TotalCash; pref set TotalCash int 500; pref set name string \"Ann Lee\"; pref set f float 0.1;"
      "pref get TotalCash; pref get name; pref get f; pref dump");
  // An absent key prints missing and is no error. The dump goes by character code, so the capital
  // T of TotalCash comes before f and name.
  EXPECT_EQ(got,
            "missing\nint 500\nstring Ann Lee\nfloat 0.1\n"
            "TotalCash int 500\nf float 0.1\nname string Ann Lee\n");
  EXPECT_EQ(errors, "");
}

TEST_F(ConsoleTest, WaitCountsFrameTimeAndSceneCommands) {
  const std::string got = run("scene; wait 1; time; timescale 0.5; wait 1; time; timescale");
  // A wait is measured in unscaled time: the second one lasts a full second, but at scale 0.5 it
  // adds only 0.5 to the game clock.
  EXPECT_EQ(got, "Test\n1\n1.5\n0.5\n");
}

// `mem` reports this process's memory: resident size and heap in use, both
// in KB, the heap a part of the resident size.
TEST_F(ConsoleTest, MemReportsResidentSizeAndHeapInUse) {
  // 4 << 20 bytes are 4096 KB, the least the heap figure may then be. Filling with ones writes to
  // every page, so the memory is really in use.
  std::vector<char> held(4 << 20, 1);  // 4 MB the heap figure must include
  long rss = 0, heap = 0;
  ASSERT_EQ(std::sscanf(run("mem").c_str(), "rss_kb %ld heap_kb %ld", &rss, &heap), 2);
  EXPECT_GE(heap, 4096);
  // A loose bound, because heap memory that was allocated but not touched need not be resident.
  EXPECT_GT(rss, heap / 2);
  EXPECT_EQ(errors, "");
  // Reads the block after the command, so it has to exist while mem runs.
  EXPECT_EQ(held[4096], 1);
}

// A scene where names repeat and the first instance of a type is not the
// one a test means: a kept-alive Panelist comes first, two arms share a name.
class ObjectPaths : public ConsoleTest {
 protected:
  // The base fixture has already loaded its own scene and this one replaces it, so tests here go
  // by paths, arms and ball, and not by p.
  ObjectPaths() {
    engine->registerScene("World", [this](Engine& e) {
      Object* keeper = e.createObject("Keeper");
      keeper->addComponent<Panelist>()->count = 5;
      // The keeper is the first Panelist created, so a plain Panelist reference finds its count of
      // 5 and not one of the arms.
      e.keepAlive(keeper);
      Object* rig = e.createObject("Rig");
      for (int i = 0; i < 2; ++i) {
        arms[i] = e.createObject("Arm", rig);
        // The counts 3 and 4 tell the two arms apart when a path picks one of them.
        arms[i]->addComponent<Panelist>()->count = 3 + i;
        e.createObject("Tip", arms[i])->transform().setLocalPosition({0, 0, 1});
      }
      // Position, turn and scale together test the world transform of the tip: its local (0, 0, 1)
      // is doubled, turned by 90 degrees onto x and moved by 1, which gives (3, 0, 0).
      arms[0]->transform().setPosition({1, 0, 0});
      arms[0]->transform().setEulerAngles({0, 90, 0});
      arms[0]->transform().setLocalScale({2, 2, 2});
      arms[1]->getComponent<Panelist>()->panels.push_back(arms[0]);
      auto* cam = arms[1]->addComponent<Camera>();
      cam->fieldOfView = 45;
      // The higher depth makes this the camera that the plain camera command reports; the one on
      // Side then reads as not rendering.
      cam->depth = 1;
      arms[1]->transform().setPosition({0, 5, -10});
      e.createObject("Side", rig)->addComponent<Camera>();
      for (int i = 0; i < 2; ++i) {
        auto* r = e.createObject("Wall")->addComponent<MeshRenderer>();
        auto m = makeMaterial("brick", {1, 0.5f, 0.25f, 1}, ShaderKind::Unlit);
        // The second wall has no texture, to test that an empty name prints as none.
        m->mainTexture = i == 0 ? "bricks" : "";
        m->mainTextureOffset = {0.25f, 0.5f};
        m->mainTextureScale = {2, 1};
        r->setSharedMaterial(m);
      }
      Object* speaker = e.createObject("Speaker");
      auto* music = speaker->addComponent<AudioSource>();
      music->clip = "engine";
      music->volume = 0.5f;
      music->loop = true;
      music->play();
      speaker->addComponent<AudioSource>()->clip = "horn";  // not playing
      ball = e.createObject("Ball")->addComponent<Rigidbody>();
    });
    engine->loadSceneNow("World");
    // Set after the load, and no test runs a frame before reading it, so gravity cannot have
    // changed it.
    ball->setVelocity({1, 2, 3});
  }
  // The pause is global to the audio system. Clearing it here means that a test which paused the
  // sound cannot affect the next one.
  ~ObjectPaths() override { Audio::setPaused(false); }
  Object* arms[2]{};
  Rigidbody* ball = nullptr;
};

TEST_F(ObjectPaths, PathsNameTheInstanceThatTypeReferencesMiss) {
  const std::string got = run(
      "get Panelist.count; get /World/Rig/Arm:Panelist.count; get /World/Rig/Arm[1]:Panelist.count;"
      "get /KeepAlive/Keeper:Panelist.count; name /World/Rig/Arm[1]/Tip; active /World/Rig/Arm[1];"
      "get /World/Rig/Arm[1]:Panelist.panels[0]:Panelist.count; call /World/Rig/Arm[1]:Panelist.add 10;"
      "set /World/Rig/Arm[0]:Panelist.title there; get /World/Rig/Arm[1]:Panelist.count;"
      "get /World/Rig/Arm[0]:Panelist.title; active /World/Rig/Arm[1]/Tip false; active /World/Rig/Arm[1]/Tip");
  // Without an index, Arm means the first one. The seventh value goes through the second arm's
  // list back to the first arm, hence 3; after adding 10 the second arm reads 14.
  EXPECT_EQ(got, "5\n3\n4\n5\nTip\ntrue\n3\n14\nthere\nfalse\n");
  EXPECT_EQ(errors, "");
}

TEST_F(ObjectPaths, FindListsPathsThatResolveBackToTheirObjects) {
  // An index is written only where siblings share a name, so both arms get one and Side and Tip do
  // not. Kept-alive objects come first.
  EXPECT_EQ(run("find Panelist"), "/KeepAlive/Keeper\n/World/Rig/Arm[0]\n/World/Rig/Arm[1]\n");
  EXPECT_EQ(run("find Tip"), "/World/Rig/Arm[0]/Tip\n/World/Rig/Arm[1]/Tip\n");
  EXPECT_EQ(run("find Camera"), "/World/Rig/Arm[1]\n/World/Rig/Side\n");
  EXPECT_EQ(errors, "");
  // Each object's printed path must lead back to that same object, so paths copied from one
  // command's output work in another.
  for (Object* o : engine->allObjects()) {
    Object* back = nullptr;
    EXPECT_EQ(console::resolveObject(*engine, console::objectPath(*o), back), "") << console::objectPath(*o);
    EXPECT_EQ(back, o) << console::objectPath(*o);
  }
}

TEST_F(ObjectPaths, ReadsOfEngineState) {
  struct Case {
    const char* command;
    const char* expected;
  } cases[] = {
      {"transform /World/Rig/Arm[0]/Tip", "position 3.000 0.000 0.000\nrotation 0.000 90.000 0.000\nscale 2.000 2.000 2.000\n"},
      {"transform /World/Rig/Arm[0]/Tip local", "position 0.000 0.000 1.000\nrotation 0.000 0.000 0.000\nscale 1.000 1.000 1.000\n"},
      {"camera",
       "object /World/Rig/Arm[1]\nfieldOfView 45\northographic false\northographicSize 5\nposition 0.000 5.000 -10.000\n"
       "rendering true\n"},
      {"camera /World/Rig/Side",
       "object /World/Rig/Side\nfieldOfView 60\northographic false\northographicSize 5\nposition 0.000 0.000 0.000\n"
       "rendering false\n"},
      {"material /World/Wall",
       "name brick\nshader Unlit\ncolor 1 0.5 0.25 1\ntexture bricks\noffset 0.250 0.500\nscale 2.000 1.000\n"},
      {"material /World/Wall[1]",
       "name brick\nshader Unlit\ncolor 1 0.5 0.25 1\ntexture none\noffset 0.250 0.500\nscale 2.000 1.000\n"},
      {"rigidbody /World/Ball", "velocity 1.000 2.000 3.000\nangularVelocity 0.000 0.000 0.000\nkinematic false\n"},
      {"audio", "/World/Speaker engine 0.5 playing\nlistener 1 playing\n"},
  };
  // These commands only read, so the rows may run in any order.
  for (const Case& c : cases) {
    EXPECT_EQ(run(c.command), c.expected) << c.command;
    EXPECT_EQ(errors, "") << c.command;
  }
  Audio::setPaused(true);
  // Pausing changes the state shown for the source and for the listener, but a paused source stays
  // in the list. The second source was never played and is missing from it.
  EXPECT_EQ(run("audio"), "/World/Speaker engine 0.5 paused\nlistener 1 paused\n");
  run("set AudioSource.volume 0.25; call AudioSource.Stop");
  // The type reference reaches the first source, the one with the engine clip. Once stopped it
  // drops out, and only the listener line is left.
  EXPECT_EQ(run("audio"), "listener 1 paused\n");
}

TEST_F(ObjectPaths, BadPathsAndReadsSayWhatWasNotFound) {
  // Parts of a path are checked from left to right and the message names the first that fails.
  // Messages about a found object use its full path, so /World/Wall is reported as /World/Wall[0].
  struct Case {
    const char* command;
    const char* error;
  } cases[] = {
      {"name /Nowhere/Rig", "no scene 'Nowhere' for '/Nowhere/Rig' (paths start with /World/ or /KeepAlive/)"},
      {"name /World", "'/World' names a scene, not an object"},
      {"name /World/Rig/Leg", "/World/Rig has no child named 'Leg'"},
      {"name /World/Rig/Arm[2]", "/World/Rig has 2 children named 'Arm', no [2]"},
      {"name /World/Rig/Arm[x]", "bad index 'Arm[x]' in path '/World/Rig/Arm[x]'"},
      {"name /World//Rig", "empty name in path '/World//Rig'"},
      {"get /World/Rig:Panelist.count", "no Panelist on /World/Rig"},
      {"get /World/Rig/Arm:Panelist::total", "Panelist::total is a static and belongs to no object"},
      {"get /World/Rig/Arm:Nope.count", "no component type named 'Nope'"},
      {"get /World/Rig/Arm:Panelist.title:Text.text", "/World/Rig/Arm:Panelist.title is not a reference to an object"},
      {"call /World/Rig:Panelist.bump", "no Panelist on /World/Rig"},
      {"set /World/Rig 3", "/World/Rig cannot be set from the console"},
      {"camera /World/Wall", "/World/Wall[0] has no camera"},
      {"material /World/Rig", "/World/Rig has no mesh renderer"},
      {"rigidbody /World/Speaker", "/World/Speaker has no rigidbody"},
      {"transform /World/Rig sideways", "usage: transform REF [local]"},
      {"find Nobody", "no object named 'Nobody' in scene 'World' (and no component type of that name)"},
      {"find Text", "no live Text in scene 'World'"},
  };
  for (const Case& c : cases) {
    run(c.command);
    EXPECT_TRUE(ctx.hadError) << c.command;
    // The whole text is compared, so a second error line or a changed word fails too.
    EXPECT_EQ(errors, "error: " + std::string(c.error) + "\n") << c.command;
  }
}

// The controls on screen, listed by path and pressed back by it: a
// keep-alive overlay, two buttons of one name, one not interactable and
// one inactive.
class PressByPath : public ConsoleTest {
 protected:
  PressByPath() {
    engine->registerScene("Menu", [this](Engine& e) {
      Object* canvas = e.createObject("Canvas");
      target = canvas->addComponent<Panelist>();
      Object* overlay = e.createObject("Overlay");
      e.keepAlive(overlay);
      // Each button that can be pressed adds its own amount (1000, 1 or 10), so the count alone
      // tells which one was hit and that nothing else was.
      e.createObject("Close", overlay)->addComponent<Button>()->addAction(target, "add", OpArg(1000));
      for (int n : {1, 10}) {
        Object* ok = e.createObject("Ok", canvas);
        ok->addComponent<Button>()->addAction(target, "add", OpArg(n));
        // Lets a field reference name the same buttons as the paths: panels[1] is the second Ok.
        target->panels.push_back(ok);
      }
      Button* locked = e.createObject("Locked", canvas)->addComponent<Button>();
      locked->addAction(target, "add", OpArg(100));
      // Locked is active but refuses presses, while Hidden is ready for presses but inactive. Both
      // must be left out of the list and refused when pressed.
      locked->interactable = false;
      Object* hidden = e.createObject("Hidden", canvas);
      hidden->addComponent<Button>()->addAction(target, "add", OpArg(100));
      hidden->setActive(false);
    });
    engine->loadSceneNow("Menu");
  }
  Panelist* target = nullptr;
};

TEST_F(PressByPath, EveryListedPathPressesItsOwnButtonAndNothingElseIsPressed) {
  EXPECT_EQ(run("buttons"), "/KeepAlive/Overlay/Close\n/Menu/Canvas/Ok[0]\n/Menu/Canvas/Ok[1]\n");
  struct Case {
    const char* ref;
    int count;
    const char* error;
  } cases[] = {
      {"/KeepAlive/Overlay/Close", 1000, ""},
      {"/Menu/Canvas/Ok[0]", 1, ""},
      {"/Menu/Canvas/Ok[1]", 10, ""},
      {"/Menu/Canvas/Ok", 1, ""},
      {"Panelist.panels[1]", 10, ""},  // any REF that names an object, as `click` takes
      {"/Menu/Canvas/Locked", 0, "Locked is not clickable now (inactive or not interactable)"},
      {"/Menu/Canvas/Hidden", 0, "Hidden is not clickable now (inactive or not interactable)"},
      {"/Menu/Canvas", 0, "Canvas has no button"},
      {"/Menu/Canvas/Ok[2]", 0, "/Menu/Canvas has 2 children named 'Ok', no [2]"},
      {"Canvas/Ok", 0, "'Canvas/Ok' is not Type.field or Type::static"},
  };
  for (const Case& c : cases) {
    // The count starts from 0 for each row, so a press that failed must leave it at 0.
    target->count = 0;
    run("press " + std::string(c.ref));
    // An empty expected text means that no error output at all is allowed.
    EXPECT_EQ(errors, *c.error ? "error: " + std::string(c.error) + "\n" : "") << c.ref;
    EXPECT_EQ(target->count, c.count) << c.ref;
  }
  run("press");
  EXPECT_EQ(errors, "error: usage: press REF\n");
}

// Touches fed by the console reach the widgets without a window, as a
// finger on the window does: the left half of the screen is a drag
// surface, the top right a button, the bottom right a button under a
// blocking image. Screen pixels have their origin at the bottom left.
class HeadlessTouches : public ConsoleTest {
 protected:
  HeadlessTouches() {
    // The router turns the console's touches into widget events; it is installed before the scene,
    // so it is in place for the first frame with a touch.
    ui::UiTouchRouter::install(*engine);
    engine->registerScene("Touch", [this](Engine& e) {
      Object* canvas = e.createObject("Canvas");
      target = canvas->addComponent<Panelist>();
      area(canvas, "Canvas", {0, 0}, {1, 1});
      pad = area(canvas, "Pad", {0, 0}, {0.5f, 1})->addComponent<DragSurface>();
      // Every source adds a different amount: 1 for each drag event, 100 for the end of a drag, 10
      // for Go and 1000 for the covered button. Sums can thus be read back, such as 103 for three
      // drags and an end.
      pad->onDrag.push_back({Ref<Component>(target), "bump", {}});
      pad->onEndDrag.push_back({Ref<Component>(target), "add", OpArg(100)});
      area(canvas, "Go", {0.5f, 0.5f}, {1, 1})->addComponent<Button>()->addAction(target, "add", OpArg(10));
      area(canvas, "Hidden", {0.5f, 0}, {1, 0.5f})->addComponent<Button>()->addAction(target, "add", OpArg(1000));
      // Created after the button in the same area, so it lies on top and takes the touch.
      area(canvas, "Cover", {0.5f, 0}, {1, 0.5f})->addComponent<Image>();
    });
    engine->loadSceneNow("Touch");
  }
  Object* area(Object* parent, const char* name, Vec2 lo, Vec2 hi) {
    // When the name is the parent's own, the rect goes on the parent itself; that is how the
    // canvas gets one without an extra child.
    Object* o = parent->name() == name ? parent : engine->createObject(name, parent);
    auto* r = o->addComponent<UiRect>();
    r->anchorMin = lo;
    r->anchorMax = hi;
    // With no extra size the rect is exactly the span between its anchors, which are fractions of
    // the parent.
    r->sizeDelta = {0, 0};
    return o;
  }
  Panelist* target = nullptr;
  DragSurface* pad = nullptr;
};

TEST_F(HeadlessTouches, ATapPressesTheButtonUnderItAndOnlyThatOne) {
  // Small movement between down and up still counts as a tap, and so do a press and release within
  // one frame. In the last row 100 is the end of the first finger's hold on the pad; a press by
  // the second would have added 10.
  struct Case {
    const char* script;
    int count;
  } cases[] = {
      {"input touch 0 1400 800 down; frames 1; input touch 0 1420 790 up; frames 1", 10},
      {"input mouse 1400 800 down; frames 1; input mouse 1400 800 up; frames 1", 10},
      {"input touch 0 1400 800 down; input touch 0 1400 800 up; frames 1", 10},
      // Released off the button, or on a button under a blocking image.
      {"input touch 0 1400 800 down; frames 1; input touch 0 1400 200 up; frames 1", 0},
      {"input touch 0 1400 200 down; frames 1; input touch 0 1400 200 up; frames 1", 0},
      // A second finger is no pointer: only the first one presses.
      {"input touch 0 200 500 down; frames 1; input touch 1 1400 800 down; frames 1; input touch 1 1400 800 up;"
       "frames 1; input touch 0 200 500 up; frames 1",
       100},
  };
  for (const Case& c : cases) {
    // The scene is shared by the rows, so each script has to lift every finger it puts down or the
    // next row would start with a held touch.
    target->count = 0;
    run(c.script);
    EXPECT_EQ(errors, "") << c.script;
    EXPECT_EQ(target->count, c.count) << c.script;
  }
}

TEST_F(HeadlessTouches, AFingerDragsTheSurfaceItCameDownOn) {
  run("input touch 0 200 500 down; frames 1");
  EXPECT_TRUE(pad->dragging);
  run("input touch 0 300 500 move; frames 1; input touch 0 400 540 move; frames 1");
  EXPECT_EQ(target->count, 2) << "one drag event a frame";
  // The total is measured from where the finger came down: from (200, 500) to (400, 540).
  EXPECT_EQ(pad->totalDelta, Vec2(200, 40));
  run("input touch 0 1400 540 move; frames 1; input touch 0 1400 540 up; frames 1");
  EXPECT_FALSE(pad->dragging);
  // Two drags so far, a third for the move to x = 1400 and 100 for the end. The finger is lifted
  // over Go, but that button adds nothing because the press did not start there.
  EXPECT_EQ(target->count, 103) << "the drag follows the finger off the surface, then ends";
  // Events fed between two frames arrive together: the press where the
  // finger came down, then one move to where it is.
  target->count = 0;
  run("input touch 0 100 100 down; input touch 0 150 100 move; input touch 0 250 100 move; frames 1");
  // From x = 100 to 250. The two moves merge into one event, yet no distance is lost, and the
  // total of the earlier drag is not carried over.
  EXPECT_EQ(pad->totalDelta, Vec2(150, 0));
  EXPECT_EQ(target->count, 1);
  EXPECT_EQ(errors, "");
}
