/*
 * Finds the size of a PNG, JPEG or SVG picture from its bytes alone, so that a broken file is
 * refused before anything is decoded. PNG has its size at fixed offsets, JPEG has to be walked
 * segment by segment, and SVG is searched as text. A file that does not have the expected
 * structure ends in a ContentError that names it.
 */
#include "engine/assets/picture_header.h"

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include "engine/base/bytes.h"
#include "engine/base/error.h"

namespace engine {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kJpegSignature = "\xFF\xD8\xFF";
// Offsets into a PNG: after the 8 bytes of signature and 4 of chunk length comes the chunk's type,
// then the width and the height.
constexpr size_t kPngHeaderChunk = 12;
constexpr size_t kPngWidth = 16;
constexpr size_t kPngHeight = 20;
// The signature (8), a header chunk (25) and an empty end chunk (12).
constexpr size_t kPngShortestFile = 45;
// The last chunk ends with its type and a checksum, 4 bytes each.
constexpr size_t kPngEndChunkFromEnd = 8;

// A frame header; the others, such as those of Huffman tables, share the range.
bool IsJpegFrame(uint8_t marker) {
  constexpr uint8_t kFirst = 0xC0, kLast = 0xCF, kHuffman = 0xC4, kArithmetic = 0xCC;
  constexpr uint8_t kExtension = 0xC8;
  return marker >= kFirst && marker <= kLast && marker != kHuffman && marker != kArithmetic &&
         marker != kExtension;
}

// The rest of the tag from where the attribute's value begins.
std::optional<std::string> Attribute(std::string_view tag, const std::string& name) {
  // A match counts only after a space or control character, so "stroke-width=" is not taken for
  // "width=". The value starts past the equals sign and the quote.
  for (size_t at = tag.find(name + "="); at != tag.npos; at = tag.find(name + "=", at + 1)) {
    const size_t value = at + name.size() + 2;
    if (tag[at - 1] <= ' ' && value < tag.size()) return std::string(tag.substr(value));
  }
  return std::nullopt;
}

}  // namespace

Vec2 SizeOfPng(std::string_view bytes, std::string_view file) {
  if (bytes.size() < kPngShortestFile || !bytes.starts_with(kPngSignature) ||
      bytes.substr(kPngHeaderChunk, 4) != "IHDR" ||
      bytes.substr(bytes.size() - kPngEndChunkFromEnd, 4) != "IEND") {
    throw ContentError(file, "is not a whole PNG picture");
  }
  return Vec2(BigEndianAt(bytes, kPngWidth), BigEndianAt(bytes, kPngHeight));
}

// The segments after the start are walked until a frame header gives the size.
Vec2 SizeOfJpeg(std::string_view bytes, std::string_view file) {
  constexpr size_t kSegmentHeader = 4;
  constexpr size_t kFrameHeight = 5;
  constexpr size_t kFrameWidth = 7;
  constexpr size_t kFrameHeader = 9;
  size_t at = 2;
  while (IsJpeg(bytes) && at + kSegmentHeader <= bytes.size() && bytes[at] == '\xFF') {
    if (IsJpegFrame(static_cast<uint8_t>(bytes[at + 1])) && at + kFrameHeader <= bytes.size()) {
      return Vec2(BigEndianAt(bytes, at + kFrameWidth, 2),
                  BigEndianAt(bytes, at + kFrameHeight, 2));
    }
    // The length includes its own two bytes but not the marker's two: a segment at 2 with length
    // 16 is followed by one at 20.
    at += 2 + BigEndianAt(bytes, at + 2, 2);
  }
  throw ContentError(file, "is not a whole JPEG picture");
}

bool IsJpeg(std::string_view bytes) { return bytes.starts_with(kJpegSignature); }

bool IsPngOrJpeg(std::string_view bytes) {
  return bytes.starts_with(kPngSignature) || IsJpeg(bytes);
}

Vec2 SizeOfSvg(std::string_view text, std::string_view file) {
  const size_t begin = text.find("<svg");
  if (begin == text.npos || text.find("</svg>", begin) == text.npos) {
    throw ContentError(file, "is not a whole SVG picture");
  }
  // The closing tag found above ensures that there is a '>' to end at.
  const std::string_view tag = text.substr(begin, text.find('>', begin) - begin);
  Vec2 size{};
  if (const auto box = Attribute(tag, "viewBox")) {
    // Skips the first two numbers: "0 0 24 16" gives 24 by 16.
    std::sscanf(box->c_str(), "%*f%*[ ,]%*f%*[ ,]%f%*[ ,]%f", &size.x, &size.y);
  }
  // An explicit width or height replaces that of the view box, and one that does not start with a
  // number leaves it. Units are not read, so "32px" is 32.
  if (const auto width = Attribute(tag, "width")) std::sscanf(width->c_str(), "%f", &size.x);
  if (const auto height = Attribute(tag, "height")) std::sscanf(height->c_str(), "%f", &size.y);
  return glm::ceil(size);
}

}  // namespace engine
