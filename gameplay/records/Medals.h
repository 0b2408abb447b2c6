#pragma once
// Medals against a level's author time: author (at or under the author
// time), gold, silver and bronze (under the author time plus 6 %, 20 % and
// 50 %, each limit rounded up to whole seconds). A medal is a rank, higher
// is better; the saved records keep the rank.
#include <string>

namespace records {

enum class Medal { none = 0, bronze = 1, silver = 2, gold = 3, author = 4 };

struct MedalTimes {
  int author = 0, gold = 0, silver = 0, bronze = 0;  // ms; a time at or under earns the medal
};

MedalTimes medalTimes(int authorMs);
Medal medalFor(int ms, int authorMs);
// "author", "gold", "silver", "bronze" or "none".
std::string medalName(Medal m);
// "AUTHOR", "GOLD", ... or "" for none.
std::string medalCaption(Medal m);
Medal medalOfRank(int rank);
// m:ss.mmm, e.g. 1:05.230.
std::string formatTime(int ms);
// The gap to another time: +0.250 or -1.040.
std::string formatGap(int ms);

}  // namespace records
