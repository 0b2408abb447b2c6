/*
 * Converts consent settings to and from their console names, using tables indexed by enum value.
 */
#include "platform/sdk/ConsentTypes.h"

#include "platform/sdk/SdkCallbacks.h"

namespace sky {

namespace {
// The order must match ConsentStatus: Required is 2 and so gives "required". A text not listed
// makes the parser return false and leave its output untouched.
constexpr const char* kStatusNames[] = {"unknown", "not-required", "required", "obtained"};
constexpr const char* kFailureNames[] = {"none", "update", "load", "show"};
}  // namespace

const char* consentStatusName(ConsentStatus status) { return kStatusNames[static_cast<int>(status)]; }

bool parseConsentStatus(std::string_view text, ConsentStatus& out) { return parseSdkName(kStatusNames, text, out); }

bool parseConsentFailure(std::string_view text, ConsentFailure& out) { return parseSdkName(kFailureNames, text, out); }

}  // namespace sky
