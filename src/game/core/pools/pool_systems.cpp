/*
 * Handles pools from creation to clean-up. ObjectPoolSystem finds or creates the pool that a
 * request names, under one root object, and gives it its template. ObjectsRecycle returns the
 * timelines and views of a match to their pools, while PoolCleanSystem destroys the pools
 * themselves, after the entities that hold pooled objects have dropped those components.
 */
#include "game/core/pools/pool_systems.h"

#include "engine/assets/pool_manager.h"
#include "engine/scene/scene.h"
#include "game/core/pools/object_pool_util.h"
#include "game/core/pools/pooled_object.h"

namespace tarsk {
namespace {

// IPooledObject is not a Behaviour, so this casts across to the object's other base; a class
// without that base makes it throw std::bad_cast.
SceneObject& ObjectOf(IPooledObject& pooled) { return dynamic_cast<Behaviour&>(pooled).object(); }

}  // namespace

ObjectPoolSystem::ObjectPoolSystem(Contexts& contexts)
    : WorldReactiveSystem(contexts, {PoolMatcher::Pool().Added()}) {}

void ObjectPoolSystem::Initialize() {
  if (!PoolRoot) PoolRoot = &Service<Scene>().Create(std::string(GAME_POLL));
}

void ObjectPoolSystem::Execute(EntitySpan<PoolEntity> requests) {
  auto& pools = Service<PoolManager>();
  for (PoolEntity& entity : requests) {
    const PoolComponent& request = entity.pool();
    ObjectPool* pool = pools.Find(request.address);
    if (!pool) {
      pool = &pools.Create(request.address, Service<Scene>().Create(request.address, &*PoolRoot));
    }
    // A request without an object still makes its pool, and one repeated for the same object adds
    // nothing.
    if (request.gameObject && !pool->HasOriginal(*request.gameObject)) {
      pool->AddOriginal(*request.gameObject, static_cast<int>(request.poolCapacity));
    }
  }
}

PoolCleanSystem::PoolCleanSystem(Contexts& contexts)
    : WorldReactiveSystem(contexts, {GameMatcher::PoolClean().Added()}) {}

void PoolCleanSystem::Execute(EntitySpan<GameEntity> requests) {
  const auto holdsPooledObject =
      GameMatcher::AllOf(GameMatcher::PoolObjectCached(), GameMatcher::PoolObjectCachedListener());
  for (GameEntity& holder : game().GetEntities(holdsPooledObject)) {
    holder.RemovePoolObjectCached();
    holder.RemovePoolObjectCachedListener();
  }
  for (GameEntity& request : requests) request.Destroy();
  Service<PoolManager>().DestroyAll();
}

ObjectsRecycle::ObjectsRecycle(Contexts& contexts)
    : WorldReactiveSystem(contexts, {AssetsMatcher::ObjectsRecycleCMD().Added()}) {}

void ObjectsRecycle::Execute(EntitySpan<AssetsEntity>) {
  // Both lists are taken before anything is put back, so both searches see the scene as the match
  // left it.
  const auto timelines = Service<Scene>().FindAll<IPooledTimeline>();
  const auto views = Service<Scene>().FindAll<IPooledView>();

  for (IPooledTimeline* timeline : timelines) {
    SceneObject& object = ObjectOf(*timeline);
    if (!object.activeSelf()) continue;
    timeline->StopForRecycling();
    ObjectPoolUtil::PutBack(timeline->GetPoolAddress(), object, false);
  }
  for (IPooledView* view : views) {
    if (view->IsLinked()) ObjectPoolUtil::PutBack(view->GetPoolAddress(), ObjectOf(*view), true);
  }
}

}  // namespace tarsk
