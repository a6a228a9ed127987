/*
 * Runs the shop page for one item type. SetData gathers the rows of that type, ShowItem turns an
 * item id into a page index, and DrawPage hands the row at that index to ShowDetail, which sets
 * curCfg. Purchases and upgrades go to the profile, and the page is redrawn when events come back.
 * While curCfg is null the handlers that act on an item do nothing, so SetData clears it before it
 * looks for the new one.
 */
#include "game/ui/shop/form_role.h"

#include <algorithm>

#include "engine/scene/reference.h"
#include "game/core/lookups.h"
#include "game/core/profile/module_manager.h"
#include "game/core/sound_util.h"
#include "game/ui/overlays/dialogs.h"
#include "game/ui/requests.h"
#include "game/ui/shop/item_actions.h"
#include "game/world/item_ids.h"

namespace tarsk {
namespace {

constexpr int kTaughtItem = 2;
constexpr int kGoldForUpgradeLesson = 9000;

}  // namespace

void FormRole::DeclareFields(Fields& f) {
  PagedForm::DeclareFields(f);
  f("returnButton", returnButton)("btnUpdate", btnUpdate)("btnUnLock", btnUnLock)("btnUse", btnUse);
  f("btnUsing", btnUsing)("btnSeeAdvertise", btnSeeAdvertise)("txtTime", txtTime);
  f("txtName", txtName)("txtCoinRequired", txtCoinRequired)("attrItems", attrItems);
  f("itemPerfab", itemPerfab)("txtCost", txtCost)("upContent", upContent);
  f("TimeContent", TimeContent)("txtLevel", txtLevel)("moveStep", moveStep)("str", str);
}

ActionSource::Actions FormRole::actions() {
  return {{"OnUpdate", [this] { OnUpdate(); }}, {"OnPlayAdvertise", [this] { OnPlayAdvertise(); }}};
}

void FormRole::OnEnable() {
  BindWhileShown(returnButton, &FormRole::OnReturnClick);
  BindWhileShown(btnLeft, &FormRole::OnLeft);
  BindWhileShown(btnRight, &FormRole::OnRight);
  BindWhileShown(btnUnLock, &FormRole::OnUnLock);
  BindWhileShown(btnUse, &FormRole::OnUse);
  ListenWhileShown(EmEvent::ITEMDATACHANGE, &FormRole::OnItemInfoChange);
  ListenWhileShown(EmEvent::ITEMCLICK, &FormRole::OnItemClick);
  ListenWhileShown(EmEvent::ITEMSELECT, &FormRole::OnUpdateBtnState);
  ListenWhileShown(EmEvent::ADVERTISEMENTPLAYCOMPLETE, &FormRole::OnAdvertiseCompelete);
}

void FormRole::OnDisable() {
  PagedForm::OnDisable();
  // The exchange empties curModel as it is hidden, so the next ShowModel has no old model to hide.
  SetShown(std::exchange(curModel, nullptr), false);
  // Unlike SetData, this copes with there being no UIModel; a null container hides all three.
  if (const auto models = UIModel::Ins()) models->ShowOnly(nullptr);
}

void FormRole::OnFrame() {
  if (UpgradeTimerRuns(dt)) ShowUpgradeTime();
}

void FormRole::SetData(int type) {
  curType = type;
  curIndex = -1;
  curCfg = nullptr;
  UIModel::Ins()->ShowOnly(UIModel::Ins()->ContainerOf(type));
  curCfglist.clear();
  for (const auto& [id, row] : Config().BuyCostConfigMap) {
    if (row.type == type) curCfglist.push_back(&row);
  }
  allCnt = static_cast<int>(curCfglist.size());
  ShowItem(Profile().GetUseItemId(type));
}

void FormRole::ShowItem(int id) {
  const auto row = std::ranges::find(curCfglist, id, &BuyCostConfig::id);
  // The position in curCfglist is the page index; an id that is not in the list leaves the page as
  // it is.
  if (row != curCfglist.end()) ShowIndex(static_cast<int>(row - curCfglist.begin()));
}

void FormRole::OnReturnClick() {
  Hide();
  controller->LobbyActive();
}

void FormRole::OnUnLock() {
  if (!curCfg) return;
  // The row is captured now, as curCfg may point to another item by the time the player answers.
  // ITEMCLICK then reaches OnItemClick, which turns to the bought item.
  OfferPurchase(*curCfg, *this, [this, cfg = curCfg] {
    EventUtil::DispatchEvent(EmEvent::ITEMCLICK, *cfg);
    SoundUtil::Play(&SoundUtil::sfxUIUnlock);
    txtCoinRequired->SetText("");
  });
}

void FormRole::OnUse() {
  if (curCfg) UseItem(*curCfg);
}

void FormRole::OnUpdate() {
  if (!NextUpgrade()) return;
  Confirm(str, *this, [cfg = curCfg] {
    if (Profile().TryUpdateItemInfo(*cfg)) SoundUtil::Play(&SoundUtil::sfxUILevelUp);
  });
}

void FormRole::OnPlayAdvertise() { RequestVideo(AdvertisementType::TimeCut); }

void FormRole::OnAdvertiseCompelete() {
  // This handler gets no arguments, so the stored purpose tells whether the finished video was
  // meant for an upgrade.
  if (!curCfg || !LastVideoWasFor(AdvertisementType::TimeCut)) return;
  Profile().UpdateItemColdDown(*curCfg);
  ShowCentreTip("升级加速成功！\n<small>Upgrade finished early!</small>");
}

void FormRole::OnItemInfoChange(const EventArgs& args) {
  const auto& item = args.Get<std::optional<ItemInfo>>(0);
  // An empty optional or a change to another item is ignored.
  if (item && curCfg && item->id == curCfg->id) ShowDetail(*curCfg);
}

void FormRole::OnUpdateBtnState(const EventArgs& args) {
  if (curCfg && args.Get<int>(0) == curType) ShowUseButtons();
}

void FormRole::CheckGuide(int type) {
  // The id is built from the type and a place within it; with no such row, or no price, no lesson
  // is asked for.
  const BuyCostConfig* item = Config().BuyCostConfigMap.Find(type * kIdsPerType + kTaughtItem);
  if (!item || item->buyCost.empty()) return;
  if (item->buyCost.front().value <= Profile().GetResData(EmRes::Diamond)) {
    RequestGuide(GuideType::unlockItem);
  }
}

void FormRole::CheckLevelUpGuide() {
  // Strictly more: exactly 9000 gold asks for nothing.
  if (Profile().GetResData(EmRes::Gold) > kGoldForUpgradeLesson) {
    RequestGuide(GuideType::charactorLevelUp);
  }
}

}  // namespace tarsk
