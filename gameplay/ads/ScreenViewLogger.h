#pragma once
// Reports a screen to analytics each time its object is enabled (the
// standard screen-view event with _ScreenName), and the button clicks wired
// to LogEvent_ButtonClickWithScreenName on that screen. Offline, nothing is
// sent or queued. Set in the scene: _ScreenName.
#include <string>

#include "platform/core/Component.h"

class ScreenViewLogger : public sky::Component {
 public:
  std::string _ScreenName;

  void LogEvent_ButtonClickWithScreenName(const std::string& buttonName);

 protected:
  void onEnable() override;
};
