/*
 * Cuts up and reads short texts. The pieces are views into the caller's text, not copies, so that
 * text must outlive them. The number and colour readers share one strict parser and answer bad
 * input with an empty optional.
 */
#include "engine/base/text.h"

#include <array>
#include <charconv>

namespace engine {
namespace {

template <class T>
std::optional<T> ParseWhole(std::string_view text, int base) {
  T value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value, base);
  // from_chars stops at the first character it cannot use, so only the check of `stop` turns down
  // "12x".
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (size_t end; (end = text.find(separator)) != std::string_view::npos;) {
    pieces.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  pieces.push_back(text);
  return pieces;
}

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::optional<int> ParseInt(std::string_view text) {
  text = Trimmed(text);
  // from_chars takes a minus but no plus. "+-5" keeps its plus and fails, where dropping it would
  // let "-5" through.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  return ParseWhole<int>(text, 10);
}

std::optional<Color> ParseColor(std::string_view text) {
  if (!text.starts_with('#')) return std::nullopt;
  text.remove_prefix(1);
  // "#F80" makes 3 channels of 1 digit and "#FF8800" 3 of 2, while 5 or 7 digits leave a
  // remainder.
  const size_t digits = text.size() <= 4 ? 1 : 2;
  const size_t count = text.size() / digits;
  if (text.size() % digits != 0 || count < 3 || count > 4) return std::nullopt;

  std::array<float, 4> channels{1, 1, 1, 1};
  for (size_t i = 0; i < count; ++i) {
    const auto channel = ParseWhole<unsigned>(text.substr(i * digits, digits), 16);
    if (!channel) return std::nullopt;
    // Dividing by the largest value of the digits makes F and FF both 1.
    channels[i] = static_cast<float>(*channel) / (digits == 1 ? 15.0f : 255.0f);
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace engine
