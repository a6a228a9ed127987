#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// Declares, at namespace level, an enum class whose members are known by name at run time:
//   ENGINE_ENUM(Suit, Hearts = 1, Spades);
#define ENGINE_ENUM(Name, ...)                                    \
  enum class Name : int;                                          \
  constexpr const char* EnumSource(Name) { return #__VA_ARGS__; } \
  enum class Name : int { __VA_ARGS__ }

namespace engine {

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
  EnumSource(value);
};

struct EnumMember {
  std::string_view name;
  int value;
};

std::vector<EnumMember> ParseEnumMembers(std::string_view source);
std::string EnumMemberName(std::span<const EnumMember> members, int value);

// In the order of their declaration.
template <NamedEnum E>
std::span<const EnumMember> EnumMembers() {
  static const std::vector<EnumMember> members = ParseEnumMembers(EnumSource(E{}));
  return members;
}

// The member's name, or its number when it names no member.
template <NamedEnum E>
std::string EnumName(E value) {
  return EnumMemberName(EnumMembers<E>(), static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
  for (const EnumMember& member : EnumMembers<E>()) {
    if (member.name == name) return static_cast<E>(member.value);
  }
  return std::nullopt;
}

}  // namespace engine
