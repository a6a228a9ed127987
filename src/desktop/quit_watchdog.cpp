#include "desktop/quit_watchdog.h"

#include <cerrno>
#include <ctime>

namespace tarsk {
namespace {

constexpr long kNanosecondsInASecond = 1'000'000'000;

timespec MonotonicTimeAfter(std::chrono::milliseconds wait) {
  timespec time{};
  clock_gettime(CLOCK_MONOTONIC, &time);
  const auto nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(wait).count();
  time.tv_sec += nanoseconds / kNanosecondsInASecond;
  time.tv_nsec += nanoseconds % kNanosecondsInASecond;
  if (time.tv_nsec >= kNanosecondsInASecond) {
    ++time.tv_sec;
    time.tv_nsec -= kNanosecondsInASecond;
  }
  return time;
}

}  // namespace

QuitWatchdog::QuitWatchdog(std::chrono::milliseconds patience, std::function<void()> end)
    : patience_(patience), end_(std::move(end)) {
  for (sem_t* event : {&framesBegun_, &quitRequested_, &finished_}) sem_init(event, 0, 0);
  thread_ = std::thread([this] { Watch(); });
}

QuitWatchdog::~QuitWatchdog() {
  sem_post(&finished_);
  for (sem_t* event : {&framesBegun_, &quitRequested_}) sem_post(event);
  thread_.join();
  for (sem_t* event : {&framesBegun_, &quitRequested_, &finished_}) sem_destroy(event);
}

void QuitWatchdog::FramesBegin() { sem_post(&framesBegun_); }

void QuitWatchdog::QuitRequested() { sem_post(&quitRequested_); }

void QuitWatchdog::Watch() {
  if (!Await(framesBegun_) || !Await(quitRequested_)) return;
  const timespec deadline = MonotonicTimeAfter(patience_);
  while (sem_clockwait(&finished_, CLOCK_MONOTONIC, &deadline) != 0) {
    if (errno == ETIMEDOUT) return end_();
  }
}

bool QuitWatchdog::Await(sem_t& event) {
  while (sem_wait(&event) != 0) {
  }
  return sem_trywait(&finished_) != 0;
}

}  // namespace tarsk
