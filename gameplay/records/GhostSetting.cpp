/*
 * The saved preference is the only state: a press rereads it, saves the next choice and redraws
 * the caption from what was saved.
 */
#include "records/GhostSetting.h"

#include "platform/core/Registrar.h"
#include "records/RunRecords.h"
#include "shell/Prefs.h"

namespace {
const char* const kCaptions[] = {"GHOST: OFF", "GHOST: MY BEST", "GHOST: AUTHOR"};
}

void GhostSetting::nextGhostChoice() {
  const int c = prefs::getInt(RunRecords::kGhostKey);
  // 0 goes to 1 and 1 to 2; 2 and any number out of range go to 0.
  prefs::setInt(RunRecords::kGhostKey, c >= 0 && c < 2 ? c + 1 : 0);
  showChoice();
}

void GhostSetting::showChoice() {
  const int c = prefs::getInt(RunRecords::kGhostKey);
  if (caption) caption->text = kCaptions[c >= 0 && c <= 2 ? c : 0];
}

SKY_BIND(GhostSetting) {
  b.field("caption", &GhostSetting::caption);
  b.op("nextGhostChoice", &GhostSetting::nextGhostChoice);
}
