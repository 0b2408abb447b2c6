/*
 * Derives medal limits from an author time, ranks a run against them, and formats medals and times
 * as text. The limits widen from author to bronze, so medalFor() tests them in that order and the
 * first match is the best medal earned.
 */
#include "records/Medals.h"

#include <cstdio>
#include <cstdlib>

namespace records {
namespace {

// Percent over the author time, rounded up to a whole second.
int limit(int authorMs, int percent) {
  // At 50 percent the product would overflow an int above about 14.3 million ms, so it is formed
  // in long long.
  const long long over = static_cast<long long>(authorMs) * (100 + percent);
  // Both divisions round up: 61234 ms at 6 percent gives 64909, then 65000. A limit already on a
  // whole second stays there.
  const long long ms = (over + 99) / 100;
  return static_cast<int>((ms + 999) / 1000 * 1000);
}

}  // namespace

MedalTimes medalTimes(int authorMs) {
  return {authorMs, limit(authorMs, 6), limit(authorMs, 20), limit(authorMs, 50)};
}

Medal medalFor(int ms, int authorMs) {
  // A time of zero or less earns nothing; without this check it would pass as an author medal.
  if (ms <= 0 || authorMs <= 0) return Medal::none;
  const MedalTimes t = medalTimes(authorMs);
  if (ms <= t.author) return Medal::author;
  if (ms <= t.gold) return Medal::gold;
  if (ms <= t.silver) return Medal::silver;
  if (ms <= t.bronze) return Medal::bronze;
  return Medal::none;
}

std::string medalName(Medal m) {
  switch (m) {
    case Medal::author: return "author";
    case Medal::gold: return "gold";
    case Medal::silver: return "silver";
    case Medal::bronze: return "bronze";
    case Medal::none: break;
  }
  return "none";
}

std::string medalCaption(Medal m) {
  if (m == Medal::none) return "";
  std::string s = medalName(m);
  // This shift is right only for the letters a to z, which is all that medalName() returns.
  for (char& c : s) c = static_cast<char>(c - 'a' + 'A');
  return s;
}

Medal medalOfRank(int rank) {
  // The range check comes before the cast, so a saved number outside the ranks reads as no medal.
  return rank >= 0 && rank <= static_cast<int>(Medal::author) ? static_cast<Medal>(rank) : Medal::none;
}

std::string formatTime(int ms) {
  if (ms < 0) ms = 0;
  char buf[32];
  // Minutes do not roll over into hours: 3600000 ms prints as 60:00.000.
  std::snprintf(buf, sizeof buf, "%d:%02d.%03d", ms / 60000, ms / 1000 % 60, ms % 1000);
  return buf;
}

std::string formatGap(int ms) {
  char buf[32];
  // The sign is printed separately because -40 / 1000 is 0 and would lose it; this way -40 gives
  // -0.040.
  std::snprintf(buf, sizeof buf, "%c%d.%03d", ms < 0 ? '-' : '+', std::abs(ms) / 1000, std::abs(ms) % 1000);
  return buf;
}

}  // namespace records
