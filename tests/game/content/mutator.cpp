/*
 * Damages input in one of two ways: at the level of bytes, or by changing one value of a parsed
 * document and writing it out again so that it still parses. The choices are all drawn from the
 * one random generator of the Mutator. The number and order of the draws therefore belong to the
 * meaning of a seed, and an added draw changes the damage that follows it.
 */
#include "mutator.h"

#include <fmt/core.h>

#include <climits>

namespace tarsk {
namespace {

using engine::Data;

constexpr size_t kLongestRun = 16;
// One change in four is aimed at the first 64 bytes, where a large file would otherwise seldom be
// hit.
constexpr size_t kHeaderLength = 64;
constexpr size_t kLongestQuote = 60;

// The pointers lead into the document and hold only until its lists or objects change size. For an
// item of a list the key is that of the list.
struct Place {
  Data* value;
  Data* parent;
  std::string key;
};

// Records what is below the parent but not the root itself, which has no parent to be dropped
// from. A bare number therefore has no places and Value returns it unchanged.
void CollectPlaces(Data& parent, const std::string& key, std::vector<Place>& places) {
  const auto add = [&](Data& value, const std::string& name) {
    places.push_back({&value, &parent, name});
    CollectPlaces(value, name, places);
  };
  if (auto* items = std::get_if<Data::Array>(&parent.value)) {
    for (Data& item : *items) add(item, key);
  } else if (auto* members = std::get_if<Data::Object>(&parent.value)) {
    for (auto& [name, member] : *members) add(member, name);
  }
}

std::string Quoted(const Data& value) { return engine::ToJson(value).substr(0, kLongestQuote); }

}  // namespace

std::string Mutator::Bytes(std::string bytes) {
  // One to three changes, ending early if a cut leaves nothing to index into.
  for (size_t times = 1 + Below(3); times > 0 && !bytes.empty(); --times) {
    const size_t at = Below(OneIn(4) ? std::min(bytes.size(), kHeaderLength) : bytes.size());
    const size_t run = 1 + Below(kLongestRun);
    // The four cases take one draw in eight each, and the other half flips a single bit.
    switch (Below(8)) {
      case 0: bytes.resize(at); break;
      case 1: bytes.erase(at, run); break;
      case 2: bytes.insert(at, bytes.substr(at, run)); break;
      // The terminating null of the literal counts in std::size, so a zero byte is the sixth
      // choice.
      case 3: bytes[at] = AnyOf("\xFF\x7F\x80-9"); break;
      default: bytes[at] = static_cast<char>(bytes[at] ^ (1 << Below(CHAR_BIT)));
    }
    fmt::print(stderr, "  bytes at {}\n", at);
  }
  return bytes;
}

Data Mutator::Value(Data document) {
  std::vector<Place> places;
  CollectPlaces(document, "", places);
  if (places.empty()) return document;
  const auto& [value, parent, key] = AnyOf(places);
  // Printed before the change, after which the value may be gone.
  fmt::print(stderr, "  \"{}\": {} ", key, Quoted(*value));

  auto* items = std::get_if<Data::Array>(&parent->value);
  if (!OneIn(4)) {
    std::vector<Data> neighbours;
    // The value is among its own neighbours, so the list is never empty, but the value may also be
    // replaced by itself.
    for (const Place& other : places) {
      if (other.value->value.index() == value->value.index()) neighbours.push_back(*other.value);
    }
    *value = StandInFor(*value, neighbours);
    fmt::print(stderr, "becomes {}\n", Quoted(*value));
  } else if (items && OneIn(2)) {
    // Appending can move the items, so `value` must not be read after this.
    items->push_back(Data(*value));
    fmt::print(stderr, "is repeated\n");
  } else {
    // The index comes from the distance between the pointers, as a Place does not store one.
    if (items) items->erase(items->begin() + (value - items->data()));
    if (!items) std::get<Data::Object>(parent->value).erase(key);
    fmt::print(stderr, "is dropped\n");
  }
  return document;
}

Data Mutator::StandInFor(const Data& value, const std::vector<Data>& neighbours) {
  // Zero is listed twice to come up more often. The last one does not fit in 32 bits.
  constexpr int64_t kWholes[] = {0, 0, -1, 1, 7, 1000, -1000, INT_MAX, INT_MIN, int64_t{1} << 40};
  constexpr double kFractions[] = {0.5, -0.5, 1e-30, 1e9, -1e9, 1e30};
  const Data others[] = {{nullptr},
                         {true},
                         {false},
                         {std::string()},
                         {Data::Array()},
                         {Data::Object()},
                         {std::string("../\x01<color=#>{}")}};

  if (OneIn(5)) return AnyOf(others);
  // A flag has just one other value, so it is turned over instead of being picked from the
  // neighbours.
  if (const bool* flag = value.As<bool>()) return {!*flag};
  const bool isNumber = value.As<int64_t>() || value.As<double>();
  // Texts, lists and objects are swapped for one found elsewhere in the document, which gives
  // references that are well formed but wrong.
  if (!isNumber || OneIn(5)) return AnyOf(neighbours);
  return OneIn(3) ? Data{AnyOf(kFractions)} : Data{AnyOf(kWholes)};
}

std::string Mutator::Json(const std::string& text) {
  return OneIn(8) ? Bytes(text) : engine::ToJson(Value(engine::ParseJson(text, "the original")));
}

}  // namespace tarsk
