/*
 * Turns each log call into a new entity in the shared log context, with its level, text and
 * exception; nothing is printed here.
 */
#include "game/core/debug_helper.h"

#include "game/world/contexts.h"

namespace tarsk {
namespace {

// The exception may be null, which is the default; DebugLogSystem tests it before use.
void Post(LogType type, const std::string& message, const std::exception_ptr& exception) {
  Contexts::sharedInstance().log().CreateEntity().AddLogger(type, message, exception);
}

}  // namespace

void DebugHelper::Log(const std::string& message, const std::exception_ptr& exception) {
  Post(LogType::Message, message, exception);
}

void DebugHelper::LogWarn(const std::string& message, const std::exception_ptr& exception) {
  Post(LogType::Warn, message, exception);
}

void DebugHelper::LogError(const std::string& message, const std::exception_ptr& exception) {
  Post(LogType::Error, message, exception);
}

}  // namespace tarsk
