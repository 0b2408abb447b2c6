#pragma once
// Stand-in for the consent SDK: a consent-information update with request
// parameters, whether a form is available, the consent status, and form
// load and show. Replies come on the main thread after latencySeconds
// (unscaled). The service needs the network: an update or form load that
// finishes while the device is offline fails. The status on record is set
// from the console (`consent status ...`); a form is available whenever
// consent is not "not required". Failures are set per step.
//
// Tunables: latencySeconds 0.3, formSeconds 1 (how long the headless user
// looks at the form), statusAfterForm obtained (what the user chooses).
#include <functional>
#include <memory>
#include <optional>

#include "platform/device/Device.h"
#include "platform/sdk/ConsentTypes.h"

namespace sky {

class ConsentForm;
class SdkTimeline;

class ConsentSdk {
 public:
  using UpdateHandler = std::function<void(std::optional<FormError>)>;
  using LoadHandler = std::function<void(std::shared_ptr<ConsentForm>, std::optional<FormError>)>;

  ConsentSdk(SdkTimeline& timeline, Device& device) : timeline_(timeline), device_(device) {}

  void requestConsentInfoUpdate(const ConsentRequestParameters& parameters, UpdateHandler onUpdated);
  bool isConsentFormAvailable() const { return formAvailable_; }
  ConsentStatus consentStatus() const { return status_; }
  void loadConsentForm(LoadHandler onLoaded);

  // Simulation settings.
  void setStatus(ConsentStatus status) { status_ = status; }
  void setFailure(ConsentFailure failure) { failure_ = failure; }
  ConsentFailure failure() const { return failure_; }
  float latencySeconds = 0.3f;
  float formSeconds = 1.0f;
  ConsentStatus statusAfterForm = ConsentStatus::Obtained;

  // What has happened, for tests and the console.
  const std::optional<ConsentRequestParameters>& lastRequest() const { return lastRequest_; }
  int formsShown() const { return formsShown_; }

  // Plumbing for forms.
  SdkTimeline& timeline() { return timeline_; }
  void formShown() { ++formsShown_; }
  void recordChoice(ConsentStatus chosen) { status_ = chosen; }

 private:
  bool online() const { return device_.reachability() != Reachability::NotReachable; }

  SdkTimeline& timeline_;
  Device& device_;
  ConsentStatus status_ = ConsentStatus::Required;
  ConsentFailure failure_ = ConsentFailure::None;
  bool formAvailable_ = false;
  std::optional<ConsentRequestParameters> lastRequest_;
  int formsShown_ = 0;
};

}  // namespace sky
