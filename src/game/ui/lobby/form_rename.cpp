/*
 * Lets the player choose a new name. Each change to the field is filtered, the end of an edit
 * raises a notice for an empty or taken name, and OnSet makes the attempt to store it. Leaving by
 * either button leads back to the lobby.
 */
#include "game/ui/lobby/form_rename.h"

#include "engine/scene/reference.h"
#include "game/core/profile/module_manager.h"
#include "game/ui/name_filter/bad_words_filter.h"
#include "game/ui/overlays/ui_top.h"

namespace tarsk {
namespace {

constexpr const char* kNameEmpty = "名字不能为空\n<small>The name cannot be empty</small>";
constexpr const char* kNameTaken = "该名称已被占用\n<small>That name is taken</small>";

}  // namespace

void FormRename::DeclareFields(Fields& f) {
  f("nameInput", nameInput)("noticeObj", noticeObj)("btnBack", btnBack)("btnSet", btnSet);
  f("noticeTxt", noticeTxt)("filter", filter);
}

// The profile keeps no longer name than the field lets the player type.
void FormRename::OnStart() {
  nameInput->characterLimit = RoleModule::kLongestName;
  // Connected once with Bind, so the handlers outlast each hiding of the form and OnEnable must
  // not connect them again.
  Bind(btnBack, &FormRename::OnBack);
  Bind(btnSet, &FormRename::OnSet);
  nameInput->onEndEdit.Connect(*this, &FormRename::OnEndInput);
  nameInput->onValueChanged.Connect(*this, &FormRename::FiltBadWords);
}

void FormRename::OnEnable() {
  SetShown(noticeObj, false);
  nameInput->SetText("");
}

void FormRename::FiltBadWords(const std::string& text) {
  // The filtered text replaces the field's own, so OnSet later reads what the filter left.
  nameInput->SetText(filter->Require<BadWordsFilter>().StringCheckAndReplace(text));
}

void FormRename::OnEndInput(const std::string& text) {
  if (!text.empty() && !Profile().GetNameTmpMap().contains(text)) return;
  SetShown(noticeObj, true);
  noticeTxt->SetText(text.empty() ? kNameEmpty : kNameTaken);
}

void FormRename::OnSet() {
  if (nameInput->text().empty()) {
    return UITop::Ins()->ShowTips("请输入名字\n<small>Please enter a name</small>");
  }
  // The notice is only a hint; trySetName decides. A refusal keeps the form open for another try.
  if (!Profile().trySetName(nameInput->text())) return UITop::Ins()->ShowTips(kNameTaken);
  UITop::Ins()->ShowTips("设置成功\n<small>Name set</small>");
  OnBack();
}

void FormRename::OnBack() {
  Hide();
  controller->LobbyActive();
}

}  // namespace tarsk
