#pragma once

#include <optional>
#include <string_view>

namespace tarsk {

// One tag, as views into the text that holds it:
//   <kind=method#argument|1|2&content#color|FF0000|00FF00/>
// All after the method is optional. Method, argument and content are as short as they can be.
struct LinkTag {
  std::string_view whole;
  std::string_view kind;
  std::string_view methodName;
  std::string_view arg;
  std::string_view content;
  // The first of its colours.
  std::string_view color;
};

// The first tag in the text. It uses no recursion, so no text is too long for it.
std::optional<LinkTag> FindLinkTag(std::string_view text);

}  // namespace tarsk
