#pragma once
// One running game: the saved state opened from the data directory, the
// device, the engine with its scenes and templates, started in "Splash".
// Both the headless runner and the desktop game run a Session.
#include <memory>
#include <string>

#include "app/console/Options.h"
#include "platform/core/Engine.h"
#include "platform/device/Device.h"
#include "platform/prefs/PreferenceStore.h"

namespace console {

class Session {
 public:
  explicit Session(const Options& options);
  ~Session();

  sky::Engine& engine() { return *engine_; }
  sky::PreferenceStore& prefs() { return *prefs_; }
  sky::Device& device() { return device_; }
  const std::string& dataDir() const { return dataDir_; }

  // Loads the first scene. Separate from construction so a host can add
  // its systems (window, audio) first.
  void start();

 private:
  std::string dataDir_;
  sky::Device device_;
  std::unique_ptr<sky::PreferenceStore> prefs_;
  std::unique_ptr<sky::Engine> engine_;
};

}  // namespace console
