#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/fields.h"
#include "engine/base/ordered_map.h"
#include "game/world/fwd.h"

namespace tarsk {

// A map that is stored as two lists: {"keyData": [...], "valueData": [...]}.
template <class K, class V>
struct SerialDictionary : OrderedMap<K, V> {
  using OrderedMap<K, V>::OrderedMap;

  struct Stored {
    std::vector<K> keyData;
    std::vector<V> valueData;

    void DeclareFields(Fields& f) { f("keyData", keyData)("valueData", valueData); }
  };
};

}  // namespace tarsk

// Reading stops with the shorter list, and a repeated key keeps its later value.
template <class K, class V>
struct engine::Codec<tarsk::SerialDictionary<K, V>> {
  using Map = tarsk::SerialDictionary<K, V>;
  using Stored = typename Map::Stored;

  static void Read(const DataNode& node, Map& map, ReadContext& context) {
    Stored stored;
    Codec<Stored>::Read(node, stored, context);
    map.clear();
    for (size_t i = 0; i < std::min(stored.keyData.size(), stored.valueData.size()); ++i) {
      map[stored.keyData[i]] = stored.valueData[i];
    }
  }

  static Data Write(const Map& map) {
    Stored stored;
    for (const auto& [key, value] : map) {
      stored.keyData.push_back(key);
      stored.valueData.push_back(value);
    }
    return WriteValue(stored);
  }
};
