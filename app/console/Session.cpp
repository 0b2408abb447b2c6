#include "app/console/Session.h"

#include <filesystem>

#include "content/Scenes.h"
#include "content/levels/Autopilot.h"
#include "options/GameOptions.h"
#include "platform/core/Log.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "platform/record/RecordService.h"
#include "platform/sdk/SdkServices.h"
#include "shell/SceneNames.h"

namespace console {

Session::Session(const Options& o) {
  dataDir_ = o.dataDir.empty() ? defaultDataDir() : o.dataDir;
  std::error_code ec;
  std::filesystem::create_directories(dataDir_, ec);
  if (ec) sky::logError("cannot create data directory " + dataDir_ + ": " + ec.message());
  auto store = std::make_unique<sky::SqlitePreferenceStore>(std::filesystem::path(dataDir_) / "prefs.sqlite3");
  const std::string damaged = store->movedAsidePath().value_or("");
  prefs_ = std::move(store);

  device_.setSystemMemoryMb(o.memoryMb);
  device_.setReachability(o.network);
  device_.setDevelopmentBuild(o.dev);
  sky::setDebugLogEnabled(o.dev);

  engine_ = std::make_unique<sky::Engine>();
  engine_->setPrefs(prefs_.get());
  engine_->setDevice(&device_);
  if (o.seedGiven) engine_->random().seed(o.seed);
  content::registerAll(*engine_);
  // --autopilot: the computer driver takes every player car that appears.
  for (const std::string& flag : o.extra)
    if (flag == "--autopilot") content::keepAutopilotOn(*engine_, true);
  sky::SdkServices::install(*engine_, dataDir_);
  // After the preferences: a damaged save file has been moved aside by now.
  sky::RecordService::install(*engine_, std::filesystem::path(dataDir_) / "prefs.sqlite3", damaged);
}

Session::~Session() {
  engine_.reset();  // components may write prefs on the way out
  prefs_.reset();
}

void Session::start() {
  // The player's options hold from the first frame on (a phone's saved
  // neutral zone, the graphics choice).
  GameOptions::applySaved(*prefs_, *engine_);
  engine_->loadSceneNow(scenes::Splash);
}

}  // namespace console
