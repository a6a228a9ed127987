#pragma once

#include <semaphore.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

namespace tarsk {

// Ends the process when a quit that was asked for is not carried out in time, as when a frame or
// the start takes far longer than it should. It counts from the first request.
class QuitWatchdog {
 public:
  // `end` is called on the watchdog's own thread, while the main thread may hold any lock, with
  // the time since the request.
  QuitWatchdog(std::chrono::milliseconds patience,
               std::function<void(std::chrono::nanoseconds sinceRequest)> end);
  QuitWatchdog(const QuitWatchdog&) = delete;
  QuitWatchdog& operator=(const QuitWatchdog&) = delete;
  // Stands it down: the main thread has finished.
  ~QuitWatchdog();

  // Safe in a signal handler.
  void QuitRequested();
  // The game has saved, so what is left of the quit cannot lose anything.
  void StandDown() { sem_post(&finished_); }

 private:
  void Watch();

  std::chrono::milliseconds patience_;
  std::function<void(std::chrono::nanoseconds)> end_;
  // On the monotonic clock; 0 until the first request.
  std::atomic<int64_t> requestedAt_{0};
  sem_t quitRequested_;
  sem_t finished_;
  std::thread thread_;
};

}  // namespace tarsk
