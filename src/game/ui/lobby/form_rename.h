/*
 * Declares the rename screen, whose name field is filtered during typing and stored through OnSet.
 * Whoever shows it must set controller, since OnBack uses that to reopen the lobby.
 */
#pragma once

#include "engine/canvas/text_input.h"
#include "game/ui/form_controller.h"

namespace tarsk {

class FormRename : public Form {
 public:
  void DeclareFields(Fields& f) override;

  Handle<TextInput> nameInput;
  Handle<SceneObject> noticeObj;
  Handle<Button> btnBack;
  Handle<Button> btnSet;
  Handle<Text> noticeTxt;
  Handle<FormController> controller;
  // Carries the BadWordsFilter.
  Handle<SceneObject> filter;

 private:
  void OnStart() override;
  void OnEnable() override;

  void FiltBadWords(const std::string& text);
  void OnEndInput(const std::string& text);
  void OnSet();
  void OnBack();
};

}  // namespace tarsk
