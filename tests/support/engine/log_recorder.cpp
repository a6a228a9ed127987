/*
 * Sorts captured log lines by level into three lists, copying the text because it arrives as a
 * view.
 */
#include "support/engine/log_recorder.h"

namespace engine {

LogRecorder::LogRecorder()
    : capture_([this](LogLevel level, std::string_view text) {
        switch (level) {
          case LogLevel::kMessage: messages.emplace_back(text); break;
          case LogLevel::kWarning: warnings.emplace_back(text); break;
          case LogLevel::kError: errors.emplace_back(text); break;
        }
      }) {}

}  // namespace engine
