/*
 * Shows the reward toast and hides it by a timed call; other code reaches it through the static
 * instance set in awake.
 */
#include "ads/popups/Rewdialogmanager.h"

void Rewdialogmanager::awake() { instance = this; }

void Rewdialogmanager::ShowDialog(std::string message) {
  if (rewardCanvas) rewardCanvas->setActive(true);
  if (dialogText) dialogText->text = std::move(message);
  // An earlier pending call is left in place: with displayTime 3, messages at 0 s and 2 s are both
  // gone at 3 s.
  invoke("HideDialog", displayTime);
}

void Rewdialogmanager::HideDialog() {
  if (rewardCanvas) rewardCanvas->setActive(false);
}

SKY_BIND(Rewdialogmanager) {
  b.op("ShowDialog", &Rewdialogmanager::ShowDialog);
  b.op("HideDialog", &Rewdialogmanager::HideDialog);
  b.field("dialogText", &Rewdialogmanager::dialogText);
  b.field("displayTime", &Rewdialogmanager::displayTime);
  b.field("rewardCanvas", &Rewdialogmanager::rewardCanvas);
  b.staticField("instance", &Rewdialogmanager::instance);
}
