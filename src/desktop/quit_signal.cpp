#include "desktop/quit_signal.h"

#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <string_view>

namespace tarsk {
namespace {

constexpr std::chrono::seconds kPatience{1};
constexpr int kSignals[] = {SIGINT, SIGTERM};
constexpr std::string_view kGivingUp =
    "Tarsk quits without saving: its frame did not end within a second of the signal\n";

std::atomic<bool> signalled{false};
QuitWatchdog* watchdog = nullptr;

void OnSignal(int) {
  signalled = true;
  watchdog->QuitRequested();
}

// Writes through no lock, since the main thread may hold any.
void GiveUp() {
  [[maybe_unused]] const auto written = write(STDERR_FILENO, kGivingUp.data(), kGivingUp.size());
  _exit(EXIT_FAILURE);
}

void Handle(int signal, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  // The main thread goes on with whatever it was waiting for, and sees the request afterwards.
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  sigaction(signal, &action, nullptr);
}

}  // namespace

QuitSignal::QuitSignal() : watchdog_(kPatience, GiveUp) {
  signalled = false;
  watchdog = &watchdog_;
  for (int signal : kSignals) Handle(signal, OnSignal);
}

QuitSignal::~QuitSignal() {
  for (int signal : kSignals) Handle(signal, SIG_DFL);
  watchdog = nullptr;
}

bool QuitSignal::received() const { return signalled; }

}  // namespace tarsk
