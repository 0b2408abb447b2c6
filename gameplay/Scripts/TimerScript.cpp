/*
 * Counts down once per frame and writes the label through DisplayTime. When the time is used up,
 * the next update logs it and clears the running flag, so the message appears once per countdown.
 */
#include "Scripts/TimerScript.h"

#include <cmath>
#include <cstdio>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

// Overwrites a false set earlier, so the countdown starts by itself.
void TimerScript::start() { timerIsRunning = true; }

void TimerScript::update() {
  if (!timerIsRunning) return;
  if (timeRemaining > 0) {
    timeRemaining -= engine().time().deltaTime;
    DisplayTime(timeRemaining);
  } else {
    sky::logDebug("Time has run out!");
    timeRemaining = 0;
    timerIsRunning = false;
  }
}

void TimerScript::DisplayTime(float t) {
  // One second is added before splitting, so the label reaches 00:00 only
  // once the time is really over.
  const float shifted = t + 1;
  // With 59.5 s left, shifted is 60.5 and the label reads 01:00.
  const int minutes = static_cast<int>(std::floor(shifted / 60));
  const int seconds = static_cast<int>(std::floor(std::fmod(shifted, 60.0f)));
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d:%02d", minutes, seconds);
  if (timeText) timeText->text = buf;
}

SKY_BIND(TimerScript) {
  b.field("timeRemaining", &TimerScript::timeRemaining);
  b.field("timerIsRunning", &TimerScript::timerIsRunning);
  b.field("timeText", &TimerScript::timeText);
  b.op("DisplayTime", &TimerScript::DisplayTime);
}
