#include "Scripts/TimerTrack.h"

#include "platform/core/Engine.h"
#include "shell/PrefKeys.h"
#include "shell/Prefs.h"

void TimerTrack::start() {
  instance = this;
  prefs::setInt(keys::timer, 0);
}

void TimerTrack::update() {
  if (prefs::getInt(keys::timer) == 0) savedTime = static_cast<int>(engine().time().time);
}

SKY_BIND(TimerTrack) {
  b.op("settime", &TimerTrack::settime);
  b.staticField("savedTime", &TimerTrack::savedTime);
  b.staticField("instance", &TimerTrack::instance);
}
