#include "engine/base/error.h"

#include <fmt/core.h>

#include <string>

namespace engine {

ContentError::ContentError(std::string_view file, std::string_view problem)
    : Error(fmt::format("{}: {}", file, problem)) {}

void Fail(std::string_view message) { throw Error(std::string(message)); }

void FailFatally(std::string_view message) { throw FatalError(std::string(message)); }

}  // namespace engine
