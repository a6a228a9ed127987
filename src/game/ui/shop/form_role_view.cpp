/*
 * Draws one item. ShowDetail stores the row in curCfg first, since its helpers read it from there
 * and not from an argument, then refreshes model, price, buttons, attributes and upgrade state.
 * Ownership is looked up anew and not kept, so a redraw reflects the profile as it is at that
 * moment.
 */
#include <fmt/core.h>

#include "engine/assets/template.h"
#include "game/core/lookups.h"
#include "game/core/profile/module_manager.h"
#include "game/ui/shop/form_role.h"
#include "game/ui/shop/item_actions.h"
#include "game/world/config/res_name_util.h"

namespace tarsk {
namespace {

void MoveToLayer(SceneObject& object, Layer layer) {
  object.layer = layer;
  for (int i = 0; i < object.childCount(); ++i) MoveToLayer(*object.child(i), layer);
}

std::string PriceText(const std::vector<ResItem>& price) {
  std::string text;
  for (const ResItem& part : price) {
    const std::string currency = ResNameUtil::GetName(static_cast<int>(part.type));
    // The space goes in front of each part but the first, so a price with a single part has no
    // stray blank.
    text += fmt::format("{}{}{}", text.empty() ? "" : " ", part.value, currency);
  }
  return text;
}

std::string UnlockText(const ResItem& price) {
  const int currency = static_cast<int>(CurrencyOf(price));
  return fmt::format("{}{}解锁\n<small>Unlock with {}</small>", price.value,
                     ResNameUtil::GetName(currency), ResNameUtil::GetCaption(currency));
}

}  // namespace

void FormRole::ShowDetail(const BuyCostConfig& cfg) {
  curCfg = &cfg;
  txtName->SetText(cfg.name);
  ShowModel();
  const bool forSale = !FindOwned(cfg);
  SetShown(btnUnLock, forSale);
  const bool hasPrice = forSale && !cfg.buyCost.empty();
  txtCoinRequired->SetText(hasPrice ? UnlockText(cfg.buyCost.front()) : "");
  ShowUseButtons();
  ShowAttributes();
  ShowUpgrade();
}

void FormRole::ShowModel() {
  SetShown(curModel, false);
  // This refers to the map's own entry, which is filled on the first visit; a later visit shows
  // the same model without instantiating it again. An item without a perfab leaves the entry
  // empty.
  Handle<SceneObject>& model = modelMap[std::to_string(curCfg->id)];
  if (!model && curCfg->perfab) {
    SceneObject& container = *UIModel::Ins()->ContainerOf(curCfg->type);
    model = &curCfg->perfab->Instantiate(&container);
    model->SetLocalPosition(Vec3(0));
    model->SetLocalRotation({});
    MoveToLayer(*model, container.layer);
  }
  curModel = model;
  SetShown(curModel, true);
}

void FormRole::ShowAttributes() {
  const auto texts = Profile().GetItemAttrNew(curCfg->id).value_or(std::vector<std::string>());
  for (size_t row = 0; row < attrItems.size(); ++row) {
    // The list alternates title and value, so four strings fill rows 0 and 1 and the other rows
    // are hidden; an odd last string is dropped.
    const bool used = row < texts.size() / 2;
    SetShown(attrItems[row], used);
    if (used) attrItems[row]->SetDataNew(texts[2 * row], texts[2 * row + 1]);
  }
}

void FormRole::ShowUseButtons() {
  const bool owned = FindOwned(*curCfg) != nullptr;
  SetShown(btnUse, owned && !IsInUse(*curCfg));
  SetShown(btnUsing, owned && IsInUse(*curCfg));
}

void FormRole::ShowUpgrade() {
  const ItemInfo* info = FindOwned(*curCfg);
  const UpdateCostConfig* next = NextUpgrade();
  const bool running = info && info->updateTime > 0;
  SetShown(txtLevel, info != nullptr);
  if (info) txtLevel->SetText(fmt::format("Lv.{}{}", info->level, next ? "" : " MAX"));
  SetShown(upContent, next && !running);
  if (next) txtCost->SetText(PriceText(next->updateCost));
  SetShown(TimeContent, running);
  // Written at once, as OnFrame refreshes the time only after the first second.
  ShowUpgradeTime();
}

void FormRole::ShowUpgradeTime() {
  const ItemInfo* info = curCfg ? FindOwned(*curCfg) : nullptr;
  if (info && info->updateTime > 0) txtTime->SetText(ClockText(info->updateTime));
}

const UpdateCostConfig* FormRole::NextUpgrade() const {
  const ItemInfo* info = curCfg ? FindOwned(*curCfg) : nullptr;
  const auto& costs = Config().UpdateCostConfigMap;
  // The table is looked up by the current level. With 10 rows, level 9 is still searched for,
  // while level 10 gives null and ShowUpgrade writes "Lv.10 MAX".
  return info && info->level < std::ssize(costs) ? costs.Find(info->level) : nullptr;
}

}  // namespace tarsk
