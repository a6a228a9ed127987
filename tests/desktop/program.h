#pragma once

#include <gmock/gmock.h>
#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>

#include "engine/base/files.h"
#include "support/engine/temporary_folder.h"

namespace tarsk {

// A shell command that ends in "exec". If it still runs when this goes, it is told to end.
class Process {
 public:
  explicit Process(const std::string& command);
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process();

  bool IsRunning();
  void Signal(int signal);
  // Waits for the end; -1 if it was killed.
  int ExitCode();

 private:
  void Reap(int options);

  pid_t id_;
  std::optional<int> status_;
};

// The real program, with no display and no sound device but those it is given.
struct Program : testing::Test {
  void Start(const std::string& environment);
  // False if the process ends first. Only a hang takes long enough to run out of patience.
  bool WaitUntil(const std::function<bool()>& condition);
  std::string Output() const;

  engine::TemporaryFolder home;
  std::string executable = engine::ExecutableFolder() + "/tarsk";
  // A box that nobody closes would keep the program waiting.
  bool showsMessageBoxes = false;
  std::optional<Process> process;
};

}  // namespace tarsk
