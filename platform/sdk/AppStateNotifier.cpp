/*
 * Keeps the current app state and a list of numbered handlers under one mutex. notify() stores a
 * changed state and copies the list while locked, then calls the copies through runSdkCallback, so
 * a handler that throws does not stop the next.
 */
#include "platform/sdk/AppStateNotifier.h"

#include <algorithm>

#include "platform/sdk/SdkCallbacks.h"

namespace sky {

int AppStateNotifier::addHandler(Handler handler) {
  std::lock_guard lock(mutex_);
  handlers_.emplace_back(nextId_, std::move(handler));
  return nextId_++;
}

void AppStateNotifier::removeHandler(int id) {
  std::lock_guard lock(mutex_);
  handlers_.erase(std::remove_if(handlers_.begin(), handlers_.end(), [id](auto& h) { return h.first == id; }),
                  handlers_.end());
}

bool AppStateNotifier::hasHandler(int id) const {
  std::lock_guard lock(mutex_);
  return std::any_of(handlers_.begin(), handlers_.end(), [id](auto& h) { return h.first == id; });
}

std::size_t AppStateNotifier::handlerCount() const {
  std::lock_guard lock(mutex_);
  return handlers_.size();
}

void AppStateNotifier::notify(AppState state) {
  std::vector<std::pair<int, Handler>> handlers;
  {
    std::lock_guard lock(mutex_);
    if (state == state_) return;
    state_ = state;
    handlers = handlers_;  // a handler may add or remove handlers
  }
  // Runs with the mutex released: a handler that calls addHandler() or state() takes the same
  // non-recursive mutex and would otherwise deadlock.
  for (auto& [id, fn] : handlers) runSdkCallback("an app-state handler", [&, &fn = fn] { fn(state); });
}

AppState AppStateNotifier::state() const {
  std::lock_guard lock(mutex_);
  return state_;
}

}  // namespace sky
