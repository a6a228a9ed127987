#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace engine {

// The unsigned number that file formats write in `width` bytes (at most four) from `offset`: most
// significant first in pictures and fonts, least significant first in models and sounds. Only the
// bytes that are there count.
inline uint32_t BigEndianAt(std::string_view bytes, size_t offset, size_t width = 4) {
  uint32_t number = 0;
  for (const char byte : bytes.substr(offset, width)) {
    number = number << 8 | static_cast<uint8_t>(byte);
  }
  return number;
}

inline uint32_t LittleEndianAt(std::string_view bytes, size_t offset, size_t width = 4) {
  const std::string_view part = bytes.substr(offset, width);
  uint32_t number = 0;
  for (size_t i = part.size(); i-- > 0;) number = number << 8 | static_cast<uint8_t>(part[i]);
  return number;
}

}  // namespace engine
