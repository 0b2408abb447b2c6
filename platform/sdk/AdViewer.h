#pragma once
// Where a shown full-screen ad goes: the desktop game draws it as a house ad
// the player can watch to the end or close early; headless, the console says
// what the player does (HeadlessAdViewer). The viewer answers through the
// ad's click() and dismiss(watchedToEnd) when the player acts; a rewarded
// ad pays only when dismissed after being watched to the end.
#include <memory>

namespace sky {

class FullScreenAd;

class AdViewer {
 public:
  virtual ~AdViewer() = default;
  virtual void present(const std::shared_ptr<FullScreenAd>& ad) = 0;
};

}  // namespace sky
