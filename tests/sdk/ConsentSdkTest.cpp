// The consent SDK stand-in.
#include <optional>

#include "SdkRig.h"
#include "platform/sdk/ConsentForm.h"

using namespace sky;
using namespace sdk_test;

class ConsentStandIn : public SdkRig {
 protected:
  ConsentSdk& consent() { return services->consent(); }
  std::optional<FormError> update() {
    // The outer optional records that the callback ran, the inner one its error. With no reply the
    // helper returns an error of code -1, so silence cannot pass for success.
    std::optional<std::optional<FormError>> got;
    ConsentRequestParameters request;
    request.debug.geography = DebugGeography::EEA;
    consent().requestConsentInfoUpdate(request, [&](std::optional<FormError> e) { got = e; });
    runFor(1);
    EXPECT_TRUE(got);
    return got ? *got : FormError{-1, "no reply"};
  }
  std::shared_ptr<ConsentForm> load(std::optional<FormError>* error = nullptr) {
    std::shared_ptr<ConsentForm> form;
    consent().loadConsentForm([&](std::shared_ptr<ConsentForm> f, std::optional<FormError> e) {
      form = std::move(f);
      if (error) *error = e;
    });
    runFor(1);
    return form;
  }
};

TEST_F(ConsentStandIn, UpdateReportsTheStatusOnRecordAndWhetherAFormIsAvailable) {
  EXPECT_FALSE(consent().isConsentFormAvailable()) << "nothing is known before an update";
  for (auto [status, available] : {std::pair{ConsentStatus::Required, true}, std::pair{ConsentStatus::Obtained, true},
                                   std::pair{ConsentStatus::NotRequired, false}}) {
    consent().setStatus(status);
    EXPECT_FALSE(update());
    EXPECT_EQ(consent().consentStatus(), status);
    EXPECT_EQ(consent().isConsentFormAvailable(), available);
  }
  ASSERT_TRUE(consent().lastRequest());
  EXPECT_EQ(consent().lastRequest()->debug.geography, DebugGeography::EEA);
}

TEST_F(ConsentStandIn, AShownFormIsDismissedWithTheUsersChoice) {
  ASSERT_FALSE(update());
  auto form = load();
  ASSERT_TRUE(form);
  std::optional<std::optional<FormError>> dismissed;
  form->show([&](std::optional<FormError> e) { dismissed = e; });
  // The form is up as soon as show() returns, before a frame has run.
  EXPECT_TRUE(form->onScreen());
  runFor(consent().formSeconds + 0.1);
  ASSERT_TRUE(dismissed);
  // The callback ran, and its inner value is empty: the form closed without an error.
  EXPECT_FALSE(*dismissed);
  EXPECT_EQ(consent().consentStatus(), ConsentStatus::Obtained);
  EXPECT_EQ(consent().formsShown(), 1);
}

TEST_F(ConsentStandIn, EachStepCanFailAndTheServiceNeedsTheNetwork) {
  consent().setFailure(ConsentFailure::Update);
  EXPECT_TRUE(update());
  consent().setFailure(ConsentFailure::None);
  ASSERT_FALSE(update());
  consent().setFailure(ConsentFailure::Load);
  std::optional<FormError> error;
  EXPECT_FALSE(load(&error));
  EXPECT_TRUE(error);
  consent().setFailure(ConsentFailure::Show);
  // The load needs the failure cleared, while the show needs it set, so the lambda switches it off
  // just for the load.
  auto form = [&] {
    consent().setFailure(ConsentFailure::None);
    auto f = load();
    consent().setFailure(ConsentFailure::Show);
    return f;
  }();
  ASSERT_TRUE(form);
  std::optional<std::optional<FormError>> dismissed;
  form->show([&](std::optional<FormError> e) { dismissed = e; });
  frames(2);
  ASSERT_TRUE(dismissed);
  EXPECT_TRUE(*dismissed);
  consent().setFailure(ConsentFailure::None);
  device.setReachability(Reachability::NotReachable);
  EXPECT_TRUE(update());
  EXPECT_FALSE(load(&error));
  // The variable still held the earlier load failure; the helper overwrites it, so this code
  // belongs to the offline load.
  EXPECT_EQ(error->code, 2);
}
