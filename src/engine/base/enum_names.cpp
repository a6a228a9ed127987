/*
 * Turns the source text of an enumeration's member list into names with numbers, and numbers back
 * into names.
 */
#include "engine/base/enum_names.h"

#include "engine/base/text.h"

namespace engine {

std::vector<EnumMember> ParseEnumMembers(std::string_view source) {
  std::vector<EnumMember> members;
  int next = 0;
  for (std::string_view member : Split(source, ',')) {
    const std::vector<std::string_view> sides = Split(member, '=');
    // Counting goes on from a given number, as in C++: "Hearts = 1, Spades" gives 1 and 2.
    if (sides.size() > 1) next = ParseInt(sides[1]).value();
    if (!Trimmed(sides[0]).empty()) members.push_back({Trimmed(sides[0]), next++});
  }
  return members;
}

std::string EnumMemberName(std::span<const EnumMember> members, int value) {
  for (const EnumMember& member : members) {
    if (member.value == value) return std::string(member.name);
  }
  return std::to_string(value);
}

}  // namespace engine
