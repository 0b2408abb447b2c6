/*
 * Records what the game asks of its host and passes each request on to a backend if one is set, so
 * the state can be read back without one. Reachability changes go the other way, from
 * setReachability out to the registered listeners.
 */
#include "platform/device/Device.h"

#include <algorithm>
#include <cctype>

#include "platform/core/Log.h"

namespace sky {

const char* reachabilityName(Reachability r) {
  switch (r) {
    case Reachability::NotReachable: return "offline";
    case Reachability::ViaCarrier: return "carrier";
    case Reachability::ViaLocalArea: return "lan";
  }
  return "offline";
}

// An unknown word leaves `out` untouched.
bool parseReachability(std::string_view text, Reachability& out) {
  if (text == "offline") out = Reachability::NotReachable;
  else if (text == "carrier") out = Reachability::ViaCarrier;
  else if (text == "lan") out = Reachability::ViaLocalArea;
  else return false;
  return true;
}

// Setting the current value again notifies nobody. The new value is stored before the calls, so a
// listener that asks reads it; one removed during the round is still called from the copy.
void Device::setReachability(Reachability r) {
  if (r == reachability_) return;
  reachability_ = r;
  // Copy: a listener may add or remove listeners.
  auto listeners = listeners_;
  for (auto& [id, fn] : listeners) fn(r);
}

int Device::addReachabilityListener(std::function<void(Reachability)> listener) {
  listeners_.emplace_back(nextListener_, std::move(listener));
  return nextListener_++;
}

void Device::removeReachabilityListener(int id) {
  listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(), [id](auto& l) { return l.first == id; }),
                   listeners_.end());
}

bool Device::openUrl(std::string_view url) {
  std::string lower(url.substr(0, 8));
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  const bool web = lower.rfind("http://", 0) == 0 || lower.rfind("https://", 0) == 0;
  const bool clean = std::none_of(url.begin(), url.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; });
  if (!web || !clean || url.size() < 9) {
    logWarning("device: refused to open '" + std::string(url) + "': only http and https addresses are opened");
    return false;
  }
  openedUrls_.emplace_back(url);
  if (backend_) backend_->openUrl(std::string(url));
  return true;
}

void Device::share(std::string_view subject, std::string_view text, std::string_view chooserTitle) {
  lastShared_ = std::string(text);
  if (backend_) backend_->share(std::string(subject), std::string(text), std::string(chooserTitle));
}

void Device::vibrate(int ms) {
  // 0 becomes 1 and 5000 becomes 1000; the clamped length is recorded even with no backend.
  ms = std::clamp(ms, 1, 1000);
  ++vibrations_;
  lastVibrationMs_ = ms;
  if (backend_) backend_->vibrate(ms);
}

void Device::quit() {
  quitRequested_ = true;
  if (backend_) backend_->quit();
}

}  // namespace sky
