#pragma once
// The one mechanism behind the four full-screen formats (interstitial,
// rewarded, rewarded interstitial, app open). Each manager keeps its fields
// under its own names and hands the mechanism a FullScreenRow saying where
// they are; one table in FullScreenAdFamily.cpp holds what differs (texts,
// unit-id rotation, whether its ads move
// All_AdsManager::_AdShownCheckForAppOpen). What only the app-open ad does
// (expiry, banner hand-over, retry back-off) goes in the hooks.
//
// Request: skipped offline or when memory is not above RAM_CHECK; destroys
// the held ad, then loads unit id [index]. A completion with an ad takes the
// slot (also when it displaces a newer request's ad, which is not
// destroyed), raises the loaded and fresh-load flags and gets the event
// handlers; a load error leaves the slot empty and nothing retries. The
// loaded flag is up exactly while the slot holds an ad that can be shown:
// it goes down when the held ad is destroyed or closes, and a failed reload
// leaves it down for the reconnect sequence to see. Closed: the index
// advances by the row's rotation and the format reloads. Failed to open:
// the flag follows the ad (a show refused while another ad held the screen
// keeps both); only the app-open hook reloads.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/sdk/AdTypes.h"
#include "platform/sdk/FullScreenAd.h"

// Where a manager keeps its state, under its own names. What differs
// between the formats beyond that is the table in FullScreenAdFamily.cpp.
struct FullScreenRow {
  sky::AdFormat format;
  std::shared_ptr<sky::FullScreenAd>* held;
  std::vector<std::string>* unitIds;
  int* index;
  bool* loaded;
  bool* freshLoad;  // null: the format has none
  int ramCheck;
  bool (*claim)(sky::Component&);  // claimAdManagerInstance<Manager>
};

class FullScreenAdFamily : public sky::Component {
 public:
  // The slot holds an ad the SDK can show.
  bool heldReady();
  // "<slot field> <ad state>|none", for `ads status`.
  std::string heldAdLine();

 protected:
  virtual FullScreenRow row() = 0;
  // What only the app-open ad does; the others do nothing here.
  virtual void onLoaded() {}
  virtual void onOpened() {}
  virtual void onClosing() {}
  virtual void onShowFailed() {}

  void start() override;
  // The shared first run; false for a copy that lost the singleton claim.
  bool firstRun();
  void requestAndLoad();
  // Shows the held ad if online and ready, else says it is not ready.
  void showHeld();
  void destroyHeld();

 private:
  void loadCompleted(std::shared_ptr<sky::FullScreenAd> ad, std::optional<sky::AdError> error);
  void attachEvents(sky::FullScreenAd& ad);
  void seen(const char* what);
  void closed();
  void showFailed(const sky::AdError& error);

  // Set when a seen ad closes; the completion of the next load clears it and
  // ends the app-open pause.
  bool reloadEndsAppOpenPause_ = false;
};
