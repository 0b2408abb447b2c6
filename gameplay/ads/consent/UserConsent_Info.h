#pragma once
// The ad-consent flow, started by the ad orchestrator once the ad SDK has
// started (InitConsent): ask the consent SDK for the current consent
// information; if a form is available, load it; show it while consent is
// "required"; after each dismissal load a fresh one (shown again only while
// still required). Any consent-SDK error is logged and ends that branch; ads
// never wait for this flow.
//
// The request: debug region European Economic Area, no test devices, not
// tagged as under the age of consent.
#include <memory>
#include <optional>

#include "platform/core/Component.h"
#include "platform/sdk/ConsentForm.h"
#include "platform/sdk/ConsentTypes.h"

class UserConsent_Info : public sky::Component {
 public:
  // The last form loaded, or none.
  std::shared_ptr<sky::ConsentForm> _consentForm;

  void InitConsent();
  void OnConsentInfoUpdated(std::optional<sky::FormError> error);
  void LoadConsentForm();
  void OnLoadConsentForm(std::shared_ptr<sky::ConsentForm> consentForm, std::optional<sky::FormError> error);
  void OnShowForm(std::optional<sky::FormError> error);
};
