#pragma once

#include <span>
#include <string_view>

#include "game/world/enums.h"

namespace tarsk {

struct AssetsUtil {
  // Makes a request entity; the reply is an AssetLoadDone on that entity.
  static void LoadAsset(std::string_view address, AssetType assetType, AssetsGroup group,
                        bool needToPool = false, int poolCount = 0);

  // Requests configuration assets. "CONFIG_COMPLETE" fires when OnPreloadOne has been told of each.
  static void AddPreLoad(std::span<const std::string_view> addresses);
  static void OnPreloadOne(std::string_view address);
  // Whether the address is a configuration asset that has not been handled yet.
  static bool IsPreloadPending(std::string_view address);
};

}  // namespace tarsk
