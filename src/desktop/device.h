#pragma once

#include "engine/runtime/engine.h"

namespace tarsk {

// Hands in this computer's data folder, wall clock, browser and rumble device, and a fresh seed.
// Raises an Error when there is no folder to save in.
void DescribeDevice(engine::EngineSettings& settings, const char* folderName);

}  // namespace tarsk
