#pragma once

#include <memory>

#include "game/platform/ad_services.h"

namespace tarsk {

// An ad network whose every video is a card saying that there is no advertisement in this build.
std::shared_ptr<IAdNetwork> LocalAds();

}  // namespace tarsk
