#pragma once
// App-open ads, shown when the app returns to the foreground. A loaded ad is
// good for APPOPEN_TIMEOUT (4 h, measured on the local clock); an expired
// one is neither shown nor replaced until a reconnect finds the loaded flag
// down. The standard banner is hidden behind it and shown again when it
// closes or fails to show. Closing advances the unit id (back to 0) and
// reloads; a failed show reloads after 2^min(6, attempts) seconds of game
// time (2, 4, 8, ... 64), and a successful open resets the series. Its ads
// never move _AdShownCheckForAppOpen. Mechanism: FullScreenAdFamily.
// Set in the scene: appOpenAdUnitIDs; RAM_CHECK (MB) starts at 1000.
#include <chrono>

#include "ads/FullScreenAdFamily.h"
#include "platform/core/Ref.h"

class AppOpen_AdManager : public FullScreenAdFamily {
 public:
  static inline sky::Ref<AppOpen_AdManager> Instance;
  static constexpr std::chrono::hours APPOPEN_TIMEOUT{4};

  std::vector<std::string> appOpenAdUnitIDs;
  int _appOpenCount = 0;
  std::shared_ptr<sky::FullScreenAd> appOpenAd;
  bool isAppOpenAdLoaded = false;
  int RAM_CHECK = 1000;
  std::chrono::system_clock::time_point appOpenExpireTime{};
  int appOpenRetryAttempt = 0;

  void RequestAndLoadAppOpenAd() { requestAndLoad(); }
  void ShowAppOpenAd();

 protected:
  FullScreenRow row() override;
  void onLoaded() override;
  void onOpened() override;
  void onClosing() override;
  void onShowFailed() override;
};
