#include "desktop/message_box.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

#include "engine/base/text.h"

namespace tarsk {
namespace {

// Set by the tests that run the program: on their displays nobody would close the box, and the
// program would wait for ever.
constexpr char kNoBoxes[] = "TARSK_NO_MESSAGE_BOXES";

// The library's box on X11 is as wide as its longest line and wraps nothing. Its font is a fixed
// one of 7 pixels a character where nothing better is found; a little more leaves room for a
// proportional one.
constexpr int kCharacterWidth = 8;
constexpr int kBoxMargins = 80;
constexpr int kColumnsWithoutAScreen = 100;

bool IsContinuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

int CharacterCount(std::string_view text) {
  return static_cast<int>(
      std::ranges::count_if(text, [](char c) { return !IsContinuationByte(c); }));
}

// The bytes of the first `characters` characters of the text.
size_t BytesOf(std::string_view text, int characters) {
  size_t end = 0;
  for (int counted = 0; end < text.size(); ++end) {
    if (!IsContinuationByte(text[end]) && counted++ == characters) break;
  }
  return end;
}

// Where a word too long for a line is broken: after the last "/" in reach, or else where the line
// is full.
size_t BreakOf(std::string_view word, int columns) {
  const size_t full = BytesOf(word, columns);
  const size_t slash = word.substr(0, full).rfind('/');
  return slash != std::string_view::npos && slash > 0 ? slash + 1 : full;
}

void WrapLine(std::string_view line, int columns, std::string& wrapped) {
  std::string current;
  const auto endLine = [&] {
    wrapped += current + '\n';
    current.clear();
  };
  for (std::string_view word : engine::Split(line, ' ')) {
    const int room = columns - CharacterCount(current) - (current.empty() ? 0 : 1);
    if (CharacterCount(word) > room && !current.empty()) endLine();
    while (CharacterCount(word) > columns) {
      const size_t cut = BreakOf(word, columns);
      current = word.substr(0, cut);
      endLine();
      word.remove_prefix(cut);
    }
    if (!current.empty()) current += ' ';
    current += word;
  }
  wrapped += current;
}

// The width of the narrowest screen in characters of the box.
int ColumnsOfScreens() {
  int narrowest = 0;
  for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
    SDL_Rect bounds;
    if (SDL_GetDisplayBounds(display, &bounds) != 0) continue;
    narrowest = narrowest == 0 ? bounds.w : std::min(narrowest, bounds.w);
  }
  if (narrowest == 0) return kColumnsWithoutAScreen;
  return std::max(1, (narrowest - kBoxMargins) / kCharacterWidth);
}

}  // namespace

std::string WrappedText(std::string_view text, int columns) {
  columns = std::max(columns, 1);
  std::string wrapped;
  const std::vector<std::string_view> lines = engine::Split(text, '\n');
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) wrapped += '\n';
    std::string line;
    WrapLine(lines[i], columns, line);
    wrapped += line;
  }
  return wrapped;
}

void ShowMessageBox(const char* title, const std::string& text) {
  if (std::getenv(kNoBoxes)) return;
  // The game's window may have shut the library down; it is started again only to measure.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  const bool measured = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  const int columns = measured ? ColumnsOfScreens() : kColumnsWithoutAScreen;
  if (measured) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  // The library finds a display of its own, also when it was never started or has been shut.
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title, WrappedText(text, columns).c_str(),
                           nullptr);
}

}  // namespace tarsk
