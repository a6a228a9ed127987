#include "desktop/quit_signal.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <csignal>
#include <cstdlib>
#include <iterator>
#include <string_view>

namespace tarsk {
namespace {

constexpr std::chrono::seconds kPatience{1};
constexpr int kSignals[] = {SIGINT, SIGTERM};
constexpr std::string_view kGivingUp = "Tarsk quits without saving: it was still held up ";
constexpr std::string_view kAfterTheSignal = " ms after the signal\n";

std::atomic<bool> signalled{false};
QuitWatchdog* watchdog = nullptr;

void OnSignal(int) {
  signalled = true;
  watchdog->QuitRequested();
}

// Says how long it waited, and writes through no lock or allocation, since the main thread may
// hold any.
void GiveUp(std::chrono::nanoseconds waited) {
  char message[128];
  char* end = std::copy(kGivingUp.begin(), kGivingUp.end(), message);
  end = std::to_chars(end, std::end(message),
                      std::chrono::duration_cast<std::chrono::milliseconds>(waited).count())
            .ptr;
  end = std::copy(kAfterTheSignal.begin(), kAfterTheSignal.end(), end);
  [[maybe_unused]] const auto written = write(STDERR_FILENO, message, end - message);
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
