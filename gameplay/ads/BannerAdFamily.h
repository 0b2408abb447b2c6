#pragma once
// The one mechanism behind the three banner views (standard, medium
// rectangle, adaptive). Each manager keeps its fields under its own names
// and hands the mechanism a BannerRow saying where they are; one table in
// BannerAdFamily.cpp holds what differs (size, and whether the view keeps
// All_AdsManager::bannerIsshowing). The three share their log texts.
//
// First run: claim the singleton; in test-ad builds every unit id becomes
// the network's test id. Request: skipped offline or when memory is not
// above RAM_CHECK; creates the view on first use, loads a new ad into it and
// hides it, so a request always leaves the banner hidden until the next
// show. Show: only online, with a view and a loaded ad. Destroy: online the
// view goes and the next unit id is used; offline it is only hidden, so it
// survives until the network is back. A load failure lowers the loaded flag
// and nothing retries.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/sdk/AdTypes.h"
#include "platform/sdk/BannerView.h"

// Where a manager keeps its state, under its own names. What differs
// between the three views beyond that is the table in BannerAdFamily.cpp.
struct BannerRow {
  sky::AdFormat format;  // Banner, MediumRectangle or AdaptiveBanner
  std::shared_ptr<sky::BannerView>* view;
  std::vector<std::string>* unitIds;
  int* index;
  bool* loaded;
  bool* freshLoad;
  int ramCheck;
  sky::AdPosition position;
  bool (*claim)(sky::Component&);  // claimAdManagerInstance<Manager>
};

class BannerAdFamily : public sky::Component {
 public:
  // "<view field> <view state>|none", for `ads status`.
  std::string heldAdLine();

 protected:
  virtual BannerRow row() = 0;

  void start() override;
  void requestAd();
  void showAd();
  void hideAd();
  void destroyAd();

 private:
  void attachEvents(const std::shared_ptr<sky::BannerView>& view);
};
