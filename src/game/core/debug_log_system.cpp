/*
 * Prints log entities in two steps that share printed_. Execute prints the entries it is handed
 * and notes them; Cleanup then goes over those that still exist and uses the notes to avoid
 * printing one twice.
 */
#include "game/core/debug_log_system.h"

#include <algorithm>

#include "engine/base/log.h"

namespace tarsk {
namespace {

LogLevel LevelOf(LogType type) {
  switch (type) {
    case LogType::Warn: return LogLevel::kWarning;
    case LogType::Error: return LogLevel::kError;
    default: return LogLevel::kMessage;
  }
}

void Print(const Logger& entry) {
  WriteLog(LevelOf(entry.type), entry.message);
  // An exception_ptr cannot be read directly, so it is thrown again to get at what it holds.
  if (entry.exception) RunLoggingErrors([&] { std::rethrow_exception(entry.exception); });
}

}  // namespace

DebugLogSystem::DebugLogSystem(Contexts& contexts)
    : WorldReactiveSystem(contexts, {LogMatcher::Logger().Added()}) {}

void DebugLogSystem::Execute(EntitySpan<LogEntity> entries) {
  for (LogEntity& entry : entries) {
    if (!entry.hasLogger()) continue;
    Print(entry.logger());
    printed_.push_back(&entry);
  }
}

void DebugLogSystem::Cleanup() {
  for (LogEntity& entry : contexts().log().GetEntities(LogMatcher::Logger())) {
    const bool printed =
        std::find(printed_.begin(), printed_.end(), Handle<LogEntity>(&entry)) != printed_.end();
    if (!printed && entry.logger().type != LogType::Message) Print(entry.logger());
  }
  // The notes count for one pass only; kept longer, they would pile up.
  printed_.clear();
}

}  // namespace tarsk
