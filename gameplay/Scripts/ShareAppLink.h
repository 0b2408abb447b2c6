#pragma once
// The share button: hands `subject` and `body` to the device's share sheet
// under the chooser title "Share Via" (a send of type text/plain on a
// phone). Where the host has no chooser (desktop: its backend copies the
// texts to the clipboard) the reward toast says so, with the text of
// menuSettings::shareDoneToast.
#include <string>

#include "platform/core/Component.h"

class ShareAppLink : public sky::Component {
 public:
  std::string subject = "eg. subject";
  std::string body = "eg. body text";

  void shareText();
};
