#pragma once
// Interstitials: loaded one at a time from interstitialAdUnitIDs and shown by
// All_AdsManager (and the splash poller). The first id serves only until the
// first interstitial closes; after that the index cycles over the others
// (0, 1, 2, 1, 2, ...). The loaded flag stays up after a close, until a
// later show fails. The floor slot interstitialAdFloring is kept for a floor
// loader the game does not have yet; nothing fills it. Mechanism:
// FullScreenAdFamily.
// Set in the scene: interstitialAdUnitIDs, IntersetialFloringId, RAM_CHECK (MB).
#include "ads/FullScreenAdFamily.h"
#include "platform/core/Ref.h"

class Interstitial_AdManager : public FullScreenAdFamily {
 public:
  static inline sky::Ref<Interstitial_AdManager> Instance;
  static inline bool isSplashInterstitialAdLoaded = false;

  std::vector<std::string> interstitialAdUnitIDs;
  int _interstitialCount = 0;
  std::shared_ptr<sky::FullScreenAd> interstitialAd;
  std::shared_ptr<sky::FullScreenAd> interstitialAdFloring;
  std::string IntersetialFloringId;
  bool isInterstitialAdLoaded = false;
  int RAM_CHECK = 0;

  void RequestAndLoadInterstitialAd() { requestAndLoad(); }
  void ShowInterstitialAd() { showHeld(); }
  void ShowIntersetialAdForPopup() { showHeld(); }

 protected:
  void start() override;
  FullScreenRow row() override;
};
