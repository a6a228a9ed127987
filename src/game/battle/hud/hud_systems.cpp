/*
 * Hangs a pooled display on the world canvas for an actor and keeps its place, angle and health
 * bar up to date. UI3DSystem must have found that canvas first, because CreateActorHud does
 * nothing without the UI3D component. After that the canvas is turned as a whole, ActorHudSystem
 * moves the single displays, and Damage records cause the bars to be filled again.
 */
#include "game/battle/hud/hud_systems.h"

#include "engine/canvas/canvas.h"
#include "engine/scene/scene.h"
#include "game/core/pools/object_pool_util.h"
#include "game/views/actor_parts.h"
#include "game/views/hud_view.h"

namespace tarsk {
namespace {

template <class T>
T* FindInScene(std::string_view name) {
  const SceneObject* object = Service<Scene>().Find(name);
  return object ? object->Get<T>() : nullptr;
}

void RefreshHealthBar(int actorId) {
  const GameEntity* actor = FindActor(actorId);
  // The max is a divisor below, so an actor whose max is zero or less keeps the bar it has.
  if (!actor || !actor->hasHealth() || actor->health().max <= 0) return;
  if (HudView* hud = FindHudView(*actor)) {
    hud->FillHealthBar(actor->health().value / actor->health().max);
  }
}

}  // namespace

void CreateActorHud(const GameEntity& actor) {
  UIContext& ui = World().uI();
  const ActorConfig& config = *actor.actor().actorConfig;
  const ActorComponentConfig* kind = config.componentsDic.Find(ActorComponentType::StatusHud);
  // Both conditions are checked before the pool is asked, so leaving here gives nothing to hand
  // back.
  if (!ui.hasUI3D() || !kind) return;
  SceneObject* object = ObjectPoolUtil::GetPooledObject(kind->path, kind->name);
  if (!object) return;

  const SceneObject* label = object->Find("Name_txt");
  UIEntity& entity = ui.CreateEntity();
  entity.AddActorHud(actor.actorId().id, object, label ? label->Get<Text>() : nullptr,
                     object->Find("Status/lock"), object->Find("hp"));
  const ActorHudComponent& hud = entity.actorHud();
  // The display may have served another actor before, so these parts are set either way and not
  // just switched on.
  SetShown(hud.bloodNode, config.isBoss);
  SetShown(hud.statusLock, false);
  if (hud.nameTxt) hud.nameTxt->SetText(config.name);

  // The local values below count from the parent, so the parent has to be set before them.
  object->SetParent(ui.uI3D().actorStatusHuds.get());
  object->SetLocalPosition({});
  object->SetLocalRotation({});
  object->SetLocalScale(Vec3(1));
  if (auto* view = object->Get<HudView>()) {
    view->HideDizzy();
    view->Link(World(), entity);
    view->SetPoolAddress(kind->path);
    ShowHealth(actor, false);
  }
}

void UI3DSystem::Initialize() {
  if (auto* world = FindInScene<Canvas>("WorldSpaceCanvas")) {
    uI().ReplaceUI3D(world, world->object().Find("ActorStatusHuds"),
                     world->object().Find("DamagePops"));
    world->camera = Camera::Main();
  }
  auto* camera = FindInScene<Camera>("UICamera");
  auto* screen = FindInScene<Canvas>("Canvas");
  // The component is stored with both parts or not at all, because its readers use the camera and
  // the canvas without checking them.
  if (camera && screen) uI().ReplaceUIGeneric(camera, screen);
}

void UI3DSystem::Execute() {
  const Camera* camera = Camera::Main();
  if (!camera || !uI().hasUI3D()) return;
  SceneObject& canvas = uI().uI3D().worldCanvas->object();
  // Turning it makes everything on it work out its placement again.
  if (canvas.forward() != camera->object().forward()) {
    // Taking over the camera's rotation lays the canvas parallel to the screen, so its displays
    // need no turning of their own.
    canvas.SetRotation(camera->object().rotation());
  }
}

void ActorHudSystem::Execute() {
  for (UIEntity& entity : uI().GetEntities(UIMatcher::ActorHud())) {
    const ActorHudComponent& hud = entity.actorHud();
    const GameEntity* actor = FindActor(hud.actorId);
    // A display whose actor can't be found stays where it was last put.
    if (!actor || !actor->actor().hudPoint || !hud.hudTransform) continue;
    hud.hudTransform->SetPosition(actor->actor().hudPoint->position());
  }
}

// Filter passes only records that still hold their Damage, so Execute can read it without asking.
ActorHudReactiveSystem::ActorHudReactiveSystem(Contexts& contexts)
    : WorldReactiveSystem(contexts, {GameMatcher::Damage().AddedOrRemoved()}) {}

void ActorHudReactiveSystem::Execute(EntitySpan<GameEntity> records) {
  for (GameEntity& record : records) {
    RefreshHealthBar(record.damage().targetActorId);
    RefreshHealthBar(record.damage().sourceActorId);
  }
}

}  // namespace tarsk
