#pragma once

#include <string>
#include <vector>

#include "engine/base/log.h"

namespace engine {

// Keeps the lines logged while it exists.
class LogRecorder {
 public:
  LogRecorder();

  std::vector<std::string> messages;
  std::vector<std::string> warnings;
  std::vector<std::string> errors;

 private:
  LogCapture capture_;
};

}  // namespace engine
