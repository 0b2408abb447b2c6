#pragma once
// The whole game as the headless runner plays it (saved state on SQLite in a
// data directory, the SDK stand-ins, every scene and template), driven by
// console commands from C++: for benchmarks, reliability tests and fuzz
// targets that must see the game exactly as QA scripts do.
//
// The data directory is a fresh temporary one unless given; a fresh one is
// removed again at the end. Console output and errors are collected, not
// printed, and the engine's log goes to the sink that is current.
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "app/console/Console.h"
#include "app/console/Options.h"
#include "app/console/Session.h"

namespace rig {

class HeadlessGame {
 public:
  // `extraFlags`: flags the runner would take on its command line
  // ("--autopilot"). `beforeStart` runs once the engine exists, before the
  // first scene loads (to add an engine system ahead of the game's own).
  explicit HeadlessGame(std::string dataDir = {}, std::uint64_t seed = 1, std::vector<std::string> extraFlags = {},
                        const std::function<void(sky::Engine&)>& beforeStart = {}) {
    if (dataDir.empty()) {
      std::string pattern = (std::filesystem::temp_directory_path() / "skystunt-rig-XXXXXX").string();
      if (::mkdtemp(pattern.data()) != nullptr) {
        dataDir = pattern;
        ownsDir_ = true;
      } else {
        dataDir = "skystunt-rig-data";
      }
    }
    options_.headless = true;
    options_.dataDir = dataDir;
    options_.seed = seed;
    options_.seedGiven = true;
    options_.extra = std::move(extraFlags);
    session_ = std::make_unique<console::Session>(options_);
    if (beforeStart) beforeStart(session_->engine());
    session_->start();
    ctx_ = std::make_unique<console::Context>(console::Context{session_->engine(), session_->prefs(),
                                                               session_->device(), options_.fps, out_, err_, false,
                                                               false, {}});
    console_ = std::make_unique<console::Console>(*ctx_);
  }
  ~HeadlessGame() {
    console_.reset();
    ctx_.reset();
    session_.reset();
    if (ownsDir_) {
      std::error_code ignored;
      std::filesystem::remove_all(options_.dataDir, ignored);
    }
  }
  HeadlessGame(const HeadlessGame&) = delete;
  HeadlessGame& operator=(const HeadlessGame&) = delete;

  // Runs console commands; returns what they printed (errors are in
  // errors()).
  std::string run(std::string_view commands) {
    out_.str({});
    console_->run(commands);
    return out_.str();
  }
  // One parsed command, for callers that pick which commands to run (the
  // console fuzzer skips the slow ones); returns what it printed.
  std::string runCommand(const console::Args& args) {
    out_.str({});
    console_->runCommand(args);
    return out_.str();
  }
  // Errors printed so far, and clears them.
  std::string takeErrors() {
    std::string e = err_.str();
    err_.str({});
    return e;
  }
  bool quit() const { return ctx_->quit; }

  void tick() { session_->engine().tick(1.0f / options_.fps); }
  float fps() const { return options_.fps; }
  sky::Engine& engine() { return session_->engine(); }
  sky::PreferenceStore& prefs() { return session_->prefs(); }
  console::Session& session() { return *session_; }
  const std::string& dataDir() const { return options_.dataDir; }

 private:
  console::Options options_;
  bool ownsDir_ = false;
  std::ostringstream out_;
  std::ostringstream err_;
  std::unique_ptr<console::Session> session_;
  std::unique_ptr<console::Context> ctx_;
  std::unique_ptr<console::Console> console_;
};

}  // namespace rig
