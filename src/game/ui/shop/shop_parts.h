#pragma once

#include "engine/base/services.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "game/world/fwd.h"

namespace tarsk {

// clang-format off
ENGINE_ENUM(EmAttr,
            MoveSpeed = 1, MaxHP, Angle, MeleeHurt, MeleeSpeed, MeleeDis, MeleeCD, HookDis,
            HookSize, HookSpeed, HookHurt);
// clang-format on

// One row of an item's attributes.
class AttrItem : public Behaviour {
 public:
  void DeclareFields(Fields& f) override;

  void SetDataNew(const std::string& title, const std::string& value);
  // A value of -1 is unknown; a `next` of 0 means that there is no further level.
  void SetData(EmAttr type, float now, float next);

  Handle<Text> txtTitle, txtName, txtBase, txtAdd;
  Handle<Image> imgAdd, imgUp;
};

// The three places where the shop's models hang.
class UIModel : public Behaviour {
 public:
  static Handle<UIModel> Ins() { return Current<UIModel>(); }

  void DeclareFields(Fields& f) override;

  // `type` is the number of an EquipType; any other has no container.
  Handle<SceneObject> ContainerOf(int type) const;
  void ShowOnly(const Handle<SceneObject>& container) const;

  Handle<SceneObject> roleCon, meleeCon, hookCon;

 private:
  void OnCreate() override { Current<UIModel>() = this; }
};

// Turns its object, in degrees a second.
class AutoRoate : public Behaviour {
 public:
  void DeclareFields(Fields& f) override;

  float rx = 0, ry = 0, rz = 0;

 private:
  void OnFrame() override;
};

}  // namespace tarsk
