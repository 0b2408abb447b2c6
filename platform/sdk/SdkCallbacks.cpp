/*
 * Calls a handler and turns whatever it throws into a log line, with the exception's text when it
 * derives from std::exception.
 */
#include "platform/sdk/SdkCallbacks.h"

#include <exception>
#include <string>

#include "platform/core/Log.h"

namespace sky {

void runSdkCallback(const char* what, const std::function<void()>& call) {
  try {
    call();
  } catch (const std::exception& e) {
    logError(std::string("sdk: exception in ") + what + ": " + e.what());
  } catch (...) {
    logError(std::string("sdk: unknown exception in ") + what);
  }
}

}  // namespace sky
