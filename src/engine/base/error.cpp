#include "engine/base/error.h"

#include <fmt/core.h>

#include <string>

namespace engine {
namespace {

// A NUL in a name would end the message there, wherever it is shown.
std::string Printable(std::string_view name) {
  std::string shown;
  for (const char c : name) {
    if (c == '\0') {
      shown += "\\0";
    } else {
      shown += c;
    }
  }
  return shown;
}

}  // namespace

ContentError::ContentError(std::string_view file, std::string_view problem)
    : Error(fmt::format("{}: {}", Printable(file), problem)) {}

void Fail(std::string_view message) { throw Error(std::string(message)); }

void FailFatally(std::string_view message) { throw FatalError(std::string(message)); }

}  // namespace engine
