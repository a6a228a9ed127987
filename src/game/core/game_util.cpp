/*
 * Answers questions about the world: which entity a scene object stands for, what a configuration
 * id holds, what the main camera sees, and how positions and directions lie to each other. The
 * object links live in one map on the game context, keyed by instance id, which the link, unlink
 * and lookup methods share. Copying a component relies on the slot search here.
 */
#include "game/core/game_util.h"

#include "engine/render/camera.h"
#include "game/core/lookups.h"
#include "game/core/upward_calls.h"

namespace tarsk {
namespace {

constexpr float kCameraMargin = 1;
constexpr float kWidestFrontAngle = 45;
constexpr float kWidestSideAngle = 135;

OrderedMap<int, Handle<Entity>>& EntityMap() {
  GameContext& game = World().game();
  // The map is made on first use, so a lookup before any link finds it empty rather than absent.
  if (!game.hasGameObjectToEntity()) game.SetGameObjectToEntity({});
  return game.gameObjectToEntity().entityMap;
}

}  // namespace

bool GameUtil::GetGameEntity(const SceneObject& object, Entity*& entity) {
  entity = EntityMap().ValueOr(object.instanceId()).get();
  return entity != nullptr;
}

GameEntity* GameUtil::GetGameEntity(const SceneObject& object) {
  Entity* entity = nullptr;
  GetGameEntity(object, entity);
  // A cast of null stays null, so an unlinked object and an entity of another kind give the same
  // answer.
  return dynamic_cast<GameEntity*>(entity);
}

void GameUtil::AddGameObjectToEntity(const SceneObject& object, Entity& entity) {
  Handle<Entity>& linked = EntityMap()[object.instanceId()];
  if (!linked) linked = &entity;
}

void GameUtil::RemoveGameObjectToEntity(const SceneObject& object) {
  EntityMap().erase(object.instanceId());
}

int GameUtil::GetComponentIndex(const Entity& entity, const AComponent& component) {
  const auto types = entity.store().componentTypes();
  for (size_t slot = 0; slot < types.size(); ++slot) {
    if (*types[slot].type == typeid(component)) return static_cast<int>(slot);
  }
  return -1;
}

void GameUtil::AddToSkillDiction(GameEntity& actor, ActorAbility ability,
                                 Handle<CutSceneCustomBinder> binder) {
  const std::string* address = FindTimelineAddress(actor, ability);
  if (!address || address->empty() || !actor.hasCutsceneCollector()) return;
  actor.cutsceneCollector().cutsceneDiction.TryAdd(*address, binder);
}

bool GameUtil::GetActorConfig(int id, ActorConfig*& record) {
  record = Config().actorConfigs.ValueOr(id).get();
  return record != nullptr;
}

bool GameUtil::GetItemConfig(int id, const ItemsConfig*& record) {
  record = Config().ItemConfigMap.Find(id);
  return record != nullptr;
}

std::optional<std::array<Vec3, 4>> GameUtil::GetCameraFovPositionByDistance() {
  const Camera* camera = Camera::Main();
  const IFollowCamera* follower = camera ? camera->object().Get<IFollowCamera>() : nullptr;
  if (!follower) return std::nullopt;

  const SceneObject& eye = camera->object();
  const float distance = follower->distance();
  // Half the view angle and the distance span a right triangle. At 60 degrees and distance 10 this
  // is 10 * tan(30 degrees), about 5.77, and an aspect of 2 makes the half width about 11.55.
  const float halfHeight = distance * std::tan(camera->fieldOfView / 2 * kDegreesToRadians);
  const Vec3 centre = eye.position() + eye.forward() * distance;
  const Vec3 up = eye.up() * halfHeight;
  const Vec3 right = eye.right() * halfHeight * camera->aspect();
  return {{centre - right + up, centre + right + up, centre - right - up, centre + right - up}};
}

bool GameUtil::IsObjectInCamera(const Vec3& position) {
  const auto corners = GetCameraFovPositionByDistance();
  if (!corners) return true;
  const Vec3& topLeft = corners->front();
  const Vec3& bottomRight = corners->back();
  return position.x >= topLeft.x - kCameraMargin && position.x <= bottomRight.x + kCameraMargin &&
         position.y <= topLeft.y + kCameraMargin && position.y >= bottomRight.y - kCameraMargin;
}

HurtStatus GameUtil::CalculateDirection(const Vec3& origin, const Vec3& target) {
  constexpr float kShortestAxis = 1e-15f;
  const float angle = std::acos(glm::dot(origin, target)) * kRadiansToDegrees;
  // acos gives NaN for a product outside -1 to 1. Comparisons with NaN are false, so it would
  // otherwise pass both tests below and come out as left or right.
  if (std::isnan(angle)) return HurtStatus::None;
  if (angle <= kWidestFrontAngle) return HurtStatus::HurtForward;
  if (angle > kWidestSideAngle) return HurtStatus::HurtBackward;

  // The sign of the axis' y tells the side. With origin (0, 0, 1) and target (1, 0, 0) the angle
  // is 90 and axis.y is 1, which means right; target (-1, 0, 0) gives -1 and left.
  const Vec3 axis = glm::cross(origin, target);
  const bool isLeft = glm::length(axis) >= kShortestAxis && axis.y <= 0;
  return isLeft ? HurtStatus::HurtLeft : HurtStatus::HurtRight;
}

bool GameUtil::IsVector3Approximately(const Vec3& a, const Vec3& b, float radius) {
  // A square and not a circle: with radius 1, offsets of 0.9 on both axes pass although the
  // distance is about 1.27.
  return std::abs(a.x - b.x) < radius && std::abs(a.z - b.z) < radius;
}

bool GameUtil::IsPostionInCircle(const Vec3& position, const Vec3& centre, float radius) {
  return SquaredGroundDistance(position, centre) <= radius * radius;
}

bool GameUtil::IsPostionInCircle(const Vec2& point, float centreX, float centreY, float radius) {
  return IsPostionInCircle(Vec3(point.x, 0, point.y), Vec3(centreX, 0, centreY), radius);
}

void SerializationUtil::DeepCopyByReflection(const AComponent& source, Entity& target) {
  const int slot = GameUtil::GetComponentIndex(target, source);
  if (slot < 0) Fail(target.ToString() + " cannot hold a component of another context");
  void* copy = target.CreateComponent(slot);
  // The copier takes untyped memory, so the cast to void finds the start of the whole object even
  // when the source refers to a base part inside it.
  target.store().componentTypes()[slot].copy(dynamic_cast<const void*>(&source), copy);
  target.AddComponent(slot, copy);
}

}  // namespace tarsk
