#pragma once
// Engine log. Everything the game reports goes through here so tests and the
// console can capture it; the default sink writes to standard error.
#include <functional>
#include <string>
#include <string_view>

namespace sky {

enum class LogLevel { Debug, Info, Warning, Error };

using LogSink = std::function<void(LogLevel, std::string_view)>;

// Replaces the sink; returns the previous one so a test can restore it.
LogSink setLogSink(LogSink sink);
// Debug messages are dropped unless enabled (development builds).
void setDebugLogEnabled(bool enabled);
bool debugLogEnabled();

void logMessage(LogLevel level, std::string_view message);
inline void logDebug(std::string_view m) { logMessage(LogLevel::Debug, m); }
inline void logInfo(std::string_view m) { logMessage(LogLevel::Info, m); }
inline void logWarning(std::string_view m) { logMessage(LogLevel::Warning, m); }
inline void logError(std::string_view m) { logMessage(LogLevel::Error, m); }

}  // namespace sky
