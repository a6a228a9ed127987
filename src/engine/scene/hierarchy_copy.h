#pragma once

#include <memory>

#include "engine/scene/scene_object.h"

namespace engine {

// The copy is not in the scene, and none of its callbacks has run.
std::unique_ptr<SceneObject> CopyHierarchy(const SceneObject& original);

}  // namespace engine
