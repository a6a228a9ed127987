/*
 * Converts between UTF-8 and code points with utf8cpp, whose checked functions throw on a code
 * point that cannot be encoded.
 */
#include "engine/canvas/unicode.h"

#include <utf8cpp/utf8.h>

namespace engine {

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  for (auto next = text.begin(); next != text.end();) {
    const auto invalid = utf8::find_invalid(next, text.end());
    utf8::utf8to32(next, invalid, std::back_inserter(characters));
    if (invalid == text.end()) break;
    characters += kReplacementCharacter;
    // Replaces one byte and resumes after it: the bytes 61 FF 62 give 'a', the replacement
    // character and 'b'. A truncated sequence of two bytes gives two replacements.
    next = invalid + 1;
  }
  return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
  std::string text;
  utf8::utf32to8(characters.begin(), characters.end(), std::back_inserter(text));
  return text;
}

std::u32string WithoutControlCharacters(std::string_view text) {
  constexpr char32_t kDelete = 0x7F;
  constexpr char32_t kLastControl = 0x9F;
  std::u32string characters = DecodeUtf8(text);
  std::erase_if(characters,
                [](char32_t c) { return c < U' ' || (c >= kDelete && c <= kLastControl); });
  return characters;
}

}  // namespace engine
