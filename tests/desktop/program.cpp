/*
 * Runs shell commands as child processes and, on top of that, the real program in a cleared
 * environment with its output caught in a file. A test calls Start first, since the waiting
 * methods use the process it makes, then polls for a condition or an end and reads the exit code
 * or the output. Reap is the one place that collects the end of a child, and the status it stores
 * answers later questions.
 */
#include "program.h"

#include <fmt/core.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <regex>
#include <thread>

namespace tarsk {
namespace {

constexpr std::chrono::minutes kPatience{4};
constexpr std::chrono::seconds kLongerThanAnyLoad{30};
constexpr std::chrono::milliseconds kBetweenLooks{50};

}  // namespace

Process::Process(const std::string& command) : id_(fork()) {
  if (id_ < 0) throw std::runtime_error("cannot start " + command);
  if (id_ > 0) return;
  // Kills the child should the test die first, so that none is left behind.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  // An ignored SIGINT would be inherited through exec, and the program would then never get its
  // default.
  std::signal(SIGINT, SIG_DFL);
  execl("/bin/sh", "sh", "-c", command.c_str(), nullptr);
  // Reached only if exec fails; _exit skips the exit handlers and buffers copied from the test.
  _exit(EXIT_FAILURE);
}

Process::~Process() {
  Signal(SIGTERM);
  Reap(0);
}

bool Process::IsRunning() {
  Reap(WNOHANG);
  return !status_;
}

// The system tells the number of the call in which a thread sleeps, and "running" for one that
// does not.
bool Process::IsWaitingIn(long call) const {
  std::ifstream state(fmt::format("/proc/{}/syscall", id_));
  long waitingIn = 0;
  return state >> waitingIn && waitingIn == call;
}

void Process::Signal(int signal) {
  // Once reaped, the number may belong to another process, so the status is checked first.
  if (IsRunning()) kill(id_, signal);
}

int Process::ExitCode() {
  Reap(0);
  return status_ && WIFEXITED(*status_) ? WEXITSTATUS(*status_) : -1;
}

void Process::Reap(int options) {
  int status = 0;
  // With WNOHANG waitpid gives 0 while the child runs, which leaves the status empty.
  if (!status_ && waitpid(id_, &status, options) == id_) status_ = status;
}

void Program::Start(const std::string& environment) {
  // An earlier process is ended and waited for by emplace before the new one starts.
  process.emplace(fmt::format(
      "cd / && exec env -i XDG_DATA_HOME='{0}' XDG_RUNTIME_DIR='{0}' "
      "SDL_AUDIODRIVER=none {1} {2} '{3}' >'{0}/output' 2>&1",
      home.path(), showsMessageBoxes ? "" : "TARSK_NO_MESSAGE_BOXES=1", environment, executable));
}

bool Program::WaitUntil(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  // The condition comes first, so one that already holds counts even after the process has ended.
  while (!condition()) {
    if (!process->IsRunning() || std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(kBetweenLooks);
  }
  return true;
}

bool Program::EndsUnaided() {
  const auto deadline = std::chrono::steady_clock::now() + kLongerThanAnyLoad;
  while (process->IsRunning()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(kBetweenLooks);
  }
  return true;
}

std::string Program::Output() const {
  return engine::FileExists(home / "output") ? engine::ReadFile(home / "output") : "";
}

std::optional<std::chrono::milliseconds> Program::HeldUpAfterTheSignal() const {
  std::smatch found;
  const std::string output = Output();
  if (!std::regex_search(output, found, std::regex("still held up (\\d+) ms after the signal"))) {
    return std::nullopt;
  }
  return std::chrono::milliseconds(std::stoll(found[1]));
}

}  // namespace tarsk
