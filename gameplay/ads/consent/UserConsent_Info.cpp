/*
 * Runs the consent flow as a chain of SDK callbacks: InitConsent leads to OnConsentInfoUpdated,
 * then to LoadConsentForm, OnLoadConsentForm and, if the form is shown, OnShowForm, which loads
 * again. A step starts the next one only when no error came back.
 */
#include "ads/consent/UserConsent_Info.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/sdk/SdkServices.h"

namespace {

void logFormError(const UserConsent_Info& self, const sky::FormError& e) {
  sky::logError(self.describe() + ": consent error " + std::to_string(e.code) + ": " + e.message);
}

}  // namespace

// The SDK answers later, possibly after this component's scene is gone: each
// handler holds a reference that reads null then, and does nothing.

void UserConsent_Info::InitConsent() {
  sky::ConsentRequestParameters request;
  request.debug.geography = sky::DebugGeography::EEA;
  request.debug.testDeviceHashedIds = {};
  request.tagForUnderAgeOfConsent = false;
  sky::Ref<UserConsent_Info> self = this;
  sky::SdkServices::of(engine()).consent().requestConsentInfoUpdate(request, [self](std::optional<sky::FormError> e) {
    if (UserConsent_Info* c = self.get()) c->OnConsentInfoUpdated(std::move(e));
  });
}

void UserConsent_Info::OnConsentInfoUpdated(std::optional<sky::FormError> error) {
  if (error) {
    logFormError(*this, *error);
    return;
  }
  // With no form available the flow ends here, and nothing is logged.
  if (sky::SdkServices::of(engine()).consent().isConsentFormAvailable()) LoadConsentForm();
}

void UserConsent_Info::LoadConsentForm() {
  sky::Ref<UserConsent_Info> self = this;
  sky::SdkServices::of(engine()).consent().loadConsentForm(
      [self](std::shared_ptr<sky::ConsentForm> form, std::optional<sky::FormError> e) {
        if (UserConsent_Info* c = self.get()) c->OnLoadConsentForm(std::move(form), std::move(e));
      });
}

void UserConsent_Info::OnLoadConsentForm(std::shared_ptr<sky::ConsentForm> consentForm,
                                         std::optional<sky::FormError> error) {
  if (error) {
    logFormError(*this, *error);
    return;
  }
  // Stored whether or not it will be shown. The member also keeps the form alive while it is on
  // screen, after this handler has returned.
  _consentForm = std::move(consentForm);
  // A null form without an error ends the flow quietly; it has already replaced the form held
  // before.
  if (!_consentForm) return;
  if (sky::SdkServices::of(engine()).consent().consentStatus() == sky::ConsentStatus::Required) {
    sky::Ref<UserConsent_Info> self = this;
    _consentForm->show([self](std::optional<sky::FormError> e) {
      if (UserConsent_Info* c = self.get()) c->OnShowForm(std::move(e));
    });
  }
}

void UserConsent_Info::OnShowForm(std::optional<sky::FormError> error) {
  if (error) {
    logFormError(*this, *error);
    return;
  }
  // The new form passes through OnLoadConsentForm, which reads the consent status afresh: still
  // Required shows it at once, and with another status it is only kept.
  LoadConsentForm();
}

SKY_BIND(UserConsent_Info) {
  b.op("InitConsent", &UserConsent_Info::InitConsent);
  b.op("LoadConsentForm", &UserConsent_Info::LoadConsentForm);
}
