#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/ordered_map.h"

namespace engine {

// A JSON value. Objects keep the order of their members.
struct Data {
  using Array = std::vector<Data>;
  using Object = OrderedMap<std::string, Data>;

  // Null when the value is of another kind.
  template <class T>
  const T* As() const {
    return std::get_if<T>(&value);
  }
  bool isNull() const { return value.index() == 0; }

  bool operator==(const Data& other) const;

  std::variant<std::nullptr_t, bool, int64_t, double, std::string, Array, Object> value = nullptr;
};

// Both parsers raise a ContentError that names `file` and the place of the fault.
Data ParseJson(std::string_view text, std::string_view file);
Data ParseCbor(std::string_view bytes, std::string_view file);

// Invalid UTF-8 is written as the replacement character.
std::string ToJson(const Data& data);
std::string ToCbor(const Data& data);

}  // namespace engine
