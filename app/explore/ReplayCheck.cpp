/*
 * Judges the lines of a replayed journey against what its script says should happen. The forms
 * that state a value run a console command and compare its trimmed output with the rest of the
 * line, while pressable asks the engine directly. The refused and error forms only store a pending
 * expectation, which the next call to judge() consumes. Each script line should therefore reach
 * expect() or judge() in order, malformed() must have passed an expect line before expect() reads
 * it, and atEnd() comes last to catch an expectation still waiting.
 */
#include "app/explore/ReplayCheck.h"

#include <algorithm>
#include <sstream>

#include "app/console/Console.h"
#include "app/console/PressableButtons.h"
#include "platform/sdk/SdkServices.h"
#include "app/rig/HeadlessGame.h"

namespace explore {

namespace {

// How the console says a button exists but cannot be pressed now.
constexpr const char* kNotClickable = "is not clickable now";

// One row per form: the words after `expect`, and the console command whose
// output is compared with the rest of the line ("" for the forms judged
// here in code).
struct Form {
  const char* word;
  std::size_t args;  // words after the form's own, at least
  const char* usage;
  const char* command;
  std::size_t subject;  // of those words, the ones the command takes; the rest is the value
};

// For `expect pref KEY int 8`, subject 1 makes the command `pref get KEY` and leaves `int 8` as
// the value. A form with an empty command needs its own branch in expect().
constexpr Form kForms[] = {
    {"scene", 1, "expect scene NAME", "scene", 0},
    {"run", 2, "expect run status STATE", "", 0},
    {"pref", 2, "expect pref KEY VALUE", "pref get", 1},
    {"get", 2, "expect get REF VALUE", "get", 1},
    {"active", 2, "expect active REF true|false", "active", 1},
    {"text", 2, "expect text REF TEXT", "text", 1},
    {"pressable", 1, "expect pressable PATH", "", 0},
    {"refused", 1, "expect refused PATH", "", 0},
    {"error", 1, "expect error TEXT", "", 0},
};

// The words of a one-command line, or nothing when it is not one command.
std::optional<console::Args> oneCommand(const std::string& line) {
  auto commands = console::parseScript(line);
  if (commands.size() != 1 || !commands[0].second.empty()) return std::nullopt;
  return std::move(commands[0].first);
}

const Form* formOf(const console::Args& a) {
  if (a.size() < 2 || a[0] != "expect") return nullptr;
  for (const Form& f : kForms)
    if (a[1] == f.word) return &f;
  return nullptr;
}

// Without a newline, find() gives npos and substr() returns the whole text.
std::string firstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

std::string trimmed(std::string s) {
  while (!s.empty() && (s.back() == '\n' || s.back() == ' ')) s.pop_back();
  return s;
}

Violation broken(const std::string& line, const std::string& what) {
  return Violation{ReplayCheck::kRule, "`" + line + "`: " + what};
}

// What a console command prints, or its error.
std::string consoleOutput(rig::HeadlessGame& game, std::vector<std::string> words, std::string& error) {
  console::Args args;
  for (std::string& w : words) {
    args.words.push_back(std::move(w));
    // Keeps the quoted flags the same length as the words, one flag per word.
    args.quoted.push_back(false);
  }
  std::string out = trimmed(game.runCommand(args));
  error = trimmed(game.takeErrors());
  return out;
}

}  // namespace

bool ReplayCheck::isExpect(const std::string& line) {
  // The character after the prefix must end the word, so `expected x` is not taken for an expect
  // line.
  return line.rfind("expect", 0) == 0 && (line.size() == 6 || line[6] == ' ' || line[6] == '\t');
}

std::string ReplayCheck::malformed(const std::string& line) {
  const auto a = oneCommand(line);
  if (!a) return "an expect line holds one expectation";
  const Form* f = formOf(*a);
  if (!f) {
    std::string forms;
    for (const Form& g : kForms) forms += std::string(forms.empty() ? "" : ", ") + g.word;
    return "unknown expectation '" + (a->size() > 1 ? (*a)[1] : std::string()) + "' (one of: " + forms + ")";
  }
  // The size test comes first, so word 2 exists by the time the run form checks it for `status`.
  if (a->size() < 2 + f->args || (std::string(f->word) == "run" && (*a)[2] != "status"))
    return std::string("usage: ") + f->usage;
  return {};
}

std::optional<Violation> ReplayCheck::expect(const std::string& line, rig::HeadlessGame& game) {
  // A pending expectation speaks for the very next line, so a second expect line of whatever form
  // breaks the first.
  if (pending_) return broken(pending_->line, "followed by another expect line, not by the line it speaks for");
  const console::Args a = *oneCommand(line);  // malformed() has passed it
  const std::string word = a[1];
  if (word == "refused" || word == "error") {
    pending_ = Pending{line, word == "refused", word == "refused" ? a[2] : a.rest(2)};
    return std::nullopt;
  }
  sky::Engine& engine = game.engine();
  if (word == "pressable") {
    // An ad is checked apart from the button list, so a listed button still fails while one is
    // presented.
    const bool underAd = sky::SdkServices::of(engine).ads().presentedAd() != nullptr;
    const auto buttons = console::pressableButtons(engine);
    const bool found = std::any_of(buttons.begin(), buttons.end(), [&](const auto& b) { return b.path == a[2]; });
    if (found && !underAd) return std::nullopt;
    return broken(line, underAd ? "a full-screen ad covers the game" : "not pressable now");
  }
  std::string error;
  std::string actual;
  std::string wanted;
  if (word == "run") {
    const std::string status = consoleOutput(game, {"run", "status"}, error);
    const std::size_t at = status.find("state: ");
    // Skips the 7 characters of `state: ` and keeps the rest of that line; output without it
    // leaves actual empty, reported as "nothing".
    actual = at == std::string::npos ? "" : firstLine(status.substr(at + 7));
    wanted = a.rest(3);
  } else {
    const Form& f = *formOf(a);
    std::vector<std::string> words;
    std::istringstream command(f.command);
    for (std::string w; command >> w;) words.push_back(w);
    for (std::size_t i = 0; i < f.subject; ++i) words.push_back(a[2 + i]);
    actual = consoleOutput(game, words, error);
    wanted = a.rest(2 + f.subject);
  }
  // An error breaks the expectation even if the printed output would have matched.
  if (!error.empty()) return broken(line, error);
  if (actual == wanted) return std::nullopt;
  return broken(line, "found " + (actual.empty() ? std::string("nothing") : "'" + actual + "'"));
}

std::optional<Violation> ReplayCheck::judge(const std::string& line, const std::string& errors, bool pressUnderAd) {
  const std::string error = trimmed(errors);
  std::optional<Pending> pending = std::move(pending_);
  // Moving from an optional leaves it engaged, so without this reset the expectation would also
  // apply to later lines.
  pending_.reset();
  if (pending && pending->refusal) {
    const auto a = oneCommand(line);
    // The line must be exactly `press` and the same path, or the refusal would be credited to
    // another button.
    if (!a || a->size() != 2 || (*a)[0] != "press" || (*a)[1] != pending->wanted)
      return broken(pending->line, "the next line is not its press but `" + line + "`");
    // Either sign of refusal is enough; another error, such as one for an unknown path, still
    // breaks the expectation.
    if (pressUnderAd || error.find(kNotClickable) != std::string::npos) return std::nullopt;
    return broken(pending->line, error.empty() ? "the press landed" : error);
  }
  if (pending) {
    if (error.empty()) return broken(pending->line, "`" + line + "` ran without an error");
    // A substring match, so the script may quote just part of the error.
    if (error.find(pending->wanted) != std::string::npos) return std::nullopt;
    return broken(pending->line, "`" + line + "` failed otherwise: " + error);
  }
  if (pressUnderAd) return broken(line, "refused: a full-screen ad covers the game");
  if (!error.empty()) return broken(line, firstLine(error) + (error.find('\n') != std::string::npos ? " (and more)" : ""));
  return std::nullopt;
}

std::optional<Violation> ReplayCheck::atEnd() {
  if (!pending_) return std::nullopt;
  return broken(pending_->line, "the journey ends before the line it speaks for");
}

}  // namespace explore
