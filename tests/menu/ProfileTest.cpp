// The player profile and the race's matchmaking on the real "MainMenu"
// scene. The garage's name plates are stood in for by a component bound
// under another name that holds a list `Names`, as the garage's does; the
// plates are looked up on it for the test's duration.
#include <set>

#include "MenuRig.h"
#include "Scripts/GarageNamePlates.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/TextInput.h"

using namespace sky;
using namespace menu_test;

namespace {

// A garage with two name plates: a UI label and a 3D text.
class PlateHolder : public Component {
 public:
  // Entries may be null, and code that fills the plates has to skip those.
  std::vector<Ref<Object>> Names;
};

}  // namespace

// Binding makes the list reachable through the string "Names", which is how the plate lookup finds
// it without knowing this type.
SKY_BIND(PlateHolder) { b.field("Names", &PlateHolder::Names); }

class Profile : public MenuRig {
 protected:
  // Held as a member so that plate lookups go to PlateHolder for the whole of each test, including
  // those the menu and profile make themselves.
  garagePlates::GarageTypeOverride garage_{"PlateHolder"};

  PlateHolder* addPlates() {
    Object* garage = engine->createObject("Garage");
    auto* holder = garage->addComponent<PlateHolder>();
    Object* label = engine->createObject("PlateLabel", garage);
    label->addComponent<Text>()->text = "old";
    Object* mesh = engine->createObject("PlateMesh", garage);
    mesh->addComponent<TextMesh>()->text = "old";
    // The null third entry is deliberate: writing a name must pass over it and still count two
    // plates.
    holder->Names = {label, mesh, nullptr};
    return holder;
  }
  // Reads the first two entries only, each through its own text component, since the third is
  // null.
  std::vector<std::string> plates(PlateHolder& h) {
    return {h.Names[0]->getComponent<Text>()->text, h.Names[1]->getComponent<TextMesh>()->text};
  }
};

TEST_F(Profile, ConfirmKeepsTheSavedNameAndStoresPlayerOnlyForAnEmptyOne) {
  struct Case {
    const char* what;
    std::string earlierName;  // stored in an earlier visit
    // An empty list means the entry was never touched, while a list holding "" means it was
    // cleared. With "Zed" stored earlier, the first keeps "Zed" and the second ends as "Player".
    std::vector<std::string> saves;  // SaveName calls of this visit
    std::string stored;
  };
  const Case cases[] = {
      {"confirmed at once", "", {}, "Player"},
      {"a name typed", "", {"A", "Ac", "Ace"}, "Ace"},
      {"typed, then cleared", "", {"Ace", ""}, "Player"},
      {"a name from an earlier visit, nothing typed", "Zed", {}, "Zed"},
      {"a name from an earlier visit, cleared", "Zed", {""}, "Player"},
      {"a name from an earlier visit, retyped", "Zed", {"Rex"}, "Rex"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    resetGameStatics();
    // Stored before the menu opens, so the profile meets it as a name left by an earlier visit.
    if (!c.earlierName.empty()) store.setString(keys::Name, c.earlierName);
    openMenu();
    menu().edit_profile();
    for (const auto& s : c.saves) profile().SaveName(s);
    profile().Ok();
    EXPECT_EQ(store.getString(keys::Name), c.stored);
    EXPECT_FALSE(shown(menu().ProfilePanel));
    EXPECT_TRUE(shown(menu().menu));
    EXPECT_EQ(store.getInt(keys::Avatar), 0);
    // Looks for the entry itself instead of reading a number, so a flag stored as 0 would fail
    // here too.
    EXPECT_EQ(store.find(keys::Flag), nullptr) << "the flag stays missing";
  }
}

TEST_F(Profile, TypedNameReachesTheMenuAndEveryPlate) {
  openMenu();
  PlateHolder* garage = addPlates();
  // Typing in the entry reports every change; the end of the edit the plate.
  TextInput& field = *profile().field;
  EXPECT_EQ(field.characterLimit, 25);
  // Goes through the text field instead of calling SaveName, so this also covers the wiring from
  // the field to the store, the label and the plates. All of them must follow before Ok is
  // pressed.
  field.insert("Ace");
  EXPECT_EQ(store.getString(keys::Name), "Ace");
  EXPECT_EQ(profile().Name->text, "Ace");
  EXPECT_TRUE(profile().nameSet);
  EXPECT_EQ(plates(*garage), (std::vector<std::string>{"Ace", "Ace"}));
  profile().Ok();
  frames(1);
  EXPECT_EQ(menu().NamePlayer->text, "Ace");
  EXPECT_EQ(store.getString(keys::Name), "Ace");
  field.setText("");
  field.endEdit();
  EXPECT_EQ(store.getString(keys::Name), "Player") << "an empty plate name stores Player";
  EXPECT_EQ(plates(*garage), (std::vector<std::string>{"Player", "Player"}));
  // Called directly, this updates the menu's label, the profile's label and the plates at once,
  // with no frame in between.
  profile().SetNameOnPlate("Rex");
  EXPECT_EQ(menu().NamePlayer->text, "Rex");
  EXPECT_EQ(profile().Name->text, "Rex");
  EXPECT_EQ(plates(*garage), (std::vector<std::string>{"Rex", "Rex"}));
  // The menu's own refresh of the plates, and a confirm without a name.
  store.setString(keys::Name, "Mo");
  // The name was written straight to the store, so the plates can only show "Mo" if this call
  // reads it from there.
  menu().Set_avatar();
  EXPECT_EQ(plates(*garage), (std::vector<std::string>{"Mo", "Mo"}));
  // Here the empty name comes through SaveName and Ok, not the end of an edit, and the plates must
  // still fall back to "Player".
  profile().SaveName("");
  profile().Ok();
  EXPECT_EQ(plates(*garage), (std::vector<std::string>{"Player", "Player"}));
}

TEST_F(Profile, GaragePlatesAreFoundByTheGaragesBoundNames) {
  openMenu();
  PlateHolder* garage = addPlates();
  // The result is the number of plates written: two out of three entries.
  EXPECT_EQ(garagePlates::showNameOn(*garage, "Names", "Ace"), 2) << "the empty entry is skipped";
  EXPECT_EQ(plates(*garage), (std::vector<std::string>{"Ace", "Ace"}));
  // A field name that was never bound gives a count of 0 and no failure.
  EXPECT_EQ(garagePlates::showNameOn(*garage, "NoSuchField", "Bo"), 0);
  {
    // Overrides nest: within this block the lookup goes to the real garage type, and when the
    // block ends the fixture's PlateHolder applies again, as the count of 2 below shows.
    garagePlates::GarageTypeOverride real("store_final");
    EXPECT_EQ(garagePlates::showName(*engine, "Bo"), 90) << "the plate texts of the garage's ten cars";
  }
  EXPECT_EQ(garagePlates::showName(*engine, "Bo"), 2);
}

TEST_F(Profile, NamesAreCutAtTwentyFiveCharactersNeverInsideOne) {
  openMenu();
  const std::string ascii(30, 'a');
  std::string accented;
  // Thirty of these take 60 bytes. Cutting at 25 characters keeps 50 bytes, whereas cutting at 25
  // bytes would split the thirteenth character in half.
  for (int i = 0; i < 30; ++i) accented += "\xC3\xA9";  // é, two bytes each
  for (const std::string& name : {ascii, accented}) {
    // Emptied first because inserting adds to what the field holds, and the previous name already
    // fills the limit.
    profile().field->setText("");
    profile().field->insert(name);
    EXPECT_EQ(TextInput::characterCount(store.getString(keys::Name)), 25u);
    EXPECT_EQ(store.getString(keys::Name), std::string(TextInput::truncate(name, 25)));
    // Passed straight to the operations, the name is cut the same way.
    profile().SaveName(name);
    EXPECT_EQ(TextInput::characterCount(store.getString(keys::Name)), 25u);
    profile().SetNameOnPlate(name);
    EXPECT_EQ(store.getString(keys::Name).size(), std::string(TextInput::truncate(name, 25)).size());
  }
}

TEST_F(Profile, AvatarAndFlagChoicesLightOneAndStoreAtOnce) {
  openMenu();
  ProfileScript& p = profile();
  ASSERT_GE(p.Avatars.size(), 8u);
  // Matchmaking uses a single number to index the avatars, flags and rival names, so the other two
  // lists must be at least as long as the avatars.
  ASSERT_GE(p.Flags.size(), p.Avatars.size());
  ASSERT_GE(p.namesAIRandom.size(), p.Avatars.size());
  // Ok is not called before the checks: a choice is stored as soon as it is made.
  p.AvatarSelect(3);
  p.FlagSelect(6);
  EXPECT_EQ(store.getInt(keys::Avatar), 3);
  EXPECT_EQ(store.getInt(keys::Flag), 6);
  EXPECT_EQ(p.ProfileAvatar->picture, p.Avatars[3]);
  EXPECT_EQ(p.ProfileFlag->picture, p.Flags[6]);
  for (std::size_t i = 0; i < p.AvatarLight.size(); ++i) {
    // Each avatar has a lit and an unlit object, and exactly one of the two is active. Flags are
    // checked for the lit one only.
    EXPECT_EQ(p.AvatarLight[i]->object().activeSelf(), i == 3);
    EXPECT_EQ(p.AvatarUnSelect[i]->object().activeSelf(), i != 3);
  }
  for (std::size_t i = 0; i < p.FlagLight.size(); ++i) EXPECT_EQ(p.FlagLight[i]->object().activeSelf(), i == 6);
  // A choice outside the lists: reported, nothing stored.
  testing_support::LogCapture logs;
  // One index lies past the end and one below zero, so both ends of the range are covered. The
  // earlier choices, 3 and 6, must survive.
  p.AvatarSelect(40);
  p.FlagSelect(-1);
  EXPECT_EQ(store.getInt(keys::Avatar), 3);
  EXPECT_EQ(store.getInt(keys::Flag), 6);
  EXPECT_TRUE(logs.contains("no avatar 40"));
  // Earlier name, avatar 3, confirm without typing: the name stays, with avatar 3.
  store.setString(keys::Name, "Zed");
  p.Ok();
  EXPECT_EQ(store.getString(keys::Name), "Zed");
  EXPECT_EQ(store.getInt(keys::Avatar), 3);
}

// Steps through the wait on engine time, checking just before and just after each change. The
// rival appears between 2.4 and 2.6 seconds, and the loading panel between 5.5 and 5.7, about
// three seconds later.
TEST_F(Profile, MatchmakingDrawsOneRivalAndLoadsTheRace3sLater) {
  std::set<int> drawn;
  for (int seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    resetGameStatics();
    // Seeded before the menu opens, so whatever the scene draws while starting also follows from
    // the seed.
    engine->random().seed(static_cast<std::uint64_t>(seed));
    openMenu();
    ProfileScript& p = profile();
    p.Avatars.resize(8);  // eight avatars: the rival is one of 0..7
    MenuManager& m = menu();
    // Switches the panels by hand to the state in which a multiplayer level is picked, instead of
    // clicking through the menu.
    m.mode_selection_panel->setActive(false);
    m.multiplayer_level_selection->setActive(true);
    m.select_level_MultiPlayer(0);
    ASSERT_TRUE(shown(m.loadingMultiPlayer));
    runFor(2.4);
    EXPECT_FALSE(shown(p.randomAINameAvatar)) << "still searching";
    EXPECT_TRUE(shown(p.scrollViewDis));
    runFor(0.2);
    ASSERT_TRUE(shown(p.randomAINameAvatar));
    EXPECT_FALSE(shown(p.scrollViewDis));
    // This static carries the rival's index. The same number must select the picture, flag and
    // name shown, and it has to outlive the scene change to reach the race.
    const int a = ProfileScript::saveMultiPlayerProfileValues;
    ASSERT_GE(a, 0);
    ASSERT_LT(a, 8);
    drawn.insert(a);
    EXPECT_EQ(p.AIRandomAvatar->picture, p.Avatars[static_cast<std::size_t>(a)]);
    EXPECT_EQ(p.FlagOnAI->picture, p.Flags[static_cast<std::size_t>(a)]);
    EXPECT_EQ(p.AIRandomName->text, p.namesAIRandom[static_cast<std::size_t>(a)]);
    EXPECT_EQ(MenuManager::singleModeIntValue, 4);
    runFor(2.9);
    EXPECT_FALSE(shown(p.showMultiPlayerLoading));
    runFor(0.2);
    EXPECT_TRUE(shown(p.showMultiPlayerLoading));
    // Only the first seed waits for the race scene to load; the others have shown what they need
    // once the loading panel is up.
    if (seed == 1) {
      runFor(6.2);
      EXPECT_EQ(engine->activeSceneName(), "GamePlay");
      EXPECT_EQ(ProfileScript::saveMultiPlayerProfileValues, a) << "the race reads the same rival";
    }
  }
  // Asks only that the twelve seeds do not all give the same rival, not that all eight turn up.
  EXPECT_GT(drawn.size(), 1u) << "the rival is drawn, not fixed";
}
