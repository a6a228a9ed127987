#pragma once

#include <semaphore.h>

#include <chrono>
#include <functional>
#include <thread>

namespace tarsk {

// Ends the process when a quit that was asked for is not carried out in time, as when a frame
// takes far longer than it should. It counts from the later of the request and the start of the
// frames, since before those there is nothing to save and the loop quits at once.
class QuitWatchdog {
 public:
  // `end` is called on the watchdog's own thread, while the main thread may hold any lock.
  QuitWatchdog(std::chrono::milliseconds patience, std::function<void()> end);
  QuitWatchdog(const QuitWatchdog&) = delete;
  QuitWatchdog& operator=(const QuitWatchdog&) = delete;
  // Stands it down: the main thread has finished.
  ~QuitWatchdog();

  void FramesBegin();
  // Safe in a signal handler.
  void QuitRequested();
  // The game has saved, so what is left of the quit cannot lose anything.
  void StandDown() { sem_post(&finished_); }

 private:
  void Watch();
  // False when the watchdog is stood down.
  bool Await(sem_t& event);

  std::chrono::milliseconds patience_;
  std::function<void()> end_;
  sem_t framesBegun_;
  sem_t quitRequested_;
  sem_t finished_;
  std::thread thread_;
};

}  // namespace tarsk
