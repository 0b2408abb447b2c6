#pragma once
// The reward toast: shows a message for `displayTime` seconds (game time,
// default 3). A second message inside that time replaces the text but does
// not extend the showing: the toast closes when the first one would.
#include <string>

#include "platform/core/Component.h"
#include "platform/ui/Text.h"

class Rewdialogmanager : public sky::Component {
 public:
  static inline sky::Ref<Rewdialogmanager> instance;

  sky::Ref<sky::Text> dialogText;
  float displayTime = 3;
  sky::Ref<sky::Object> rewardCanvas;

  void ShowDialog(std::string message);
  void HideDialog();

 protected:
  void awake() override;
};
