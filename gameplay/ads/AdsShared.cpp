/*
 * Gives the ad managers their common helpers: switches read from the live All_AdsManager, logging,
 * the exception guard, device checks and the choice of unit id. Requests and event sends go
 * through these, so a missing All_AdsManager simply means quiet logs and no test ads.
 */
#include "ads/AdsShared.h"

#include <exception>
#include <string>

#include "ads/AdManagerFirstRun.h"
#include "ads/AdSettings.h"
#include "ads/All_AdsManager.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"

bool adsShowLogs() {
  All_AdsManager* m = All_AdsManager::Instance.get();
  return m && m->isShowLogs;
}

bool adsTestAds() {
  All_AdsManager* m = All_AdsManager::Instance.get();
  return m && m->isTestAds;
}

void adsLog(std::string_view message) {
  if (adsShowLogs()) sky::logDebug(message);
}

void adsLogAlways(std::string_view message) { sky::logDebug(message); }

void adsLogFailure(std::string_view message) { sky::logWarning(message); }

// The error text is kept outside the try block so that both handlers share one log line; anything
// not derived from std::exception gets a fixed text.
void adsGuard(const std::function<void()>& call, bool logAlways) {
  std::string error;
  try {
    call();
    return;
  } catch (const std::exception& e) {
    error = e.what();
  } catch (...) {
    error = "unknown exception";
  }
  if (logAlways || adsShowLogs()) sky::logWarning("Exception Generated " + error);
}

bool adsOnline() { return sky::Engine::current().device().reachability() != sky::Reachability::NotReachable; }

int adsMemoryMb() { return sky::Engine::current().device().systemMemoryMb(); }

sky::SdkServices& adsSdk() { return sky::SdkServices::current(); }

void adsSendEvent(std::string_view name, std::vector<sky::AnalyticsParameter> params, std::string_view loggedAs) {
  if (!adsOnline()) return;
  adsGuard([&] { adsSdk().analytics().logEvent(name, std::move(params)); }, false);
  adsLog("Logging an Event: " + std::string(loggedAs));
}

// Corrects the caller's index in place: with three ids, an index of 3 becomes 0. The result points
// into `ids`, so it is valid only while that list stays unchanged.
const std::string* adsUnitId(const sky::Component& self, const std::vector<std::string>& ids, int& index) {
  if (ids.empty()) {
    sky::logWarning(self.describe() + ": no ad unit ids are set");
    return nullptr;
  }
  if (index < 0 || index >= static_cast<int>(ids.size())) index = 0;
  return &ids[index];
}

bool adManagerFirstRun(sky::Component& self, bool (*claim)(sky::Component&), std::vector<std::string>& unitIds,
                       sky::AdFormat format) {
  // The claim comes first, so a losing copy leaves its ids untouched. The test-ad switch is set in
  // All_AdsManager::awake, which must have run by now.
  if (!claim(self)) return false;
  if (adsTestAds())
    for (std::string& id : unitIds) id = std::string(adSettings::testUnitId(format));
  return true;
}
