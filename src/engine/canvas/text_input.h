#pragma once

#include <string>

#include "engine/base/signal.h"
#include "engine/canvas/pointer_handler.h"
#include "engine/canvas/text.h"

namespace engine {

// One line that is edited at its end. A press on it begins the editing; Return, Escape or a press
// elsewhere ends it. The text is always valid UTF-8 within the limit, and is never read as tags.
class TextInput : public Behaviour, public PointerHandler {
 public:
  void DeclareFields(Fields& f) override;
  void OnPointerDown(const PointerEvent&) override { editing_ = true; }

  const std::string& text() const { return text_; }
  void SetText(std::string_view text);

  Signal<const std::string&> onValueChanged;
  Signal<const std::string&> onEndEdit;

  Handle<Text> label;
  // Optional: what shows while it is empty, and a child of the label that marks the text's end.
  Handle<SceneObject> placeholder;
  Handle<SceneObject> caret;
  int characterLimit = 64;

 protected:
  void OnEnable() override { Show(); }
  void OnDisable() override { StopEditing(); }

 private:
  void OnFrame() override;
  // Says whether a key ended the editing.
  bool TakeKeystrokes();
  void StopEditing();
  void Show();

  std::string text_;
  bool editing_ = false;
};

}  // namespace engine
