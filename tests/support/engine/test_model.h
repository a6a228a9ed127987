#pragma once

#include <string>
#include <string_view>

namespace engine {

// The bytes of a model file: one triangle, and a joint "hand" whose clips last two seconds. In our
// space "Rest" holds the hand at the origin, "Reach" moves it to (-4, 0, 0) and "Raise" holds it at
// (0, 2, 0). The first `from` in its JSON is replaced by `to`.
std::string TestModelBytes(std::string_view from = "", std::string_view to = "");

// A binary model file of that JSON and that buffer, whose size is a multiple of four.
std::string ModelBytes(std::string json, std::string_view buffer);

// A "data:" URI that holds the bytes.
std::string DataUri(std::string_view type, std::string_view bytes);

}  // namespace engine
