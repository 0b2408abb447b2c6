#pragma once
// The device the game runs on: memory, network reachability, build flavour,
// and the few things the game asks of the host (keep awake, quit, open a web
// address, share text). The headless runner keeps the state; the desktop and
// phone backends act on it through DeviceBackend.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace sky {

enum class Reachability { NotReachable = 0, ViaCarrier = 1, ViaLocalArea = 2 };

const char* reachabilityName(Reachability r);  // "offline", "carrier", "lan"
bool parseReachability(std::string_view text, Reachability& out);

class DeviceBackend {
 public:
  virtual ~DeviceBackend() = default;
  virtual void openUrl(const std::string& /*url*/) {}
  virtual void share(const std::string& /*subject*/, const std::string& /*text*/, const std::string& /*title*/) {}
  virtual void quit() {}
  // A buzz of `ms` milliseconds where the device has a vibrator.
  virtual void vibrate(int /*ms*/) {}
};

class Device {
 public:
  int systemMemoryMb() const { return memoryMb_; }
  void setSystemMemoryMb(int mb) { memoryMb_ = mb; }

  Reachability reachability() const { return reachability_; }
  // Listeners hear every change; the ad services use it to go on- or offline.
  void setReachability(Reachability r);
  int addReachabilityListener(std::function<void(Reachability)> listener);
  void removeReachabilityListener(int id);

  bool developmentBuild() const { return developmentBuild_; }
  void setDevelopmentBuild(bool dev) { developmentBuild_ = dev; }

  bool keepAwake() const { return keepAwake_; }
  void setKeepAwake(bool on) { keepAwake_ = on; }

  // Opens only http and https addresses, handed to the backend as they are
  // (never through a shell). Returns false, with a message, for anything else.
  bool openUrl(std::string_view url);
  void share(std::string_view subject, std::string_view text, std::string_view chooserTitle);
  void quit();
  bool quitRequested() const { return quitRequested_; }
  // Hands a buzz of `ms` (clamped to 1..1000) to the host; hosts without a
  // vibrator ignore it.
  void vibrate(int ms);

  // What was asked of the host, for tests and the console.
  const std::vector<std::string>& openedUrls() const { return openedUrls_; }
  const std::string& lastSharedText() const { return lastShared_; }
  int vibrations() const { return vibrations_; }
  int lastVibrationMs() const { return lastVibrationMs_; }

  void setBackend(DeviceBackend* backend) { backend_ = backend; }

 private:
  int memoryMb_ = 4096;
  Reachability reachability_ = Reachability::ViaLocalArea;
  bool developmentBuild_ = false;
  bool keepAwake_ = false;
  bool quitRequested_ = false;
  std::vector<std::string> openedUrls_;
  std::string lastShared_;
  int vibrations_ = 0;
  int lastVibrationMs_ = 0;
  DeviceBackend* backend_ = nullptr;
  std::vector<std::pair<int, std::function<void(Reachability)>>> listeners_;
  int nextListener_ = 1;
};

}  // namespace sky
