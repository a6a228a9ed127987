#pragma once

#include "engine/base/codecs.h"
#include "engine/scene/behaviour.h"

namespace engine {

// A field that is a handle to an object, or to a behaviour on one, is written as that object's
// name or as null; see assets/template.h. The file that declares it includes the target's header.
template <class T>
struct Codec<Handle<T>> {
  static void Read(const DataNode& node, Handle<T>& handle, ReadContext& context) {
    handle = nullptr;
    if (node.data().isNull()) return;
    context.ResolveLater(node, [node, &handle](Tracked& target) {
      auto& object = static_cast<SceneObject&>(target);
      if constexpr (std::same_as<T, SceneObject>) {
        handle = &object;
      } else {
        handle = object.Get<T>();
        if (!handle) node.Fail("\"" + object.name + "\" has no behaviour of the kind wanted here");
      }
    });
  }

  static void Copy(const Handle<T>& from, Handle<T>& to, const CopyContext& context) {
    to = static_cast<T*>(context.Counterpart(from.get()));
  }
};

}  // namespace engine
