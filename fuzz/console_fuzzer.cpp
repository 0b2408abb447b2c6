// The console over any text: the parser, and every command run against the
// whole headless game (saved state on SQLite in a temporary directory, every
// scene and template registered), as a QA script would. One game serves many
// inputs (building one per input would spend the run loading scenes); it is
// rebuilt when a command asked the game to quit, and every few thousand
// inputs so state from earlier inputs cannot pile up without bound.
//
// Tunables: kMaxFrames frames and kMaxWait seconds per "frames"/"wait"
// command at most (longer ones the command would run are skipped: they only
// spend time; those it refuses, past its own range or not finite, run, so
// the refusal is what gets fuzzed); kInputsPerGame inputs before the game is
// rebuilt.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

#include <unistd.h>

#include "app/console/Console.h"
#include "app/console/CoreCommands.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "app/rig/HeadlessGame.h"
#include "platform/prefs/SqlitePreferenceStore.h"

namespace {

constexpr int kMaxFrames = 20;
constexpr double kMaxWait = 0.35;
constexpr int kInputsPerGame = 4000;

class Game {
 public:
  explicit Game(const std::string& dataDir) : game_(dataDir, 1) {}

  void run(std::string_view text) {
    for (auto& [args, error] : console::parseScript(text)) {
      if (game_.quit()) break;
      if (!error.empty() || args.size() == 0) continue;
      if (tooSlow(args) || args[0] == "screenshot") continue;
      game_.runCommand(args);
    }
    game_.takeErrors();
  }
  bool spent() { return game_.quit() || game_.engine().quitRequested(); }

 private:
  static bool tooSlow(const console::Args& a) {
    if (a.size() < 2 || (a[0] != "frames" && a[0] != "wait")) return false;
    char* end = nullptr;
    const double n = std::strtod(a[1].c_str(), &end);
    // Anything that does not read as a number is left to the command to
    // refuse; so is a number outside what the command takes.
    if (end == a[1].c_str()) return false;
    if (a[0] == "frames") return n > kMaxFrames && n <= std::numeric_limits<int>::max();
    return n > kMaxWait && n <= console::kMaxWaitSeconds;
  }

  rig::HeadlessGame game_;
};

std::string dataDir;
std::unique_ptr<Game> game;
int inputs = 0;

void freshGame() {
  game.reset();
  std::error_code ec;
  std::filesystem::remove_all(dataDir, ec);
  game = std::make_unique<Game>(dataDir);
  inputs = 0;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  sky::setLogSink([](sky::LogLevel, std::string_view) {});
  std::string pattern = (std::filesystem::temp_directory_path() / "skystunt-fuzz-console-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) std::abort();
  dataDir = pattern;
  std::atexit([] {
    game.reset();
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (!game || game->spent() || inputs >= kInputsPerGame) freshGame();
  ++inputs;
  // `pref diskfull on` holds for its own input only, so a finding replays alone.
  sky::SqlitePreferenceStore::simulateFullDisk(false);
  game->run(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
