#pragma once

#include <exception>
#include <string>

namespace tarsk {

// Logs through the log context; DebugLogSystem prints.
struct DebugHelper {
  static void Log(const std::string& message, const std::exception_ptr& exception = nullptr);
  static void LogWarn(const std::string& message, const std::exception_ptr& exception = nullptr);
  static void LogError(const std::string& message, const std::exception_ptr& exception = nullptr);
};

}  // namespace tarsk
