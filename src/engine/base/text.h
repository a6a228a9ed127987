#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace engine {

// Always at least one piece; empty pieces are kept.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string_view Trimmed(std::string_view text);
// A whole decimal number with an optional sign and blanks around it.
std::optional<int> ParseInt(std::string_view text);
// "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> ParseColor(std::string_view text);

}  // namespace engine
