/*
 * Resolves a slash-separated path into an object, as seen from the object that holds the
 * reference. A plain name in first place is searched for outwards from the holder, and each later
 * step starts from the object that the step before it reached. The code relies on Fail not
 * returning, since a null object would be dereferenced at the end.
 */
#include "engine/assets/object_reference.h"

#include <fmt/core.h>

#include "engine/base/text.h"

namespace engine {
namespace {

// All objects of that name at the least depth where there is one, `top` itself included.
std::vector<SceneObject*> NearestNamed(std::string_view name, SceneObject& top) {
  std::vector<SceneObject*> found;
  // A level is gone through to its end even after a match, so that two equal names at one depth
  // are both found and reported as ambiguous.
  for (std::vector<SceneObject*> level{&top}; found.empty() && !level.empty();) {
    std::vector<SceneObject*> below;
    for (SceneObject* object : level) {
      if (object->name == name) found.push_back(object);
      for (int i = 0; i < object->childCount(); ++i) below.push_back(object->child(i));
    }
    level = std::move(below);
  }
  return found;
}

SceneObject* SearchOutwards(std::string_view name, SceneObject& holder, const DataNode& reference) {
  for (SceneObject* scope = &holder; scope; scope = scope->parent()) {
    const std::vector<SceneObject*> found = NearestNamed(name, *scope);
    if (found.size() > 1) reference.Fail(fmt::format("several objects are named \"{}\"", name));
    if (!found.empty()) return found.front();
  }
  return nullptr;
}

}  // namespace

SceneObject& FindReferencedObject(const DataNode& reference, SceneObject& holder) {
  SceneObject* object = &holder;
  bool isFirst = true;
  for (std::string_view step : Split(reference.AsString(), '/')) {
    if (step == "..") {
      object = object->parent();
    } else if (step != ".") {
      // In "../Panel" the step ".." has already cleared isFirst, so "Panel" is looked up from the
      // parent and not searched for outwards.
      object =
          isFirst && !step.empty() ? SearchOutwards(step, holder, reference) : object->Find(step);
    }
    if (!object) reference.Fail(fmt::format("there is no object \"{}\"", reference.AsString()));
    isFirst = false;
  }
  return *object;
}

}  // namespace engine
