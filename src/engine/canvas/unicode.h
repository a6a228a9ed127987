#pragma once

#include <string>
#include <string_view>

namespace engine {

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

// What is not valid UTF-8 becomes the replacement character.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

// The characters of the text less its control characters (U+0000 to U+001F and U+007F to U+009F:
// line breaks, tabs, NULs and the like), which have no place on a line of text that one edits.
std::u32string WithoutControlCharacters(std::string_view text);

}  // namespace engine
