#pragma once
// What the ad stack shares: its log (messages go out only while isShowLogs
// of All_AdsManager is on, and, as all debug output, only in development
// builds), the guard around SDK calls that can throw, the device checks
// every request makes, and the guarded analytics send.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sdk/AnalyticsEvent.h"
#include "platform/sdk/SdkServices.h"

bool adsShowLogs();
bool adsTestAds();
void adsLog(std::string_view message);
// Logged whatever isShowLogs says.
void adsLogAlways(std::string_view message);
// A failure of the ad SDK (its start, a load): one warning line in every
// build, so a release build does not fail silently; never also sent to
// adsLog, so a development build does not print it twice.
void adsLogFailure(std::string_view message);
// Runs `call`; an exception is absorbed and logged as "Exception Generated"
// followed by its text: always, or only while isShowLogs is on.
void adsGuard(const std::function<void()>& call, bool logAlways);

// Reachable by carrier data or by local area network.
bool adsOnline();
int adsMemoryMb();
sky::SdkServices& adsSdk();

// The unit id a request uses, or null (and a message naming `self`) when the
// scene set no ids; an index outside the list starts again at 0.
const std::string* adsUnitId(const sky::Component& self, const std::vector<std::string>& ids, int& index);

// Sends an analytics event if the network is reachable (dropped, not
// queued, otherwise), inside the guard, then logs "Logging an Event: "
// followed by `loggedAs`.
void adsSendEvent(std::string_view name, std::vector<sky::AnalyticsParameter> params, std::string_view loggedAs);
