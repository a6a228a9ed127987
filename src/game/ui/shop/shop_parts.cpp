/*
 * Fills attribute rows, switches the model containers and turns objects. UIModel maps an item type
 * to one container, and ShowOnly compares the three against it so that the others are hidden.
 */
#include "game/ui/shop/shop_parts.h"

#include <fmt/core.h>

#include "engine/base/clock.h"
#include "engine/scene/reference.h"
#include "game/ui/form.h"

namespace tarsk {
namespace {

std::string NameOf(EmAttr type) {
  constexpr const char* kNames[] = {"移动速度", "血量上限", "触发角度", "近战伤害",
                                    "近战速度", "近战距离", "攻击间隔", "钩子长度",
                                    "钩子大小", "钩子速度", "钩子伤害"};
  // EmAttr starts at 1, so HookHurt, 11, gives index 10, the last name. A 0 wraps round to a huge
  // size_t and falls back to EnumName, as 12 does.
  const size_t index = static_cast<size_t>(type) - 1;
  return index < std::size(kNames) ? kNames[index] : EnumName(type);
}

}  // namespace

void AttrItem::DeclareFields(Fields& f) {
  f("txtTitle", txtTitle)("txtName", txtName)("txtBase", txtBase)("txtAdd", txtAdd);
  f("imgAdd", imgAdd)("imgUp", imgUp);
}

void AttrItem::SetDataNew(const std::string& title, const std::string& value) {
  txtTitle->SetText(title);
  txtName->SetText(value);
}

void AttrItem::SetData(EmAttr type, float now, float next) {
  txtName->SetText(NameOf(type) + ":");
  txtBase->SetText(now == -1 ? "???" : fmt::format("{}", now));
  const bool improves = next != 0;
  SetShown(imgAdd, improves);
  SetShown(txtAdd, improves);
  SetShown(imgUp, improves);
  // The old gain text stays, but it has just been hidden.
  if (!improves) return;
  const float gain = next - now;
  // Whole gains lose their decimals: 3 to 5 gives "2", while 1.5 to 4 gives "2.50".
  txtAdd->SetText(fmt::format("{:.{}f}", gain, gain == std::trunc(gain) ? 0 : 2));
}

void UIModel::DeclareFields(Fields& f) {
  f("roleCon", roleCon)("meleeCon", meleeCon)("hookCon", hookCon);
}

Handle<SceneObject> UIModel::ContainerOf(int type) const {
  switch (static_cast<EquipType>(type)) {
    case EquipType::Charactor: return roleCon;
    case EquipType::Melee: return meleeCon;
    case EquipType::Shoot: return hookCon;
  }
  return nullptr;
}

void UIModel::ShowOnly(const Handle<SceneObject>& container) const {
  // A null container equals none of those that are set, so all three are hidden.
  for (const auto& each : {roleCon, meleeCon, hookCon}) SetShown(each, each == container);
}

void AutoRoate::DeclareFields(Fields& f) { f("rx", rx)("ry", ry)("rz", rz); }

void AutoRoate::OnFrame() {
  const Vec3 angles = ToEuler(object().localRotation());
  // Scaled by frame time: an ry of 90 over 0.1 s adds 9 degrees.
  object().SetLocalRotation(FromEuler(angles + Vec3(rx, ry, rz) * DeltaTime()));
}

}  // namespace tarsk
