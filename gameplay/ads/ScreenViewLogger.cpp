/*
 * Sends screen views and button clicks to analytics, both carrying _ScreenName. A screen view goes
 * straight to the SDK under adsGuard; a click goes through adsSendEvent with the name and
 * parameters built by analyticsEvents.
 */
#include "ads/ScreenViewLogger.h"

#include "ads/AdsShared.h"
#include "ads/AnalyticsEvents.h"

void ScreenViewLogger::onEnable() {
  if (!adsOnline()) return;
  adsGuard([this] { adsSdk().analytics().logScreenView(_ScreenName); }, false);
}

void ScreenViewLogger::LogEvent_ButtonClickWithScreenName(const std::string& buttonName) {
  adsSendEvent(analyticsEvents::clickName(buttonName), analyticsEvents::clickParams(buttonName, _ScreenName),
               object().name());
}

SKY_BIND(ScreenViewLogger) {
  b.op("LogEvent_ButtonClickWithScreenName", &ScreenViewLogger::LogEvent_ButtonClickWithScreenName);
  b.field("_ScreenName", &ScreenViewLogger::_ScreenName);
}
