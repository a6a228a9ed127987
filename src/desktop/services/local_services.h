#pragma once

#include "game/platform/outside_services.h"

namespace tarsk {

// Stand-ins for the outside services, none of which touches the network: one local player who is
// always admitted, no Apple sign-in, a card in place of a video, and analytics that go to the log.
OutsideServices LocalServices();

}  // namespace tarsk
