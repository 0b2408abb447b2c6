#pragma once
// What a replayed journey must show besides the referee's rules: every line
// runs as written, and the moment the journey was kept for is reached.
//
// A replay breaks the rule "as-written" on a console error, a refused press
// (not clickable now, or under a full-screen ad) or an unknown path, unless
// an `expect` line just before it says so; and on any `expect` line whose
// state does not hold when it is reached. The forms (values as the console
// prints them):
//
//   expect scene NAME               the active scene
//   expect run status STATE         the level run's state, as `run status` prints it
//   expect pref KEY VALUE           as `pref get KEY` prints it: int 8, or missing
//   expect get REF VALUE            as `get REF` prints it
//   expect active REF true|false    as `active REF` prints it
//   expect text REF TEXT            as `text REF` prints it
//   expect pressable PATH           a player can press PATH now (on screen, interactable, no ad over it)
//   expect refused PATH             the next line presses PATH and the press is refused
//   expect error TEXT               the next line fails with an error containing TEXT
//
// The last two speak for the line after them only, and that line must do
// what they say: an expected refusal that lands is a broken expectation too.
#include <optional>
#include <string>
#include <vector>

#include "app/explore/Watch.h"

namespace rig {
class HeadlessGame;
}

namespace explore {

class ReplayCheck {
 public:
  static constexpr const char* kRule = "as-written";
  static constexpr const char* kSays =
      "a replayed journey runs as written (no console error, refused press or unknown path but those its expect "
      "lines name) and every expect line holds";

  static bool isExpect(const std::string& line);
  // Why an `expect` line cannot be read ("" when it can): a journey with one
  // is refused before it runs.
  static std::string malformed(const std::string& line);

  // An `expect` line reached: a state is judged now, a refusal or an error
  // is kept for the next line.
  std::optional<Violation> expect(const std::string& line, rig::HeadlessGame& game);
  // What a line other than `expect` did: the errors it printed, and whether
  // it was a press that a full-screen ad took.
  std::optional<Violation> judge(const std::string& line, const std::string& errors, bool pressUnderAd);
  // The end of the journey: an expectation still waiting for its line is broken.
  std::optional<Violation> atEnd();

 private:
  struct Pending {
    std::string line;  // the expect line
    bool refusal = false;
    std::string wanted;  // the path pressed, or the text the error contains
  };
  std::optional<Pending> pending_;
};

}  // namespace explore
