/*
 * Sends each message to one replaceable sink, with a mutex covering both the swap and the call.
 * Debug messages are dropped before the lock is taken.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <mutex>

namespace sky {
namespace {

std::mutex& sinkMutex() {
  static std::mutex m;
  return m;
}

void stderrSink(LogLevel level, std::string_view message) {
  // Indexed by LogLevel, so the order must match the enum.
  static const char* const prefixes[] = {"debug: ", "", "warning: ", "error: "};
  std::fprintf(stderr, "%s%.*s\n", prefixes[static_cast<int>(level)], static_cast<int>(message.size()),
               message.data());
  std::fflush(stderr);
}

// A function-local static, so logging during another file's static initialisation finds the sink
// already built.
LogSink& currentSink() {
  static LogSink sink = stderrSink;
  return sink;
}

bool gDebugEnabled = false;

}  // namespace

LogSink setLogSink(LogSink sink) {
  std::lock_guard lock(sinkMutex());
  LogSink previous = std::move(currentSink());
  currentSink() = sink ? std::move(sink) : LogSink(stderrSink);
  return previous;
}

void setDebugLogEnabled(bool enabled) { gDebugEnabled = enabled; }
bool debugLogEnabled() { return gDebugEnabled; }

void logMessage(LogLevel level, std::string_view message) {
  if (level == LogLevel::Debug && !gDebugEnabled) return;
  // The analytics readiness check logs from a worker thread, hence the lock.
  std::lock_guard lock(sinkMutex());
  // Runs under a non-recursive mutex: a sink must not log or call setLogSink.
  currentSink()(level, message);
}

}  // namespace sky
