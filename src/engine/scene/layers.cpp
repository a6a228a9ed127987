/*
 * Turns layer names from code or content into layer numbers and masks. Every route ends in
 * LayerNamed, which searches the LayerNames service.
 */
#include "engine/scene/layers.h"

#include <fmt/core.h>

#include "engine/base/codecs.h"

namespace engine {

Layer LayerNamed(std::string_view name) {
  const std::vector<std::string>& names = Service<LayerNames>().names;
  // A mask has 32 bits, so a 33rd name is not found even if listed.
  for (size_t i = 0; i < names.size() && i < LayerNames::kMostLayers; ++i) {
    if (names[i] == name) return static_cast<Layer>(i);
  }
  Fail(fmt::format("unknown layer \"{}\"", name));
}

LayerMask MaskOf(std::initializer_list<std::string_view> names) {
  LayerMask mask;
  for (std::string_view name : names) mask.Add(LayerNamed(name));
  return mask;
}

void Codec<Layer>::Read(const DataNode& node, Layer& layer, ReadContext&) {
  const std::string& name = node.AsString();
  try {
    layer = LayerNamed(name);
  } catch (const Error& error) {
    // Raised again through the node, so that the error belongs to the content that holds the name.
    node.Fail(error.what());
  }
}

void Codec<LayerMask>::Read(const DataNode& node, LayerMask& mask, ReadContext&) {
  // The list replaces a default mask and does not add to it.
  mask = {};
  for (const DataNode& item : node.Items()) mask.Add(ReadValue<Layer>(item));
}

}  // namespace engine
