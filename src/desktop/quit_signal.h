#pragma once

#include "desktop/quit_watchdog.h"

namespace tarsk {

// SIGINT and SIGTERM ask the game to quit, as closing its window does: the main loop ends after
// its frame, and the game saves; before the first frame it quits at once. If the game has not
// saved within a second, as when its frame or its start is held up, the process ends without
// saving, since only the main thread may touch the profile and it is held. What was saved last,
// when the game was last paused, minimised or closed, is then kept whole and what changed since
// is lost.
//
// One exists at a time. The window must be told not to install the library's own handlers.
class QuitSignal {
 public:
  QuitSignal();
  QuitSignal(const QuitSignal&) = delete;
  QuitSignal& operator=(const QuitSignal&) = delete;
  // Gives the signals their default handling back.
  ~QuitSignal();

  bool received() const;
  void Saved() { watchdog_.StandDown(); }

 private:
  QuitWatchdog watchdog_;
};

}  // namespace tarsk
