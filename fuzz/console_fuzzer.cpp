// The console over any text: the parser, and every command run against the
// whole headless game (saved state on SQLite in a temporary directory, every
// scene and template registered), as a QA script would. One game serves many
// inputs (building one per input would spend the run loading scenes); it is
// rebuilt when a command asked the game to quit, and every few thousand
// inputs so state from earlier inputs cannot pile up without bound.
//
// Tunables: kMaxFrames frames and kMaxWait seconds per "frames"/"wait"
// command at most (longer ones are skipped: they only spend time);
// kInputsPerGame inputs before the game is rebuilt.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>

#include <unistd.h>

#include "app/console/Console.h"
#include "app/console/Options.h"
#include "app/console/Session.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace {

constexpr int kMaxFrames = 20;
constexpr double kMaxWait = 0.35;
constexpr int kInputsPerGame = 4000;

class Game {
 public:
  explicit Game(const std::string& dataDir) {
    options_.headless = true;
    options_.dataDir = dataDir;
    options_.seed = 1;
    options_.seedGiven = true;
    session_ = std::make_unique<console::Session>(options_);
    session_->start();
    ctx_ = std::make_unique<console::Context>(console::Context{session_->engine(), session_->prefs(),
                                                               session_->device(), options_.fps, out_, err_, false,
                                                               false, {}});
    console_ = std::make_unique<console::Console>(*ctx_);
  }
  ~Game() {
    console_.reset();
    ctx_.reset();
    session_.reset();
  }

  void run(std::string_view text) {
    out_.str({});
    err_.str({});
    ctx_->quit = false;
    for (auto& [args, error] : console::parseScript(text)) {
      if (ctx_->quit) break;
      if (!error.empty() || args.size() == 0) continue;
      if (tooSlow(args) || args[0] == "screenshot") continue;
      console_->runCommand(args);
    }
  }
  bool spent() const { return ctx_->quit || session_->engine().quitRequested(); }

 private:
  static bool tooSlow(const console::Args& a) {
    if (a.size() < 2 || (a[0] != "frames" && a[0] != "wait")) return false;
    char* end = nullptr;
    const double n = std::strtod(a[1].c_str(), &end);
    // Anything that does not read as a small number is left to the command
    // to refuse; what does read is bounded here.
    return end != a[1].c_str() && !(n <= (a[0] == "frames" ? kMaxFrames : kMaxWait));
  }

  console::Options options_;
  std::ostringstream out_;
  std::ostringstream err_;
  std::unique_ptr<console::Session> session_;
  std::unique_ptr<console::Context> ctx_;
  std::unique_ptr<console::Console> console_;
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
  game->run(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
