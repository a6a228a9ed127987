/*
 * Ties a scene object to an entity and undoes the tie, destroying the entity only when a linked
 * view is disabled.
 */
#include "game/views/entity_link_view.h"

#include "engine/ecs/entity_link.h"
#include "game/core/game_util.h"
#include "game/core/pools/object_pool_util.h"

namespace tarsk {

void EntityLinkView::Link(Contexts&, Entity& linked) {
  EntityLink::Link(object(), linked);
  GameUtil::AddGameObjectToEntity(object(), linked);
  entity_ = &linked;
}

void EntityLinkView::UnLink() {
  if (!EntityLink::IsLinked(object())) return;
  GameUtil::RemoveGameObjectToEntity(object());
  EntityLink::Unlink(object());
  entity_ = nullptr;
}

void EntityLinkView::DestroyView() {
  // Unlinks first, so that entity_ is already null if the destruction disables the object.
  UnLink();
  object().Destroy();
}

void EntityLinkView::ReturnToPool() { ObjectPoolUtil::PutBack(GetPoolAddress(), object(), false); }

void EntityLinkView::OnDisable() {
  OnViewDisable();
  // Kept aside because UnLink clears entity_.
  const Handle<Entity> ending = entity_;
  UnLink();
  if (ending) ending->Destroy();
}

}  // namespace tarsk
