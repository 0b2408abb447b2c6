// Saved counters that grow (cash, press counters, videos watched) stop at
// the int limit instead of wrapping round to a negative balance.
#include <climits>
#include <functional>

#include "ads/popups/menuad_manager.h"
#include "garage/store_final.h"
#include "shell/PrefKeys.h"
#include "shell/Prefs.h"
#include "support/GameRig.h"

TEST(SaturatingAdd, HoldsAtTheIntLimits) {
  struct Case {
    int a, b, sum;
  };
  // 2147483600 + 399 would be 2147483999, which is 352 past INT_MAX, so the sum is held there.
  // Operands of opposite sign cannot overflow: INT_MIN + INT_MAX is a plain -1.
  const Case cases[] = {{2147483600, 399, INT_MAX}, {INT_MAX, 1, INT_MAX},   {INT_MIN, -1, INT_MIN},
                        {INT_MIN, INT_MIN, INT_MIN}, {INT_MAX, -100, INT_MAX - 100}, {40, -100, -60},
                        {INT_MIN, INT_MAX, -1}};
  for (const Case& c : cases) EXPECT_EQ(prefs::saturatingAdd(c.a, c.b), c.sum) << c.a << " + " << c.b;
}

class SavedCounters : public testing_support::GameRig {};

// Each case puts one saved counter at or just under INT_MAX, triggers the game action that raises
// it, and expects exactly INT_MAX in the store. A start of INT_MAX - 50 or INT_MAX - 100 works
// only if the action adds at least that much.
TEST_F(SavedCounters, GrowingCountersStopAtTheIntLimit) {
  using sky::Engine;
  struct Case {
    const char* what;
    const char* scene;
    std::string key;
    int start;
    std::function<void(Engine&)> grow;
  };
  // Looked up at the moment of the call, since every case loads its scene anew and a pointer kept
  // from an earlier one would be stale.
  auto pacing = [](Engine& e) -> menuad_manager& { return *e.findComponent<menuad_manager>(); };
  const Case cases[] = {
      {"the coins video in the menu", "MainMenu", std::string(keys::TotalCash), INT_MAX - 50,
       [](Engine&) { MenuManager::instance->give_cashh(); }},
      {"menu back presses", "MainMenu", std::string(keys::backmenucount), INT_MAX,
       [&](Engine& e) { pacing(e).BacktoMenu(); }},
      {"garage back presses", "MainMenu", std::string(keys::backvehiclecount), INT_MAX,
       [&](Engine& e) { pacing(e).BacktoVehicle(); }},
      {"level back presses", "MainMenu", std::string(keys::backlevelscount), INT_MAX,
       [&](Engine& e) { pacing(e).BacktoLevels(); }},
      {"a video for a car", "MainMenu", keys::videoforCar(0), INT_MAX,
       [](Engine&) { store_final::instance->after_watch_video_to_unlock_car(); }},
      {"a win", "GamePlay", std::string(keys::TotalCash), INT_MAX - 100, [](Engine&) { GameManager::instance->setscores(); }},
      {"the doubled reward", "GamePlay", std::string(keys::TotalCash), INT_MAX - 100,
       [](Engine&) {
         // 1 << 30 is 1073741824, far above the 100 left before the limit. Twice that is
         // 2147483648, already one more than an int can hold.
         GameManager::instance->lvlscore = 1 << 30;
         GameManager::instance->doublerewardFun();
       }},
      {"the coins video in a run", "GamePlay", std::string(keys::TotalCash), INT_MAX - 50,
       [](Engine&) { GameManager::instance->give_cashh(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one fixture, so statics left by the previous case are cleared here. The mode
    // is set afterwards because the reset puts it back to 0.
    testing_support::resetGameStatics();
    MenuManager::singleModeIntValue = 2;
    ASSERT_TRUE(engine->loadSceneNow(c.scene));
    frames(1);
    store.setInt(c.key, c.start);  // after the scene's own start-up writes
    c.grow(*engine);
    EXPECT_EQ(store.getInt(c.key), INT_MAX);
  }
  // The menu's back-press ad counter starts from its saved value.
  store.setInt(keys::on_back_Ad_counter, INT_MAX);
  // The scene is loaded again so that a new menu picks up the value just stored.
  ASSERT_TRUE(engine->loadSceneNow("MainMenu"));
  frames(1);
  for (int press = 0; press < 3; ++press) MenuManager::instance->levels_back();
  // This reads the menu's own field, not the store.
  EXPECT_EQ(MenuManager::instance->on_back_Ad_counter, INT_MAX);
}
