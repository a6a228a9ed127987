#pragma once

#include <string_view>

#include "game/world/fwd.h"

namespace tarsk {

// Takes and returns pooled objects by the address of their template.
struct ObjectPoolUtil {
  // An active object; null, with a warning, when nothing was loaded into a pool from that address.
  static SceneObject* GetPooledObject(std::string_view address, std::string_view name);
  // The name is the address's last segment.
  static SceneObject* GetPooledObject(std::string_view address);

  // Does nothing when there is no such pool.
  static void PutBack(std::string_view address, SceneObject& object, bool parentReset);
};

}  // namespace tarsk
