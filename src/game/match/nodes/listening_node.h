#pragma once

#include "engine/flow_graph/flow_node.h"
#include "game/world/listener_holder.h"

namespace tarsk {

// A node that listens for match signals on an entity of its own, until its graph stops.
class ListeningNode : public FlowNode {
 protected:
  GenericEntity& holder() { return holder_.entity(); }
  void OnGraphStopped() override { holder_.Drop(); }

 private:
  ListenerHolder holder_;
};

}  // namespace tarsk
