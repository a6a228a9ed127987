/*
 * Registers the host's kits as one service, then a single dispatcher under two types, so both
 * lookups reach the same object.
 */
#include "game/platform/outside_services.h"

#include "engine/base/services.h"
#include "game/platform/analytics.h"

namespace tarsk {

void ConnectOutsideServices(OutsideServices services) {
  Services& running = Services::Active();
  running.Add<OutsideServices>(std::move(services));
  const auto dispatcher = std::make_shared<YouMengDispatchUtil>();
  running.Adopt(dispatcher);
  running.Adopt<IAnalytics>(dispatcher);
}

}  // namespace tarsk
