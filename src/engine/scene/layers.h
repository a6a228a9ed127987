#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/fields.h"

namespace engine {

// Sorts objects for physics and cameras. Content writes a layer by name, and a mask as a list.
enum class Layer : uint8_t { kDefault = 0 };

struct LayerMask {
  static constexpr LayerMask All() { return {~0u}; }

  bool Contains(Layer layer) const { return (bits >> static_cast<int>(layer) & 1) != 0; }
  void Add(Layer layer) { bits |= 1u << static_cast<int>(layer); }

  uint32_t bits = 0;
};

// The names of the layers; the first is the default one.
struct LayerNames {
  static constexpr size_t kMostLayers = 32;

  std::vector<std::string> names;
};

// Both raise an Error for a name that is no layer.
Layer LayerNamed(std::string_view name);
LayerMask MaskOf(std::initializer_list<std::string_view> names);

template <>
struct Codec<Layer> {
  static void Read(const DataNode& node, Layer& layer, ReadContext&);
};

template <>
struct Codec<LayerMask> {
  static void Read(const DataNode& node, LayerMask& mask, ReadContext&);
};

}  // namespace engine
