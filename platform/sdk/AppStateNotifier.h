#pragma once
// Tells its handlers when the app goes to the background or comes back.
// Notifications arrive on whatever thread the host reports them from (the
// console's `app` command, a click that leaves the app); handlers that touch
// the game hand their work to the MainThreadExecutor. A repeated state is
// not reported again.
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/sdk/AdTypes.h"

namespace sky {

class AppStateNotifier {
 public:
  using Handler = std::function<void(AppState)>;
  int addHandler(Handler handler);
  void removeHandler(int id);
  bool hasHandler(int id) const;
  std::size_t handlerCount() const;

  void notify(AppState state);
  AppState state() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::pair<int, Handler>> handlers_;
  int nextId_ = 1;
  AppState state_ = AppState::Foreground;
};

}  // namespace sky
