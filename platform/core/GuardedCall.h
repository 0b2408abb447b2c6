#pragma once
// Runs one of a component's callbacks so that nothing it throws escapes into
// the engine: the exception is logged with the component's name and the
// callback's, and the frame goes on.
#include <exception>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Log.h"

namespace sky {

template <class F>
void guardedCall(Component& c, const char* what, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    logError(c.describe() + ": exception in " + what + ": " + e.what());
  } catch (...) {
    logError(c.describe() + ": unknown exception in " + what);
  }
}

}  // namespace sky
