// The consent flow against the consent SDK stand-in, and the privacy panel
// of "Splash" with its splash-interstitial poller, on the real start-up scene.
#include "MenuRig.h"
#include "ads/Interstitial_AdManager.h"
#include "ads/consent/UserConsent_Info.h"
#include "ads/consent/privacy_script.h"
#include "platform/sdk/ConsentSdk.h"

using namespace sky;
using namespace menu_test;

// Runs the consent component alone in a scene of its own, so no other start-up code asks for
// consent and the form counts come from the test's own calls.
class Consent : public MenuRig {
 protected:
  Consent() {
    // The builder runs at every load and points consent at the new component. Any pointer kept
    // from before a load is stale.
    engine->registerScene("ConsentOnly", [this](Engine& e) {
      consent = e.createObject("Consent")->addComponent<UserConsent_Info>();
    });
    engine->loadSceneNow("ConsentOnly");
    frames(1);
  }
  ConsentSdk& sdkConsent() { return sdk().consent(); }
  UserConsent_Info* consent = nullptr;
};

TEST_F(Consent, FormIsShownOnlyWhileConsentIsRequired) {
  struct Case {
    const char* what;
    ConsentStatus status;
    ConsentStatus chosen;  // what the player picks on the form
    int formsShownAfter3s;
    bool formKept;
  };
  const Case cases[] = {
      {"already obtained: loaded and kept, never shown", ConsentStatus::Obtained, ConsentStatus::Obtained, 0, true},
      {"not required: no form at all", ConsentStatus::NotRequired, ConsentStatus::Obtained, 0, false},
      {"required: shown once, then a fresh one is kept", ConsentStatus::Required, ConsentStatus::Obtained, 1, true},
      // formSeconds 1 + two loads of 0.3 s each per round: 2 rounds in 3 s.
      {"still required after dismissal: shown again", ConsentStatus::Required, ConsentStatus::Required, 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Loading the scene again gives each row a new component, without a form kept from the row
    // before.
    engine->loadSceneNow("ConsentOnly");
    frames(1);
    // Both the status and the answer to the form are set before the flow starts, because
    // InitConsent begins by asking for the status.
    sdkConsent().setStatus(c.status);
    sdkConsent().statusAfterForm = c.chosen;
    // The count runs on across the rows, so each row compares with its own starting value.
    const int shownBefore = sdkConsent().formsShown();
    consent->InitConsent();
    runFor(3);
    EXPECT_EQ(sdkConsent().formsShown() - shownBefore, c.formsShownAfter3s);
    EXPECT_EQ(consent->_consentForm != nullptr, c.formKept);
    // Has to hold before the lines below look inside the optional. The request is the same in
    // every row: EEA as debug geography, no test devices and no under-age tag.
    ASSERT_TRUE(sdkConsent().lastRequest().has_value());
    EXPECT_EQ(sdkConsent().lastRequest()->debug.geography, DebugGeography::EEA);
    EXPECT_TRUE(sdkConsent().lastRequest()->debug.testDeviceHashedIds.empty());
    EXPECT_FALSE(sdkConsent().lastRequest()->tagForUnderAgeOfConsent);
  }
}

TEST_F(Consent, ErrorsAreLoggedAndEndTheFlow) {
  struct Case {
    const char* what;
    ConsentFailure failure;
    bool offline;
  };
  for (const Case& c : {Case{"update fails", ConsentFailure::Update, false}, Case{"load fails", ConsentFailure::Load, false},
                        Case{"show fails", ConsentFailure::Show, false}, Case{"offline", ConsentFailure::None, true}}) {
    SCOPED_TRACE(c.what);
    engine->loadSceneNow("ConsentOnly");
    frames(1);
    // With this status a working flow shows a form within 3 s, as the test above proves, so its
    // absence here comes from the failure.
    sdkConsent().setStatus(ConsentStatus::Required);
    sdkConsent().setFailure(c.failure);
    if (c.offline) device.setReachability(Reachability::NotReachable);
    // Created anew for each row and after the scene is loaded, so a message from an earlier row
    // cannot satisfy the check.
    testing_support::LogCapture logs;
    const int shownBefore = sdkConsent().formsShown();
    consent->InitConsent();
    runFor(3);
    EXPECT_TRUE(logs.contains("error: Consent (UserConsent_Info): consent error"));
    EXPECT_EQ(sdkConsent().formsShown(), shownBefore) << "nothing shown, no retry";
    // The failure and the reachability are set outside the scene and are not undone by loading it
    // again, so each row puts them back.
    sdkConsent().setFailure(ConsentFailure::None);
    device.setReachability(Reachability::ViaLocalArea);
  }
}

TEST_F(Consent, AReplyAfterTheSceneIsGoneIsDropped) {
  sdkConsent().setStatus(ConsentStatus::Required);
  consent->InitConsent();
  // Loaded without a tick after InitConsent, while the request is still open. The 3 s that follow
  // are enough for a form to appear if the reply were still acted on.
  engine->loadSceneNow("AdsOnly");  // the consent object goes before the reply
  runFor(3);
  EXPECT_EQ(sdkConsent().formsShown(), 0);
}

class PrivacySplash : public MenuRig {
 protected:
  // Returns nothing because the fatal checks need a void function. A failed one leaves only
  // launch, so script may still be null in the test that called it.
  void launch() {
    ASSERT_TRUE(engine->loadSceneNow("Splash"));
    frames(1);
    script = engine->findComponent<privacy_script>();
    ASSERT_NE(script, nullptr);
  }
  privacy_script* script = nullptr;
};

TEST_F(PrivacySplash, AFreshSaveWaitsForThePlayersChoice) {
  struct Case {
    const char* what;
    int acceptedBefore;
    const char* choice;  // nullptr: no panel to answer
    int acceptedAfter;
  };
  for (const Case& c : {Case{"accepted", 0, "accept_privacy", 1}, Case{"declined", 0, "cancel_privacy", 0},
                        Case{"accepted at an earlier launch", 1, nullptr, 1}}) {
    SCOPED_TRACE(c.what);
    // Statics outlive a scene, so without this a row would start with what the launch before it
    // left behind.
    resetGameStatics();
    // Saved values have to be in place before launch, since the splash scene decides at its start
    // which panel to show.
    store.setInt(keys::policyAccepted, c.acceptedBefore);
    // Any value other than 0 would do: it shows that the launch really writes the 0 expected
    // below.
    store.setInt(keys::on_back_Ad_counter, 5);
    launch();
    EXPECT_EQ(store.getInt(keys::on_back_Ad_counter), 0) << "written at each launch";
    EXPECT_EQ(script->privacy_panel->activeSelf(), c.choice != nullptr);
    EXPECT_EQ(script->loading_panel->activeSelf(), c.choice == nullptr);
    if (c.choice) {
      // Longer than the 9.2 s that later suffice to reach the menu, so the scene staying put is
      // due to the open panel and not to a bar that is still filling.
      runFor(12);
      EXPECT_EQ(engine->activeSceneName(), "Splash") << "the loading bar waits";
      EXPECT_GE(sdk().consent().formsShown(), 1) << "the ad start-up ran the consent flow meanwhile";
      // Both answers close the panel and start the loading bar; they differ only in the saved
      // value checked below.
      ASSERT_TRUE(callOperation(*script, c.choice));
      EXPECT_FALSE(script->privacy_panel->activeSelf());
      EXPECT_TRUE(script->loading_panel->activeSelf());
    }
    EXPECT_EQ(store.getInt(keys::policyAccepted), c.acceptedAfter);
    // Counts from the answer, or from the launch when there was no panel, because that is when the
    // bar starts.
    runFor(9.2);
    EXPECT_EQ(engine->activeSceneName(), "MainMenu");
    // The menu's own privacy panel offers acceptance while it is missing.
    menu().privacyOpen();
    EXPECT_EQ(shown(menu().accept_button), c.acceptedAfter != 1);
  }
}

TEST_F(PrivacySplash, TheFirstInterstitialShowsAtTheFirstPollAfterItLoads) {
  // The start-up requests the interstitial at 1.2 s; it loads at about 1.5 s.
  sdk().ads().config(AdFormat::Interstitial).latencySeconds = 0.3f;
  launch();
  // The ad is ready by now, but the poll at 2 s has not come, so loaded and not yet shown can both
  // be seen.
  runFor(1.8);
  EXPECT_TRUE(Interstitial_AdManager::isSplashInterstitialAdLoaded);
  EXPECT_FALSE(presented(AdFormat::Interstitial));
  // Brings the time to 2.05 s, just past that poll.
  runFor(0.25);
  EXPECT_TRUE(presented(AdFormat::Interstitial)) << "over the privacy panel, 2 s after the start";
  // Showing the ad uses up the flag, and the poller stops with it, so the splash does not show a
  // second one.
  EXPECT_FALSE(Interstitial_AdManager::isSplashInterstitialAdLoaded);
  EXPECT_FALSE(script->isInvoking("showIntersetial"));
}

TEST_F(PrivacySplash, WithoutAnAdThePollerKeepsPollingUntilTheSceneEnds) {
  device.setReachability(Reachability::NotReachable);
  // Already accepted, so no panel holds up the loading bar and the scene can end by itself.
  store.setInt(keys::policyAccepted, 1);
  launch();
  runFor(5);
  EXPECT_TRUE(script->isInvoking("showIntersetial"));
  EXPECT_FALSE(presented(AdFormat::Interstitial));
  // 10 s in all, more than the bar needs: a poller that finds no ad does not keep the player from
  // the menu.
  runFor(5);
  EXPECT_EQ(engine->activeSceneName(), "MainMenu");
}
