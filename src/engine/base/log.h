#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "engine/base/error.h"

namespace engine {

enum class LogLevel { kMessage, kWarning, kError };

// Writes one line to the console, or to the innermost LogCapture.
void WriteLog(LogLevel level, std::string_view text);

template <class... Args>
void LogMessage(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::kMessage, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::kWarning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::kError, fmt::format(format, std::forward<Args>(args)...));
}

// Whether this game has not asked about `report` before: for a fault that every use would meet
// again, so that it is logged once however often it is met.
bool IsFirstReport(const std::string& report);

// Runs one callback of many: what it throws is logged, so that the others still have their turn.
// A FatalError goes on to the host.
template <class Step>
void RunLoggingErrors(Step&& step) {
  try {
    step();
  } catch (const FatalError&) {
    throw;
  } catch (const std::exception& error) {
    WriteLog(LogLevel::kError, error.what());
  }
}

// Receives the log in place of the console for as long as it exists.
class LogCapture {
 public:
  using Receiver = std::function<void(LogLevel, std::string_view)>;

  explicit LogCapture(Receiver receiver);
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  ~LogCapture();

 private:
  Receiver receiver_;
  const Receiver* outer_;
};

}  // namespace engine
