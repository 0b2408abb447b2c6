#include "Scripts/TimerTrack.h"

#include <limits>

#include "platform/core/Engine.h"
#include "shell/PrefKeys.h"
#include "shell/Prefs.h"

void TimerTrack::start() {
  instance = this;
  prefs::setInt(keys::timer, 0);
}

void TimerTrack::update() {
  if (prefs::getInt(keys::timer) != 0) return;
  // Game time past the int range (only a time scale far above the game's
  // own gets there) holds the clock at the limit; the conversion of such a
  // value would be undefined.
  const double t = engine().time().time;
  constexpr double kLimit = std::numeric_limits<int>::max();
  savedTime = t >= kLimit ? std::numeric_limits<int>::max() : t > 0 ? static_cast<int>(t) : 0;
}

SKY_BIND(TimerTrack) {
  b.op("settime", &TimerTrack::settime);
  b.staticField("savedTime", &TimerTrack::savedTime);
  b.staticField("instance", &TimerTrack::instance);
}
