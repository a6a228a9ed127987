/*
 * Looks up pools by address in the PoolManager service, to spawn objects from them and despawn
 * objects into them.
 */
#include "game/core/pools/object_pool_util.h"

#include <string>

#include "engine/assets/pool_manager.h"
#include "engine/base/log.h"
#include "game/core/debug_helper.h"
#include "game/core/lookups.h"

namespace tarsk {

SceneObject* ObjectPoolUtil::GetPooledObject(std::string_view address, std::string_view name) {
  if (ObjectPool* pool = Service<PoolManager>().Find(address)) return pool->Spawn(name);
  const std::string warning = "No pool named :" + std::string(address);
  // The text includes the address, so each missing pool is reported in its own right.
  if (IsFirstReport(warning)) DebugHelper::LogWarn(warning);
  return nullptr;
}

SceneObject* ObjectPoolUtil::GetPooledObject(std::string_view address) {
  return GetPooledObject(address, LastSegment(address));
}

void ObjectPoolUtil::PutBack(std::string_view address, SceneObject& object, bool parentReset) {
  ObjectPool* pool = Service<PoolManager>().Find(address);
  if (!pool) return;
  pool->Despawn(object);
  // Without parentReset, this function leaves the object's parent to Despawn.
  if (parentReset) object.SetParent(&pool->home(), false);
}

}  // namespace tarsk
