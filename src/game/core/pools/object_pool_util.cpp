#include "game/core/pools/object_pool_util.h"

#include <set>
#include <string>

#include "engine/assets/pool_manager.h"
#include "game/core/debug_helper.h"
#include "game/core/lookups.h"

namespace tarsk {
namespace {

// The addresses asked for without a pool, each of which is reported once a game.
struct UnknownPools {
  std::set<std::string, std::less<>> addresses;
};

}  // namespace

SceneObject* ObjectPoolUtil::GetPooledObject(std::string_view address, std::string_view name) {
  if (ObjectPool* pool = Service<PoolManager>().Find(address)) return pool->Spawn(name);
  if (LazyService<UnknownPools>().addresses.emplace(address).second) {
    DebugHelper::LogWarn("No pool named :" + std::string(address));
  }
  return nullptr;
}

SceneObject* ObjectPoolUtil::GetPooledObject(std::string_view address) {
  return GetPooledObject(address, LastSegment(address));
}

void ObjectPoolUtil::PutBack(std::string_view address, SceneObject& object, bool parentReset) {
  ObjectPool* pool = Service<PoolManager>().Find(address);
  if (!pool) return;
  pool->Despawn(object);
  if (parentReset) object.SetParent(&pool->home(), false);
}

}  // namespace tarsk
