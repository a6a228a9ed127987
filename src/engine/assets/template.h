#pragma once

#include <memory>
#include <string_view>

#include "engine/assets/asset.h"
#include "engine/scene/behaviour.h"

namespace engine {

// A hierarchy that is not in the scene, to make copies of. Scenes and templates are one object:
//
//   { "template": "UI/Button.prefab",    start as that template; the other members change it
//     "name": "Close", "active": true, "layer": "UI",
//     "position": [0, 1, 0], "rotation": [0, 90, 0], "scale": 2,
//     "Image": {"color": "#FF5D5D"},     a capitalised member is a behaviour with its fields
//     "overrides": {"Face/Label": {}},   changes to objects that came with the template, by path
//     "children": [] }
//
// A reference names an object by a path such as "Panel" or "Panel/Close". Its first name is looked
// for below the object that holds the reference, nearest first, then below each ancestor in turn,
// also beyond a nested template. "." is the object itself and ".." its parent.
class Template : public Asset {
 public:
  explicit Template(std::unique_ptr<SceneObject> root) : root_(std::move(root)) {}

  // Named as its file, without the ending, unless it gives a name.
  const SceneObject& root() const { return *root_; }
  SceneObject& Instantiate(SceneObject* parent = nullptr) const;

 private:
  std::unique_ptr<SceneObject> root_;
};

// Builds the objects of a scene or template file, outside the scene.
std::unique_ptr<SceneObject> ReadHierarchy(std::string_view address);

}  // namespace engine
