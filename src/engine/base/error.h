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

// A fault after which the game cannot go on, such as a profile that exists but cannot be read.
// Nothing in the engine catches it: it ends the frame and reaches the host, which stops with its
// message. It is no Error, so that no handler of ordinary failures swallows it.
class FatalError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

[[noreturn]] void Fail(std::string_view message);
[[noreturn]] void FailFatally(std::string_view message);

}  // namespace engine
