#pragma once

#include <gmock/gmock.h>
#include <sys/types.h>

#include <chrono>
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
  // Whether its main thread waits in the system call of that number.
  bool IsWaitingIn(long call) const;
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
  // Whether the process ends by itself within a time that the busiest machine allows.
  bool EndsUnaided();
  std::string Output() const;
  // How long after a quit signal the program says it gave up waiting for the game to stop.
  std::optional<std::chrono::milliseconds> HeldUpAfterTheSignal() const;

  engine::TemporaryFolder home;
  std::string executable = engine::ExecutableFolder() + "/tarsk";
  // A box that nobody closes would keep the program waiting.
  bool showsMessageBoxes = false;
  std::optional<Process> process;
};

}  // namespace tarsk
