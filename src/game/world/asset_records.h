#pragma once

#include <memory>
#include <string>

#include "engine/base/fields.h"
#include "engine/base/handle.h"
#include "game/world/enums.h"
#include "game/world/fwd.h"

namespace tarsk {

// What is known of one address; `obj` and `asset` are empty until its load has completed.
struct AssetCache {
  std::string address;
  AssetsGroup group{};
  std::shared_ptr<LoadOperation> handle;
  Handle<SceneObject> obj;
  std::shared_ptr<Asset> asset;
};

// One entry of a scene's preload list.
struct PreloadConf {
  std::string address;
  AssetType assetType{};
  bool needToPool = false;
  int poolCapacity = 0;
  AssetsGroup group{};

  void DeclareFields(Fields& f);
};

}  // namespace tarsk
