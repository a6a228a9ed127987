#pragma once

#include "engine/base/data_node.h"
#include "engine/scene/scene_object.h"

namespace engine {

// The object that `reference` names as seen from `holder`; see Template for the rule.
SceneObject& FindReferencedObject(const DataNode& reference, SceneObject& holder);

}  // namespace engine
