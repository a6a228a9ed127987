#pragma once

#include <stdexcept>
#include <string_view>

namespace engine {

// Misuse of the engine, or an operation that could not be carried out.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Bad input. The text names the file and, where there is one, the place in it.
class ContentError : public Error {
 public:
  ContentError(std::string_view file, std::string_view problem);
};

[[noreturn]] void Fail(std::string_view message);

}  // namespace engine
