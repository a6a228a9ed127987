/*
 * Runs the lobby, from which the player starts a match or moves on to the shop, rename, rank or
 * settings form. The handlers that lead to another form hide the lobby first and then ask
 * FormController for the next one. Bindings are made on each enable and dropped by
 * Form::OnDisable, so they never pile up. A finished video takes a longer path: it strengthens the
 * player and then starts the match just as the start button does.
 */
#include "game/ui/lobby/form_lobby.h"

#include "engine/canvas/canvas.h"
#include "engine/scene/reference.h"
#include "game/battle/input/controls.h"
#include "game/core/lookups.h"
#include "game/core/profile/module_manager.h"
#include "game/core/sound_util.h"
#include "game/ui/requests.h"
#include "game/views/hud_view.h"

namespace tarsk {
namespace {

constexpr float kVideoHealthBonus = 2;

// Raises the maximum and the current health alike, so the damage taken stays the same: 7 of 10
// becomes 9 of 12. The HUD is told the new maximum, if the player has one.
void StrengthenPlayer(GameEntity& player) {
  player.health().max += kVideoHealthBonus;
  player.health().value += kVideoHealthBonus;
  if (HudView* hud = FindHudView(player)) {
    hud->HudBloodChange(static_cast<int>(player.health().max), true);
  }
}

}  // namespace

void FormLobby::DeclareFields(Fields& f) {
  f("startButton", startButton)("weaponButton", weaponButton);
  f("longRangeWeaponButton", longRangeWeaponButton)("roleButton", roleButton);
  f("btnSeeAdvertise", btnSeeAdvertise)("formController", formController)("btnName", btnName);
  f("clickBlock", clickBlock);
}

// Offers these two handlers by name, as they have no button field to bind in OnEnable.
ActionSource::Actions FormLobby::actions() {
  return {{"OnRankClick", [this] { OnRankClick(); }},
          {"OnSettingClick", [this] { OnSettingClick(); }}};
}

// The type is a template parameter because BindWhileShown takes member functions without
// arguments; each shop button thus gets its own instance.
template <EquipType kType>
void FormLobby::OpenShop() {
  Hide();
  formController->RoleActive(static_cast<int>(kType));
}

void FormLobby::OnEnable() {
  BindWhileShown(startButton, &FormLobby::OnClick);
  BindWhileShown(btnName, &FormLobby::OnNameClick);
  BindWhileShown(weaponButton, &FormLobby::OpenShop<EquipType::Melee>);
  BindWhileShown(longRangeWeaponButton, &FormLobby::OpenShop<EquipType::Shoot>);
  BindWhileShown(roleButton, &FormLobby::OpenShop<EquipType::Charactor>);
  BindWhileShown(btnSeeAdvertise, &FormLobby::OnplayAdverticement);
  ListenWhileShown(EmEvent::ADVERTISEMENTPLAYCOMPLETE, &FormLobby::OnAdverComplete);
  ListenWhileShown(EmEvent::FIRSTINITUATION, &FormLobby::OnAssetLoadComplete);
  SoundUtil::Play(&SoundUtil::bgmSubMenu);
  SetJoystickShown(false);
}

// The attack buttons would show through the lobby and the shop. A match brings them back.
void FormLobby::OnAssetLoadComplete() {
  SetShown(clickBlock, false);
  SetJoystickShown(false);
}

void FormLobby::OnClick() {
  World().generic().CreateEntity().AddGameStart(0);
  Hide();
  // The canvas is switched off only if the stick component exists and both of its handles are set;
  // a match starts without them too.
  if (InputContext& input = World().input(); input.hasJoyStick()) {
    const JoyStickComponent& stick = input.joyStick();
    if (stick.joystick && stick.canvas) stick.canvas->SetEnabled(false);
  }
  RequestGuide(GuideType::move);
}

void FormLobby::OnNameClick() {
  Hide();
  formController->RenameActive();
}

void FormLobby::OnRankClick() {
  Hide();
  formController->RankActive();
}

void FormLobby::OnSettingClick() {
  Hide();
  formController->SettingActive();
}

void FormLobby::OnplayAdverticement() { RequestVideo(AdvertisementType::GodEquipment); }

void FormLobby::OnAdverComplete() {
  // The result screen listens to the same completion event for its double gold, so a video asked
  // for with another purpose must not start a match.
  if (!LastVideoWasFor(AdvertisementType::GodEquipment)) return;
  // Without a player the bonus is skipped, but the match still starts.
  if (GameEntity* player = FindPlayer()) StrengthenPlayer(*player);
  OnClick();
}

void FormLobby::CheckGodWeaponGuide() {
  if (!World().game().hasPlayerWinningRoundSave()) return;
  const std::vector<int>& results = World().game().playerWinningRoundSave().winningList;
  // Looks at the first two entries only: {0, 0, 1} asks for the guide, while {0, 1, 0} and {0} do
  // not.
  if (results.size() >= 2 && results[0] == 0 && results[1] == 0) {
    RequestGuide(GuideType::tryToUseGodWeapon);
  }
}

}  // namespace tarsk
