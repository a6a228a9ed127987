/*
 * Enters the UI's types in a registry, each under a string that equals its C++ name. The list is
 * flat: the function keeps no state and hands each type to the registry it is given. A type and
 * its string are two separate spellings, so a change to one does not carry over to the other.
 */
#include "game/ui/ui_types.h"

#include "engine/base/type_registry.h"
#include "game/ui/dormant/login_steps.h"
#include "game/ui/dormant/role_item.h"
#include "game/ui/dormant/spare_forms.h"
#include "game/ui/dormant/widgets.h"
#include "game/ui/lobby/form_lobby.h"
#include "game/ui/lobby/form_rank.h"
#include "game/ui/lobby/form_rename.h"
#include "game/ui/lobby/form_setting.h"
#include "game/ui/lobby/popups.h"
#include "game/ui/login/form_login.h"
#include "game/ui/match/form_leaderboard.h"
#include "game/ui/match/ui_form_in_game.h"
#include "game/ui/name_filter/bad_words_filter.h"
#include "game/ui/overlays/dialogs.h"
#include "game/ui/overlays/form_guide_view.h"
#include "game/ui/overlays/ui_top.h"
#include "game/ui/pop_in.h"
#include "game/ui/shop/form_role.h"

namespace tarsk {

// The compiler checks the type but not the string beside it, so a slip in the string still
// compiles. Odd spellings such as "AutoRoate", "FromWeapon" and "LoginVertify" match their classes
// and have to be kept in step.
void RegisterUITypes(TypeRegistry& types) {
  // AttrItem, AutoRoate and UIModel come in through form_role.h, which includes shop_parts.h.
  types.Add<AttrItem>("AttrItem");
  types.Add<AutoRoate>("AutoRoate");
  types.Add<BadWordsDictionaryConfig>("BadWordsDictionaryConfig");
  types.Add<BadWordsFilter>("BadWordsFilter");
  types.Add<FormController>("FormController");
  types.Add<FormCopyRight>("FormCopyRight");
  types.Add<FormGuideView>("FormGuideView");
  types.Add<FormLeaderboard>("FormLeaderboard");
  types.Add<FormLobby>("FormLobby");
  types.Add<FormLogin>("FormLogin");
  types.Add<FormOffline>("FormOffline");
  types.Add<FormRank>("FormRank");
  types.Add<FormRename>("FormRename");
  types.Add<FormRole>("FormRole");
  types.Add<FormSetting>("FormSetting");
  types.Add<FormSuspend>("FormSuspend");
  types.Add<FormTipsShow>("FormTipsShow");
  types.Add<LoginLoading>("LoginLoading");
  types.Add<LoginStart>("LoginStart");
  types.Add<PopIn>("PopIn");
  types.Add<UIAlert>("UIAlert");
  types.Add<UIControllerSys>("UIControllerSys");
  types.Add<UIFormInGame>("UIFormInGame");
  types.Add<UIModel>("UIModel");
  types.Add<UINotice>("UINotice");
  types.Add<UITop>("UITop");

  // The alphabetical order starts again here, so look in both runs before adding a type.
  types.Add<ButtonTool>("ButtonTool");
  types.Add<FormGM>("FormGM");
  types.Add<FormLongRangeWeapon>("FormLongRangeWeapon");
  types.Add<FormPolicy>("FormPolicy");
  types.Add<FormSettle>("FormSettle");
  types.Add<FromWeapon>("FromWeapon");
  types.Add<GButton>("GButton");
  types.Add<GFButtonEvent>("GFButtonEvent");
  types.Add<GFGraphicRaycaster>("GFGraphicRaycaster");
  types.Add<GFImage>("GFImage");
  types.Add<GFText>("GFText");
  types.Add<LoginLogin>("LoginLogin");
  types.Add<LoginVertify>("LoginVertify");
  types.Add<RoleItem>("RoleItem");
  types.Add<UIText>("UIText");
}

}  // namespace tarsk
