#include "game/ui/dormant/link_tag.h"

#include <algorithm>

namespace tarsk {
namespace {

constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kWordCharacters =
    "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr std::string_view kColorMark = "#color";
constexpr std::string_view kTagEnd = "/>";
constexpr int kMostListItems = 2;

// Each matcher reads from the front of `text` to the tag's end, and answers what follows the tag.
using Rest = std::optional<std::string_view>;
using Matcher = Rest (*)(std::string_view text, LinkTag& tag);

size_t RunLength(std::string_view text, std::string_view characters) {
  return std::min(text.find_first_not_of(characters), text.size());
}

// Takes the items of "|a|b" off the text, and answers the first.
std::string_view TakeList(std::string_view& text, std::string_view characters) {
  std::string_view first;
  for (int i = 0; i < kMostListItems && text.starts_with('|'); ++i) {
    const size_t length = RunLength(text.substr(1), characters);
    if (length == 0) break;
    if (i == 0) first = text.substr(1, length);
    text.remove_prefix(1 + length);
  }
  return first;
}

// Gives `part` the fewest characters, one at least, after which `next` matches.
Rest MatchShortest(std::string_view text, std::string_view& part, Matcher next, LinkTag& tag) {
  for (size_t length = 1; length < text.size(); ++length) {
    if (const Rest rest = next(text.substr(length), tag)) {
      part = text.substr(0, length);
      return rest;
    }
  }
  return std::nullopt;
}

Rest MatchFromColor(std::string_view text, LinkTag& tag) {
  std::string_view color;
  if (text.starts_with(kColorMark)) {
    text.remove_prefix(kColorMark.size());
    color = TakeList(text, kWordCharacters);
  }
  if (!text.starts_with(kTagEnd)) return std::nullopt;
  tag.color = color;
  return text.substr(kTagEnd.size());
}

Rest MatchFromNumbers(std::string_view text, LinkTag& tag) {
  TakeList(text, kDigits);
  if (text.starts_with('&')) return MatchShortest(text.substr(1), tag.content, MatchFromColor, tag);
  return MatchFromColor(text, tag);
}

Rest MatchFromArgument(std::string_view text, LinkTag& tag) {
  if (text.starts_with('#')) return MatchShortest(text.substr(1), tag.arg, MatchFromNumbers, tag);
  return MatchFromNumbers(text, tag);
}

}  // namespace

std::optional<LinkTag> FindLinkTag(std::string_view text) {
  // With the text cut at its last tag end, no search runs far and then fails.
  const size_t lastEnd = text.rfind(kTagEnd);
  if (lastEnd == text.npos) return std::nullopt;
  text = text.substr(0, lastEnd + kTagEnd.size());

  for (size_t start = text.find('<'); start != text.npos; start = text.find('<', start + 1)) {
    const std::string_view inside = text.substr(start + 1);
    LinkTag tag{.kind = inside.substr(0, RunLength(inside, kWordCharacters))};
    if (tag.kind.empty() || !inside.substr(tag.kind.size()).starts_with('=')) continue;
    const std::string_view body = inside.substr(tag.kind.size() + 1);
    if (const Rest rest = MatchShortest(body, tag.methodName, MatchFromArgument, tag)) {
      tag.whole = text.substr(start, text.size() - start - rest->size());
      return tag;
    }
  }
  return std::nullopt;
}

}  // namespace tarsk
