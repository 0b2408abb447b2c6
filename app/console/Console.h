#pragma once
// The QA and automation console. Commands come one per line or separated by
// ';'; '#' starts a comment; an argument may be double-quoted ("" is the
// empty string, "a b" keeps its blank). Output goes to `out`, one value per
// line; a bad command prints "error: <reason>" to `err`, the run goes on,
// and hadError() reports it at the end. The command table is in
// CommandTable.cpp.
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace sky {
class Engine;
class PreferenceStore;
class Device;
}  // namespace sky

namespace console {

struct Context {
  sky::Engine& engine;
  sky::PreferenceStore& prefs;
  sky::Device& device;
  float fps = 60;
  std::ostream& out;
  std::ostream& err;
  bool quit = false;
  bool hadError = false;
  // Runs one frame of the game (the runner's, so a window can draw it).
  std::function<void(float dt)> frame;
};

// A parsed command line: the command word and its arguments, quotes removed.
struct Args {
  std::vector<std::string> words;
  std::vector<bool> quoted;
  std::size_t size() const { return words.size(); }
  const std::string& operator[](std::size_t i) const { return words[i]; }
  // Arguments from `first` on, joined by single blanks.
  std::string rest(std::size_t first) const;
};

// A handler returns an error reason, or an empty string on success.
using Handler = std::string (*)(Context&, const Args&);

struct Command {
  const char* name;
  const char* usage;
  const char* help;
  Handler handler;
};

const std::vector<Command>& commandTable();
std::string helpText();

// Splits a script into commands (by newline and ';', outside quotes,
// dropping '#' comments) and tokenises each; a tokenising error (an open
// quote) is returned as the second member.
std::vector<std::pair<Args, std::string>> parseScript(std::string_view text);

class Console {
 public:
  explicit Console(Context& ctx) : ctx_(ctx) {}
  // Runs every command of `text`; stops early at `quit`.
  void run(std::string_view text);
  void runCommand(const Args& args);
  Context& context() { return ctx_; }

 private:
  Context& ctx_;
};

}  // namespace console
