/*
 * Converts the plain field types between DataNode and Data. PlainCodec picks the Decode or Encode
 * overload for its type, and a node that does not fit is refused through DataNode::Fail, which
 * names the file and path. When the context brings values into range, whole-number types go
 * through DecodeIntoRange instead, which clamps and logs a warning. ReadEnumMember is the shared
 * search behind enumeration values and enumeration map keys.
 */
#include "engine/base/codecs.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/log.h"
#include "engine/base/text.h"

namespace engine {
namespace {

void Decode(const DataNode& node, bool& value) { value = node.AsBool(); }
void Decode(const DataNode& node, int& value) { value = node.AsInt(); }
void Decode(const DataNode& node, float& value) { value = node.AsFloat(); }
void Decode(const DataNode& node, std::string& value) { value = node.AsString(); }

// Looks at the data itself, because AsInt refuses what does not fit an int. A number written as
// 5.0 is held as a double and is refused.
void Decode(const DataNode& node, int64_t& value) {
  const int64_t* whole = node.data().As<int64_t>();
  if (!whole) node.Fail("expected a whole number");
  value = *whole;
}

void Decode(const DataNode& node, unsigned& value) {
  // AsInt has already refused what lies beyond an int, so the accepted range is 0 to the largest
  // int.
  if (node.AsInt() < 0) node.Fail("expected a number that is not negative");
  value = node.AsInt();
}

template <glm::length_t N>
void Decode(const DataNode& node, glm::vec<N, float>& value) {
  // Tested before Items(), which would fail on a node that is no list. For a Vec3, 2 becomes (2,
  // 2, 2).
  if (node.data().As<int64_t>() || node.data().As<double>()) {
    value = glm::vec<N, float>(node.AsFloat());
    return;
  }
  const std::vector<DataNode> items = node.Items();
  if (items.size() != N) node.Fail(fmt::format("expected {} numbers", N));
  for (glm::length_t i = 0; i < N; ++i) value[i] = items[i].AsFloat();
}

void Decode(const DataNode& node, Quat& value) { value = FromEuler(ReadValue<Vec3>(node)); }

void Decode(const DataNode& node, Color& value) {
  const std::optional<Color> color = ParseColor(node.AsString());
  if (!color) node.Fail("expected a colour such as \"#FFC233\"");
  value = *color;
}

// Data has one kind for whole numbers and one for fractions, so the narrower types are widened to
// int64_t or double.
Data Encode(bool value) { return {value}; }
Data Encode(int value) { return {int64_t{value}}; }
Data Encode(int64_t value) { return {value}; }
Data Encode(unsigned value) { return {int64_t{value}}; }
Data Encode(float value) { return {double{value}}; }
Data Encode(const std::string& value) { return {value}; }

template <glm::length_t N>
Data Encode(const glm::vec<N, float>& value) {
  Data::Array items;
  for (glm::length_t i = 0; i < N; ++i) items.push_back(Encode(value[i]));
  return {std::move(items)};
}

Data Encode(const Quat& value) { return Encode(ToEuler(value)); }

Data Encode(const Color& value) {
  // Clamping keeps each channel to two hex digits. A channel of 0.5 gives 127.5, which lround
  // takes to 128, written as 80.
  const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
  return {fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(value.r), byte(value.g), byte(value.b),
                      byte(value.a))};
}

// The whole number of the type nearest to what the node holds, for a context that brings values
// into range. What is no number at all is refused as ever.
template <class T>
void DecodeIntoRange(const DataNode& node, T& value) {
  using Limits = std::numeric_limits<T>;
  const int64_t* whole = node.data().As<int64_t>();
  const double* fraction = node.data().As<double>();
  if (!whole && !fraction) return Decode(node, value);

  T read;
  if (whole) {
    // Clamped while still an int64_t, so the cast cannot wrap: for an int 3000000000 becomes
    // 2147483647, and for an unsigned -5 becomes 0.
    read = static_cast<T>(std::clamp<int64_t>(*whole, Limits::min(), Limits::max()));
  } else if (const double part = std::trunc(*fraction);
             part >= static_cast<double>(Limits::max())) {
    // Compared as doubles, where the largest int64_t rounds up to 2^63. Because the test is >=,
    // that value ends here and does not reach the cast below, which could not represent it.
    read = Limits::max();
  } else {
    read = part <= static_cast<double>(Limits::min()) ? Limits::min() : static_cast<T>(part);
  }
  // A fraction is reported even when nothing is lost, as with 3.0 read as 3. A whole number is
  // reported only when clamping changed it.
  if (!whole || read != *whole) {
    LogWarning("{}: {}: {} is read as {}", node.file(), node.Path(), ToJson(node.data()), read);
  }
  value = read;
}

}  // namespace

template <class T>
void PlainCodec<T>::Read(const DataNode& node, T& value, ReadContext& context) {
  // bool counts as integral in C++, so it is excluded by name and stays with the strict Decode.
  if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
    if (context.bringsIntoRange) return DecodeIntoRange(node, value);
  }
  Decode(node, value);
}

template <class T>
Data PlainCodec<T>::Write(const T& value) {
  return Encode(value);
}

// The bodies of Read and Write are in this source file, so each type that the Codec in the header
// accepts needs its line here, or its users fail to link.
template struct PlainCodec<bool>;
template struct PlainCodec<int>;
template struct PlainCodec<int64_t>;
template struct PlainCodec<unsigned>;
template struct PlainCodec<float>;
template struct PlainCodec<std::string>;
template struct PlainCodec<Vec2>;
template struct PlainCodec<Vec3>;
template struct PlainCodec<Vec4>;
template struct PlainCodec<Quat>;
template struct PlainCodec<Color>;

// Names must match exactly. The choices gathered on the way serve only the error, such as "Clubs"
// is none of Hearts, Spades.
int ReadEnumMember(std::string_view name, std::span<const EnumMember> members,
                   const DataNode& place) {
  std::string choices;
  for (const EnumMember& member : members) {
    if (member.name == name) return member.value;
    choices += fmt::format("{}{}", choices.empty() ? "" : ", ", member.name);
  }
  place.Fail(fmt::format("\"{}\" is none of {}", name, choices));
}

}  // namespace engine
