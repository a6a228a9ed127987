/*
 * Edits a line of text from the frame's keystrokes and mirrors it in a label, with an optional
 * placeholder and blinking caret. While editing, OnFrame feeds the keystrokes through SetText,
 * checks for an end and refreshes the display with Show. Show also gives the input the caret's
 * screen position, and StopEditing clears it.
 */
#include "engine/canvas/text_input.h"

#include "engine/base/clock.h"
#include "engine/canvas/pointer_router.h"
#include "engine/canvas/unicode.h"
#include "engine/scene/reference.h"

namespace engine {
namespace {

constexpr double kBlinkPeriod = 1;

}  // namespace

void TextInput::DeclareFields(Fields& f) {
  f("label", label)("placeholder", placeholder)("caret", caret)("characterLimit", characterLimit);
}

void TextInput::SetText(std::string_view text) {
  const std::u32string characters = WithoutControlCharacters(text);
  // The limit counts code points, not bytes: a limit of 2 keeps two Chinese characters, which can
  // take six bytes.
  const std::string accepted = EncodeUtf8(characters.substr(0, size_t(characterLimit)));
  if (accepted == text_) return;
  text_ = accepted;
  Show();
  onValueChanged.Emit(accepted);
}

void TextInput::OnFrame() {
  if (!editing_) return;
  if (TakeKeystrokes() || Service<PointerRouter>().PressBeganOutside(*this)) {
    StopEditing();
    // Emits a copy, so a listener that calls SetText does not change the value that the next one
    // gets.
    onEndEdit.Emit(std::string(text_));
  }
  Show();
}

bool TextInput::TakeKeystrokes() {
  for (const Keystroke& stroke : Service<Input>().keystrokes()) {
    // Keystrokes after the ending key are not applied to the text.
    if (stroke.key == Key::Return || stroke.key == Key::Escape) return true;
    std::u32string characters = DecodeUtf8(text_ + stroke.text);
    if (stroke.key == Key::Backspace && !characters.empty()) characters.pop_back();
    SetText(EncodeUtf8(characters));
  }
  return false;
}

void TextInput::StopEditing() {
  if (editing_) Service<Input>().textCaret.reset();
  editing_ = false;
}

void TextInput::Show() {
  auto& input = Service<Input>();
  label->style.richText = false;
  label->SetText(editing_ ? text_ + input.composition() : text_);
  if (placeholder) placeholder->SetActive(!editing_ && text_.empty());
  const bool lit = std::fmod(Service<Clock>().unscaledTime(), kBlinkPeriod) < kBlinkPeriod / 2;
  if (caret) caret->SetActive(editing_ && lit);
  if (!editing_) return;

  // Read after the label's text is set, so that it includes the composition.
  const Vec3 end = label->object().TransformPoint(Vec3(label->layout().end, 0));
  if (caret) caret->SetPosition(end);
  input.textCaret = object().GetInParents<Canvas>()->EventCamera()->WorldToScreenPoint(end);
}

}  // namespace engine
