/*
 * Checks text layout, font fallback and editing. The layout tests call LayOutText directly and
 * compare the glyphs it returns, mostly as a string made by Lines; the others load a label or a
 * field onto the canvas. Fonts are read from content files on demand, which lets tests watch which
 * files were opened or put a broken one in place first.
 */
#include "canvas_fixture.h"
#include "engine/canvas/fonts.h"
#include "engine/canvas/text_input.h"
#include "engine/canvas/unicode.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Texts = CanvasFixture;

// The inked characters, with "|" between lines.
std::string Lines(const TextLayout& layout) {
  std::u32string lines;
  for (size_t i = 0; i < layout.glyphs.size(); ++i) {
    // A new line is recognised by a change of the pen's height between neighbouring glyphs, so an
    // empty line would leave no mark of its own.
    if (i > 0 && layout.glyphs[i].pen.y != layout.glyphs[i - 1].pen.y) lines += '|';
    lines += layout.glyphs[i].character;
  }
  return EncodeUtf8(lines);
}

TEST_F(Texts, BreakBetweenWordsAndIdeographsButNotBeforePunctuation) {
  const TextStyle style{.wrap = true, .shrinkToFit = false};
  const struct {
    const char *fitting, *text, *lines;
  } cases[] = {{"hook th", "hook them all", "hook|them|all"},
               {"钩住对", "钩住对手吧", "钩住对|手吧"},
               {"钩住对", "钩住对。好", "钩住|对。好"},
               {"aaa", "aaaaa\na", "aaa|aa|a"}};
  for (const auto& [fitting, text, lines] : cases) {
    // The width comes from laying out a sample unwrapped, so the cases do not depend on the font's
    // metrics. In the third case three ideographs fit, but the full stop may not start a line, so
    // the one before it moves down as well.
    const float width = LayOutText(fitting, {.shrinkToFit = false}, {}).size.x + 1;
    EXPECT_EQ(Lines(LayOutText(text, style, {{0, 0}, {width, 0}})), lines);
  }
}

TEST_F(Texts, ShrinkIntoTheirAreaAgainWhenItChanges) {
  Show(
      R"({"name": "Label", "Rect": {"size": [900, 90]}, "Text": {"text": "开始游戏 Play", "size": 70}})");
  auto& label = The<Text>("Label");
  EXPECT_EQ(label.layout().glyphs.front().size, 70);
  label.rect().SetSize({120, 90});
  // The layout follows the new size without a frame in between, while the preferred width still
  // describes the text before shrinking.
  EXPECT_THAT(label.layout().size.x, testing::AllOf(testing::Le(120), testing::Gt(100)));
  EXPECT_GT(label.preferredWidth(), 300);
}

TEST_F(Texts, ReadTagsOnlyWhenAskedTo) {
  const std::string text = "a<color=#FF0000>b</color>c<d>";
  const Box area{{0, 0}, {2000, 100}};
  EXPECT_EQ(Lines(LayOutText(text, {}, area)), text);
  const TextLayout rich = LayOutText(text, {.richText = true}, area);
  // An unknown tag such as <d> stays in the text as it was written.
  ASSERT_EQ(Lines(rich), "abc<d>");
  EXPECT_EQ(rich.glyphs[1].color, (Color{1, 0, 0}));
  EXPECT_EQ(rich.glyphs[2].color, std::nullopt);
}

TEST_F(Texts, OpenTheFallbackFontOnlyForAMissingGlyphAndMarkWhatNeitherHas) {
  // This is a reference, so the checks below see files that were read after it was taken.
  const auto& files = Service<ContentLibrary>().filesRead();
  LayOutText("金币 Gold", {}, {});
  EXPECT_FALSE(files.contains("Fonts/Fallback.ttc"));
  EXPECT_EQ(LayOutText("\xFF😀한", {}, {}).glyphs.size(), 3u);
  EXPECT_TRUE(files.contains("Fonts/Fallback.ttc"));
  EXPECT_TRUE(Service<Fonts>().ImageOf(U'😀').page);
}

TEST_F(Texts, ADamagedFontIsNamed) {
  WriteContent("Fonts/Main.ttf", "not a font");
  EXPECT_THAT([] { LayOutText("a", {}, {}); },
              testing::ThrowsMessage<ContentError>(testing::HasSubstr("Fonts/Main.ttf")));
}

TEST_F(Texts, AFieldTakesWholeCharactersUpToItsLimitWhileItIsEdited) {
  Show(R"({"name": "Field", "Rect": {"size": [600, 100]}, "Text": {"raycastTarget": true},
           "TextInput": {"label": ".", "characterLimit": 4}})");
  auto& field = The<TextInput>("Field");
  std::vector<std::string> ends;
  field.onEndEdit.Connect(field, [&](const std::string& text) { ends.push_back(text); });
  input.ReportText("early");
  Step();
  Tap(kMiddle);
  EXPECT_TRUE(input.textCaret);

  // The tab and the control character U+0085 are dropped. The composition shows in the label but
  // is not yet part of the field's text, and Backspace leaves the "a" alone while it is open.
  input.ReportText("a\t\u0085");
  input.ReportComposition("gou");
  input.ReportKey(Key::Backspace, true);
  Step();
  EXPECT_EQ(The<Text>("Field").text(), "agou");
  EXPECT_EQ(field.text(), "a");

  input.ReportText("钩子");
  input.ReportKey(Key::Backspace, true);
  // Backspace has removed one whole ideograph, leaving two characters. The invalid byte becomes
  // U+FFFD as the third and x is the fourth, so y and z exceed the limit.
  input.ReportText("\xE9xyz");
  Tap({5, 5});
  EXPECT_THAT(ends, ElementsAre("a钩\uFFFDx"));
  EXPECT_FALSE(input.textCaret);
}

}  // namespace
}  // namespace engine
