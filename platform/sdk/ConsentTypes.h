#pragma once
// Plain values of the consent SDK stand-in. Status numbers follow the
// consent service's: 0 unknown, 1 not required, 2 required, 3 obtained.
#include <string>
#include <string_view>
#include <vector>

namespace sky {

enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };
const char* consentStatusName(ConsentStatus status);  // "unknown", "not-required", "required", "obtained"
bool parseConsentStatus(std::string_view text, ConsentStatus& out);

enum class DebugGeography { Disabled = 0, EEA = 1, NotEEA = 2 };

struct ConsentDebugSettings {
  DebugGeography geography = DebugGeography::Disabled;
  std::vector<std::string> testDeviceHashedIds;
};

struct ConsentRequestParameters {
  bool tagForUnderAgeOfConsent = false;
  ConsentDebugSettings debug;
};

struct FormError {
  int code = 0;
  std::string message;
};

// Which step of the consent flow fails (set from the console).
enum class ConsentFailure { None, Update, Load, Show };
bool parseConsentFailure(std::string_view text, ConsentFailure& out);  // none, update, load, show

}  // namespace sky
