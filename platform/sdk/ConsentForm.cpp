/*
 * Puts a consent form up and ends it once. show() either answers with an error through the
 * timeline or keeps the handler and schedules a dismissal; dismiss() records the choice and runs
 * the handler.
 */
#include "platform/sdk/ConsentForm.h"

#include "platform/sdk/ConsentSdk.h"
#include "platform/sdk/SdkTimeline.h"

namespace sky {

void ConsentForm::show(DismissHandler onDismissed) {
  SdkTimeline& timeline = sdk_.timeline();
  if (onScreen_ || sdk_.failure() == ConsentFailure::Show) {
    const FormError error = onScreen_ ? FormError{1, "The consent form is already on screen."}
                                      : FormError{1, "Internal error (simulated show failure)."};
    timeline.after(0, [onDismissed = std::move(onDismissed), error] {
      if (onDismissed) onDismissed(error);
    });
    return;
  }
  onScreen_ = true;
  onDismissed_ = std::move(onDismissed);
  sdk_.formShown();
  // The screen holds the form while it is up, whoever else lets go of it.
  timeline.after(sdk_.formSeconds, [self = shared_from_this()] { self->dismiss(self->sdk_.statusAfterForm); });
}

void ConsentForm::dismiss(ConsentStatus chosen) {
  if (!onScreen_) return;
  onScreen_ = false;
  // Recorded before the handler runs, so the handler already reads the new choice from the SDK's
  // consentStatus().
  sdk_.recordChoice(chosen);
  // Moved out first, so a handler that shows the form again can store a new one without
  // overwriting the one running.
  DismissHandler handler = std::move(onDismissed_);
  onDismissed_ = nullptr;
  if (handler) handler(std::nullopt);
}

}  // namespace sky
