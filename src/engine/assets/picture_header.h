#pragma once

#include <string_view>

#include "engine/base/math.h"

namespace engine {

// Both check that the file is whole without decoding it, and raise a ContentError if it is not.
Vec2 SizeOfPng(std::string_view bytes, std::string_view file);
Vec2 SizeOfJpeg(std::string_view bytes, std::string_view file);
Vec2 SizeOfSvg(std::string_view text, std::string_view file);
bool IsJpeg(std::string_view bytes);
// Whether the bytes begin as those of a PNG or a JPEG picture do.
bool IsPngOrJpeg(std::string_view bytes);

}  // namespace engine
