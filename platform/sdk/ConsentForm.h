#pragma once
// A loaded consent form of the consent SDK stand-in. show() puts it on screen;
// it is dismissed when the user has chosen (dismiss(), called by whoever
// draws it; headless, the consent SDK dismisses it after formSeconds with its
// statusAfterForm), and then the dismissal handler runs with no error. A
// form that cannot be shown (simulated failure, already on screen) calls the
// handler with an error instead.
#include <functional>
#include <memory>
#include <optional>

#include "platform/sdk/ConsentTypes.h"

namespace sky {

class ConsentSdk;

class ConsentForm : public std::enable_shared_from_this<ConsentForm> {
 public:
  using DismissHandler = std::function<void(std::optional<FormError>)>;
  explicit ConsentForm(ConsentSdk& sdk) : sdk_(sdk) {}

  void show(DismissHandler onDismissed);
  // The user's choice ends the form.
  void dismiss(ConsentStatus chosen);
  bool onScreen() const { return onScreen_; }

 private:
  ConsentSdk& sdk_;
  bool onScreen_ = false;
  DismissHandler onDismissed_;
};

}  // namespace sky
