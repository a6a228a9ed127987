/*
 * Sends each log line to the innermost LogCapture or, without one, to a console on standard error
 * that is made on first use. Captures chain through outer_, so they must end in the reverse order
 * of their making.
 */
#include "engine/base/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <set>
#include <utility>

#include "engine/base/services.h"

namespace engine {
namespace {

const LogCapture::Receiver* capture = nullptr;

spdlog::logger MakeConsole() {
  spdlog::logger console("", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
  console.set_pattern("%H:%M:%S.%e %^%-7l%$ %v");
  return console;
}

struct Reports {
  std::set<std::string> seen;
};

}  // namespace

bool IsFirstReport(const std::string& report) {
  // The set is a service and goes with the game, so a later game reports the same fault again.
  return LazyService<Reports>().seen.insert(report).second;
}

void WriteLog(LogLevel level, std::string_view text) {
  if (capture) return (*capture)(level, text);

  static spdlog::logger console = MakeConsole();
  switch (level) {
    case LogLevel::kMessage: return console.info(text);
    case LogLevel::kWarning: return console.warn(text);
    case LogLevel::kError: return console.error(text);
  }
}

LogCapture::LogCapture(Receiver receiver)
    : receiver_(std::move(receiver)), outer_(std::exchange(capture, &receiver_)) {}

LogCapture::~LogCapture() { capture = outer_; }

}  // namespace engine
