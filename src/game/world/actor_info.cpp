/*
 * Reads an actor description: first its id, then one component for each member of `components`, in
 * the order they are listed.
 */
#include "game/world/actor_info.h"

#include "engine/base/codecs.h"

namespace tarsk {

ActorInfo ActorInfo::Read(const DataNode& node) {
  ActorInfo info;
  ReadContext context;
  Fields().Read(node, context, {"actorConfigId", "components"});
  info.actorConfigId = node["actorConfigId"].AsInt();

  for (const auto& [name, fields] : node["components"].Members()) {
    std::unique_ptr<AComponent> component = NewTemplateComponent(name);
    // An unknown name must end the read here, since the next line dereferences the component.
    if (!component) fields.Fail("not a component that an actor description can carry");
    Fields::Of(*component).Read(fields, context);
    info.components.push_back(std::move(component));
  }
  return info;
}

}  // namespace tarsk
