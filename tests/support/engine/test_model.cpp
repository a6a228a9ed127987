/*
 * Builds a small binary glTF file in memory from a JSON text and a packed buffer. TestModelBytes
 * edits the JSON and hands both to ModelBytes, which pads and frames them as chunks. DataUri is a
 * separate helper that writes bytes as base64 text.
 */
#include "support/engine/test_model.h"

#include <cstdint>

namespace engine {
namespace {

constexpr std::string_view kDocument = R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}],
  "nodes": [{"name": "body", "children": [1]}, {"name": "hand", "mesh": 0}],
  "meshes": [{"primitives": [{"attributes": {"POSITION": 0}, "indices": 1}]}],
  "animations": [
    {"name": "Rest", "samplers": [{"input": 2, "output": 3}],
     "channels": [{"sampler": 0, "target": {"node": 1, "path": "translation"}}]},
    {"name": "Reach", "samplers": [{"input": 2, "output": 4}],
     "channels": [{"sampler": 0, "target": {"node": 1, "path": "translation"}}]},
    {"name": "Raise", "samplers": [{"input": 2, "output": 5}],
     "channels": [{"sampler": 0, "target": {"node": 1, "path": "translation"}}]}],
  "accessors": [
    {"bufferView": 0, "byteOffset": 0, "componentType": 5126, "type": "VEC3", "count": 3},
    {"bufferView": 0, "byteOffset": 36, "componentType": 5125, "type": "SCALAR", "count": 3},
    {"bufferView": 0, "byteOffset": 48, "componentType": 5126, "type": "SCALAR", "count": 2},
    {"bufferView": 0, "byteOffset": 56, "componentType": 5126, "type": "VEC3", "count": 2},
    {"bufferView": 0, "byteOffset": 68, "componentType": 5126, "type": "VEC3", "count": 2},
    {"bufferView": 0, "byteOffset": 92, "componentType": 5126, "type": "VEC3", "count": 2}],
  "bufferViews": [{"buffer": 0, "byteLength": 116}], "buffers": [{"byteLength": 116}]})";

// The accessors above address this by byte offset: corners at 0, indices at 36, times at 48,
// places at 56, 116 bytes in all. The clips share places: offset 56 reads points 0 and 1, 68 reads
// points 1 and 2, and 92 reads points 3 and 4. A change of size or order here must be made there
// too.
constexpr struct {
  float corners[9] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
  uint32_t indices[3] = {0, 1, 2};
  float times[2] = {0, 2};
  float places[15] = {0, 0, 0, 0, 0, 0, 4, 0, 0, 0, 2, 0, 0, 2, 0};
} kBuffer;

std::string BytesOf(const auto& value) {
  return {reinterpret_cast<const char*>(&value), sizeof value};
}

std::string Word(size_t number) { return BytesOf(static_cast<uint32_t>(number)); }

}  // namespace

std::string DataUri(std::string_view type, std::string_view bytes) {
  constexpr std::string_view kDigits =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string text = "data:" + std::string(type) + ";base64,";
  for (size_t i = 0; i < bytes.size(); i += 3) {
    uint32_t group = 0;
    for (size_t n = 0; n < 3; ++n) {
      // The cast to an unsigned byte keeps bytes above 127 from spilling sign bits over the group;
      // missing bytes count as 0.
      group = group << 8 | (i + n < bytes.size() ? static_cast<uint8_t>(bytes[i + n]) : 0);
    }
    for (size_t n = 0; n < 4; ++n) {
      // With r bytes left, the first r + 1 places are digits and the rest padding: the single byte
      // "A" becomes "QQ==".
      text += n <= bytes.size() - i ? kDigits[group >> (18 - 6 * n) & 63] : '=';
    }
  }
  return text;
}

std::string ModelBytes(std::string json, std::string_view buffer) {
  // Pads the JSON with spaces to a multiple of four. The unsigned negation wraps, so 5 bytes get 3
  // more and 8 get none.
  json.append(-json.size() % 4, ' ');
  const std::string chunks =
      Word(json.size()) + "JSON" + json + Word(buffer.size()) + "BIN" + '\0' + std::string(buffer);
  // The 12 is this header itself: the magic, the version and the total length, four bytes each.
  return "glTF" + Word(2) + Word(chunks.size() + 12) + chunks;
}

std::string TestModelBytes(std::string_view from, std::string_view to) {
  std::string json(kDocument);
  // An empty `from` is found at 0, so the defaults change nothing; text that is not in the
  // document makes replace throw.
  json.replace(json.find(from), from.size(), to);
  return ModelBytes(json, BytesOf(kBuffer));
}

}  // namespace engine
