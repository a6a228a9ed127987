#include "desktop/quit_watchdog.h"

#include <cerrno>
#include <ctime>

namespace tarsk {
namespace {

constexpr int64_t kNanosecondsInASecond = 1'000'000'000;

// Safe in a signal handler.
int64_t MonotonicNow() {
  timespec time{};
  clock_gettime(CLOCK_MONOTONIC, &time);
  return time.tv_sec * kNanosecondsInASecond + time.tv_nsec;
}

timespec AsTimespec(int64_t nanoseconds) {
  return {.tv_sec = static_cast<time_t>(nanoseconds / kNanosecondsInASecond),
          .tv_nsec = static_cast<long>(nanoseconds % kNanosecondsInASecond)};
}

}  // namespace

QuitWatchdog::QuitWatchdog(std::chrono::milliseconds patience,
                           std::function<void(std::chrono::nanoseconds)> end)
    : patience_(patience), end_(std::move(end)) {
  static_assert(std::atomic<int64_t>::is_always_lock_free);
  for (sem_t* event : {&quitRequested_, &finished_}) sem_init(event, 0, 0);
  thread_ = std::thread([this] { Watch(); });
}

QuitWatchdog::~QuitWatchdog() {
  sem_post(&finished_);
  sem_post(&quitRequested_);
  thread_.join();
  for (sem_t* event : {&quitRequested_, &finished_}) sem_destroy(event);
}

void QuitWatchdog::QuitRequested() {
  int64_t none = 0;
  requestedAt_.compare_exchange_strong(none, MonotonicNow());
  sem_post(&quitRequested_);
}

// The deadline is counted from the moment of the request, not from when this thread wakes to it,
// which on a busy machine may be later.
void QuitWatchdog::Watch() {
  while (sem_wait(&quitRequested_) != 0) {
  }
  if (sem_trywait(&finished_) == 0) return;
  const int64_t requestedAt = requestedAt_;
  const timespec deadline = AsTimespec(requestedAt + std::chrono::nanoseconds(patience_).count());
  while (sem_clockwait(&finished_, CLOCK_MONOTONIC, &deadline) != 0) {
    if (errno == ETIMEDOUT) return end_(std::chrono::nanoseconds(MonotonicNow() - requestedAt));
  }
}

}  // namespace tarsk
