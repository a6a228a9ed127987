#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

// Turns how much of each pixel a shape covers into the distance to its edge: 128 on the edge,
// 255 at `reach` pixels inside it and 0 as far outside. Rows are `width` long, and the shape must
// keep more than `reach` pixels from every side.
std::vector<uint8_t> DistanceField(std::span<const uint8_t> coverage, int width, int reach);

}  // namespace engine
