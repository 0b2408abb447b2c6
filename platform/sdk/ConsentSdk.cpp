/*
 * Answers consent updates and form loads through the timeline after latencySeconds. An update that
 * succeeds decides formAvailable_, which a later form load depends on, so an update has to come
 * first.
 */
#include "platform/sdk/ConsentSdk.h"

#include "platform/sdk/ConsentForm.h"
#include "platform/sdk/SdkTimeline.h"

namespace sky {

void ConsentSdk::requestConsentInfoUpdate(const ConsentRequestParameters& parameters, UpdateHandler onUpdated) {
  lastRequest_ = parameters;
  timeline_.after(latencySeconds, [this, onUpdated = std::move(onUpdated)] {
    // Network, failure setting and status are read when the reply runs, not when the request was
    // made. Being offline takes precedence over a simulated failure, and either error leaves
    // formAvailable_ as it was.
    std::optional<FormError> error;
    if (!online()) error = FormError{2, "Network error: the consent service cannot be reached."};
    else if (failure_ == ConsentFailure::Update) error = FormError{1, "Internal error (simulated update failure)."};
    else formAvailable_ = status_ != ConsentStatus::NotRequired;
    if (onUpdated) onUpdated(error);
  });
}

void ConsentSdk::loadConsentForm(LoadHandler onLoaded) {
  timeline_.after(latencySeconds, [this, onLoaded = std::move(onLoaded)] {
    if (!onLoaded) return;
    if (!online()) return onLoaded(nullptr, FormError{2, "Network error: the consent form cannot be loaded."});
    if (failure_ == ConsentFailure::Load)
      return onLoaded(nullptr, FormError{1, "Internal error (simulated load failure)."});
    if (!formAvailable_) return onLoaded(nullptr, FormError{3, "No consent form is available."});
    onLoaded(std::make_shared<ConsentForm>(*this), std::nullopt);
  });
}

}  // namespace sky
