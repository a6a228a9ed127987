#pragma once

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "engine/base/random.h"
#include "game/world/contexts.h"

namespace tarsk {

struct GameUtil {
  // The entity, of any context, that a scene object is linked to.
  static bool GetGameEntity(const SceneObject& object, Entity*& entity);
  // The same for a game entity; null for any other.
  static GameEntity* GetGameEntity(const SceneObject& object);
  // The first link stays.
  static void AddGameObjectToEntity(const SceneObject& object, Entity& entity);
  static void RemoveGameObjectToEntity(const SceneObject& object);

  // The slot of the component's exact class in the entity's context, or -1.
  static int GetComponentIndex(const Entity& entity, const AComponent& component);

  // Notes a running timeline in the actor's CutsceneCollector, under the ability's address.
  static void AddToSkillDiction(GameEntity& actor, ActorAbility ability,
                                Handle<CutSceneCustomBinder> binder);

  static bool GetActorConfig(int id, ActorConfig*& record);
  static bool GetItemConfig(int id, const ItemsConfig*& record);

  // The corners of what the main camera sees at its following distance: top left, top right,
  // bottom left, bottom right. Nothing without a main camera that follows.
  static std::optional<std::array<Vec3, 4>> GetCameraFovPositionByDistance();
  // Compares x and y only with those corners, and answers true when there are none.
  static bool IsObjectInCamera(const Vec3& position);

  // Which way `target` points as seen along `origin`; both are of unit length.
  static HurtStatus CalculateDirection(const Vec3& origin, const Vec3& target);

  // These ignore the height.
  static bool IsVector3Approximately(const Vec3& a, const Vec3& b, float radius);
  static bool IsPostionInCircle(const Vec3& position, const Vec3& centre, float radius);
  static bool IsPostionInCircle(const Vec2& point, float centreX, float centreY, float radius);

  // An area of the ground plane.
  struct GroundRect {
    Vec2 corner;
    Vec2 size;
  };
  static bool IsWalkablePostion(const Vec3& position);
  // n times n squares. The corner of square (i, j) is that of the circle's box times (i, j).
  static std::vector<GroundRect> CutCircleToRects(const Vec2& centre, float radius, int n);
  // The first walkable point of a grid over the area that lies in the circle, else a far-off one.
  static Vec3 GetAvaliablePos(const GroundRect& area, const Vec3& centre, float radius, float step,
                              float height);

  // Shuffles in place. The last position is never drawn as the partner of a swap.
  template <class T>
  static std::vector<T>& OutOfOrder(std::vector<T>& list) {
    const int count = static_cast<int>(list.size());
    for (int index = 0; index < count; ++index) {
      const int partner = Service<Random>().Range(0, count - 1);
      if (partner != index) std::swap(list[index], list[partner]);
    }
    return list;
  }
};

struct SerializationUtil {
  // Gives the entity a copy of a template component that shares nothing with it. An Error when the
  // entity's context has no such component, or the entity has one already.
  static void DeepCopyByReflection(const AComponent& source, Entity& target);
};

}  // namespace tarsk
