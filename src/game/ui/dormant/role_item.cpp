/*
 * Keeps the cell of one shop item in step with the profile. SetData stores the item and draws the
 * whole cell; after that, ITEMSELECT refreshes the use button, a change of diamonds the unlock
 * button, and the frame timer the upgrade clock. Until SetData has run, cfg is empty.
 */
#include "game/ui/dormant/role_item.h"

#include "engine/scene/reference.h"
#include "game/core/profile/module_manager.h"
#include "game/ui/shop/item_actions.h"

namespace tarsk {

void RoleItem::DeclareFields(Fields& f) {
  f("btnUse", btnUse)("btnUnLock", btnUnLock)("txtTime", txtTime)("imgIcon", imgIcon);
  f("coolDown", coolDown)("unLockGo", unLockGo)("btnSelect", btnSelect);
}

void RoleItem::OnStart() {
  Bind(btnUse, &RoleItem::OnUse);
  Bind(btnUnLock, &RoleItem::OnUnLock);
  Bind(btnSelect, &RoleItem::OnSelect);
  EventUtil::AddListener(EmEvent::RES_CHANGE, this, &RoleItem::OnResChange);
}

void RoleItem::SetData(const BuyCostConfig& item) {
  cfg = item;
  imgIcon->picture = cfg->iconSprite;
  SetShown(unLockGo, !FindOwned(*cfg));
  ShowUseButton();
  ShowUnLockButton();
  ShowUpgradeTime();
}

void RoleItem::ShowUseButton() {
  if (cfg) SetShown(btnUse, FindOwned(*cfg) && !IsInUse(*cfg));
}

// Reads cfg without a check, so a caller has to make sure that it is set.
void RoleItem::ShowUnLockButton() {
  btnUnLock->interactable = Profile().IsResOk(cfg->buyCost, false);
  btnUnLock->SetEnabled(btnUnLock->interactable);
}

void RoleItem::OnFrame() {
  if (UpgradeTimerRuns(dt)) ShowUpgradeTime();
}

void RoleItem::ShowUpgradeTime() {
  const ItemInfo* info = cfg ? FindOwned(*cfg) : nullptr;
  const bool upgrading = info && info->updateTime > 0;
  SetShown(coolDown, upgrading);
  if (upgrading) txtTime->SetText(ClockText(info->updateTime));
}

void RoleItem::OnResChange(const EventArgs& args) {
  if (cfg && args.Get<EmRes>(0) == EmRes::Diamond) ShowUnLockButton();
}

void RoleItem::OnUse() {
  if (cfg) UseItem(*cfg);
  OnSelect();
}

void RoleItem::OnUnLock() {
  if (!cfg) return;
  // The callback holds its own copy of the item, since cfg may have been given another one by the
  // time it runs.
  OfferPurchase(*cfg, *this, [this, item = *cfg] {
    SetData(item);
    OnSelect();
  });
}

void RoleItem::OnSelect() {
  if (cfg) EventUtil::DispatchEvent(EmEvent::ITEMCLICK, *cfg);
}

}  // namespace tarsk
