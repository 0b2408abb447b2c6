// The analytics event catalogue, the orchestrator's guarded log operations,
// the screen-view logger and the readiness check.
#include "AdsRig.h"
#include "ads/AnalyticsEvents.h"
#include "ads/ScreenViewLogger.h"

using namespace sky;
using namespace ads_test;
namespace ev = analyticsEvents;

namespace {

// "name" or "name level_status=string:win level_number=int:5 ..."
std::string render(const AnalyticsEvent& e) {
  // Parameters are added in stored order and with their type, so a reordered parameter or a number
  // sent as a string changes the text and fails the comparison.
  std::string s = e.name;
  for (const auto& p : e.params) {
    s += " " + p.name + "=" + p.typeName() + ":";
    std::visit(
        [&](const auto& v) {
          // The visitor is compiled for each type the value can hold, and std::to_string takes no
          // string, so the choice has to be made at compile time.
          if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>) s += v;
          else s += std::to_string(v);
        },
        p.value);
  }
  return s;
}

}  // namespace

// Launches online and waits for start-up to finish, because events are sent only once analytics
// collection is on. SetUp then clears the record, so sent() shows just what the test itself
// caused, as rendered text in sending order.
class AnalyticsEvents : public AdsRig {
 protected:
  void SetUp() override {
    launch();
    runFor(3);
    sdk().analytics().clearEvents();
  }
  std::vector<std::string> sent() {
    std::vector<std::string> out;
    for (const auto& e : sdk().analytics().events()) out.push_back(render(e));
    return out;
  }
};

TEST_F(AnalyticsEvents, EveryEventOfTheCatalogueHasItsExactNameAndParameters) {
  using V = std::vector<std::string>;
  struct Case {
    const char* what;
    std::function<void()> send;
    V expected;
  };
  // Levels and cars are passed as indexes from 0 and reported from 1: level index 4 and car index
  // 2 become lvl_classic_5_started and car_3_selected. Level choice is the exception and sends the
  // number unchanged, so 7 gives 7_click. The timer mode is spelled timer in start events but time
  // in win and fail events.
  const std::vector<Case> cases = {
      {"classic start", [] { ev::logLevelStarted(ev::kModeClassic, 4, 2); },
       V{"lvl_classic_5_started", "car_3_selected"}},
      {"timer start", [] { ev::logLevelStarted(ev::kModeTimer, 0, 9); }, V{"lvl_timer_1_started", "car_10_selected"}},
      {"free-mode run", [] { ev::logLevelStarted(ev::kModeFree, 0, 0); }, V{"car_1_selected"}},
      {"multiplayer start", [] { ev::logLevelStarted(ev::kModeMultiplayer, 3, 1); }, V{"car_2_selected"}},
      {"first win of timer level index 4", [] { ev::logLevelWon(ev::kModeTimer, 4, 37); },
       V{"lvl_time_5_win", "level_ level_status=string:win level_number=int:5 mode_name=string:3 car_fuel=int:37"}},
      {"classic win", [] { ev::logLevelWon(ev::kModeClassic, 99, 120); },
       V{"lvl_classic_100_win",
         "level_ level_status=string:win level_number=int:100 mode_name=string:2 car_fuel=int:120"}},
      {"multiplayer win", [] { ev::logLevelWon(ev::kModeMultiplayer, 2, 8); },
       V{"lvl_multiplayer_3_win",
         "level_ level_status=string:win level_number=int:3 mode_name=string:4 car_fuel=int:8"}},
      {"classic fail", [] { ev::logLevelFailed(ev::kModeClassic, 0, 12); },
       V{"lvl_classic_1_fail",
         "level_ level_status=string:fail level_number=int:1 mode_name=string:2 car_fuel=int:12"}},
      {"timer fail", [] { ev::logLevelFailed(ev::kModeTimer, 6, 40); },
       V{"lvl_time_7_fail", "level_ level_status=string:fail level_number=int:7 mode_name=string:3 car_fuel=int:40"}},
      {"multiplayer fail has no underscore before n", [] { ev::logLevelFailed(ev::kModeMultiplayer, 0, 5); },
       V{"lvl_multiplayer1_fail",
         "level_ level_status=string:fail level_number=int:1 mode_name=string:4 car_fuel=int:5"}},
      {"free mode wins and fails send nothing",
       [] {
         // The free mode reports its car at the start but no result, so both calls must leave the
         // record empty.
         ev::logLevelWon(ev::kModeFree, 0, 1);
         ev::logLevelFailed(ev::kModeFree, 0, 1);
       },
       V{}},
      {"garage car", [] { ev::logGarageCarSelected(); }, V{"car_selected"}},
      {"classic level chosen", [] { ev::logLevelChosen(ev::kModeClassic, 7); },
       V{"7_click button_name=string:7 screen_name=string:levelselectiontl context=string:Button Clicked"}},
      {"timer level chosen", [] { ev::logLevelChosen(ev::kModeTimer, 0); },
       V{"0_click button_name=string:0 screen_name=string:levelselectiontimer context=string:Button Clicked"}},
      {"multiplayer level chosen", [] { ev::logLevelChosen(ev::kModeMultiplayer, 9); },
       V{"9_click button_name=string:9 screen_name=string:levelselectionmultiplayer context=string:Button Clicked"}},
      {"menu play", [] { ev::logMenuPlayClick(); }, V{"menu_play_click"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The whole list is compared, so events left from the previous case would count as extra ones.
    sdk().analytics().clearEvents();
    c.send();
    EXPECT_EQ(sent(), c.expected);
  }
}

TEST_F(AnalyticsEvents, OfflineEventsAreDroppedExceptTheMenuPlayClick) {
  auto* screen = engine->createObject("ShopScreen");
  // The object is inactive while the logger is added, so that the name is set before the first
  // enabling reports it.
  screen->setActive(false);
  auto* logger = screen->addComponent<ScreenViewLogger>();
  logger->_ScreenName = "shop";
  setNet(Reachability::NotReachable);
  all().LogEvent("car_selected");
  all().LogEvent_Level("win", 1, "2", 10);
  all().LogEvent_levelselectionpanel("3", "levelselectiontl");
  // Enabling the screen would send a screen view if the device were online; here it must send
  // nothing.
  screen->setActive(true);
  logger->LogEvent_ButtonClickWithScreenName("buy");
  // This event does not pass through the connection check that stops the calls above, so it is the
  // one that arrives.
  ev::logMenuPlayClick();
  EXPECT_EQ(sent(), (std::vector<std::string>{"menu_play_click"}));
  setNet(Reachability::ViaLocalArea);
  all().LogEvent("car_selected");
  EXPECT_EQ(sent().back(), "car_selected") << "nothing was queued for later";
  EXPECT_EQ(sent().size(), 2u);
}

TEST_F(AnalyticsEvents, TheScreenViewLoggerReportsEachEnablingAndItsButtons) {
  Logs logs;
  all().isShowLogs = true;
  auto* screen = engine->createObject("GaragePanel");
  screen->setActive(false);
  auto* logger = screen->addComponent<ScreenViewLogger>();
  logger->_ScreenName = "garage";
  // Two enablings with a disabling between them give two screen views; the disabling itself sends
  // nothing.
  screen->setActive(true);
  screen->setActive(false);
  screen->setActive(true);
  logger->LogEvent_ButtonClickWithScreenName("paint");
  EXPECT_EQ(sent(),
            (std::vector<std::string>{
                "screen_view screen_name=string:garage", "screen_view screen_name=string:garage",
                "paint_click button_name=string:paint screen_name=string:garage context=string:Button Clicked"}));
  // The log line carries the name of the object, while the event carries _ScreenName, so the two
  // texts differ.
  EXPECT_TRUE(logs.contains("Logging an Event: GaragePanel"));
}

TEST_F(AnalyticsEvents, SendingErrorsAreCaughtAndLogged) {
  Logs logs;
  all().isShowLogs = true;
  all().LogEvent("");  // the analytics SDK rejects an empty name
  EXPECT_TRUE(logs.contains("Exception Generated "));
  EXPECT_TRUE(sent().empty());
  // The caught error must not stop later events: this one is sent and logged as usual.
  all().LogEvent("car_selected");
  EXPECT_EQ(sent(), (std::vector<std::string>{"car_selected"}));
  EXPECT_TRUE(logs.contains("Logging an Event: car_selected"));
}

TEST_F(AnalyticsEvents, AFailedReadinessCheckRecordsItsStatusAndLeavesCollectionAlone) {
  // Start-up has already turned collection on, so it is turned off first; otherwise a failed check
  // that wrongly enabled it would go unnoticed.
  sdk().analytics().setAnalyticsCollectionEnabled(false);
  sdk().analytics().setDependencyResult(DependencyStatus::UnavailableMissing);
  all().AnalyticsInitialization();
  // The result of the check is read after one more frame rather than straight after the call.
  frames(1);
  EXPECT_EQ(all().dependencyStatus.load(), DependencyStatus::UnavailableMissing);
  EXPECT_FALSE(sdk().analytics().analyticsCollectionEnabled());
  all().LogEvent("car_selected");
  EXPECT_TRUE(sent().empty()) << "collection is off";
}

TEST_F(AnalyticsEvents, StartedEventsParseBackForTheReport) {
  for (int mode : {ev::kModeClassic, ev::kModeTimer}) {
    // A round trip: the name built for level 42 must give back the same mode and number, which
    // ties the writer of the name to its parser.
    auto key = ev::parseLevelStarted(ev::levelStartedName(mode, 42));
    ASSERT_TRUE(key);
    EXPECT_EQ(key->mode, mode);
    EXPECT_EQ(key->levelNumber, 42);
  }
  // Each name breaks one rule: no number, a leading zero, a win instead of a start, a letter for
  // the number, a different event, and text after the ending.
  for (const char* name : {"lvl_classic__started", "lvl_classic_07_started", "lvl_classic_5_win", "lvl_timer_x_started",
                           "car_3_selected", "lvl_timer_5_started_"})
    EXPECT_FALSE(ev::parseLevelStarted(name)) << name;
}
