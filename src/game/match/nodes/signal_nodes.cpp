/*
 * Connects the match graph to what happens outside it: signals of the match, the end of
 * configuration loading, and the passing of time. The start and end nodes listen through the
 * holder of ListeningNode from the start of the graph until it stops, while the circle and
 * configuration nodes subscribe as soon as their ports are registered. PlayerMoveNode works the
 * other way and carries an order from the graph to the actors.
 */
#include "engine/base/clock.h"
#include "game/core/events/event_util.h"
#include "game/core/lookups.h"
#include "game/core/sound_util.h"
#include "game/match/nodes/listening_node.h"
#include "game/match/nodes/nodes.h"

namespace tarsk {
namespace {

// Also opens the in-match view and starts the battle music.
class GameStartNode : public ListeningNode, public IAnyGameStartListener {
  void RegisterPorts(FlowPorts& ports) override { ports.AddFlowOutput("Start", start_); }
  void OnGraphStarted() override { holder().AddAnyGameStartListener(this); }
  void OnAnyGameStart(GenericEntity&, int) override {
    start_.Fire();
    EventUtil::DispatchEvent(EmEvent::OPENUIVIWBYENUM, UItypeEn::inGameView);
    SoundUtil::Play(&SoundUtil::bgmBattle);
  }

  FlowOutput start_;
};

// Turns the end of the match into a flow, and after that into the GAME_END event for listeners
// outside the graph.
class GameEndNode : public ListeningNode, public IAnyGameEndListener {
  void RegisterPorts(FlowPorts& ports) override { ports.AddFlowOutput("End", end_); }
  void OnGraphStarted() override { holder().AddAnyGameEndListener(this); }
  void OnAnyGameEnd(GenericEntity&, int) override {
    end_.Fire();
    EventUtil::DispatchEvent(EmEvent::GAME_END);
  }

  FlowOutput end_;
};

// Fires in the pass after a step of the circle has ended.
class CircleNarrowNode : public FlowNode, public IAnyCircleCompleteListener {
  void RegisterPorts(FlowPorts& ports) override {
    ports.AddFlowOutput("narrowEnd", narrowEnd_);
    // CircleScaleNode raises this signal by creating an entity marked isCircleComplete. The
    // listener sits on this node's own holder, so the drop in ListeningNode does not apply to it.
    holder_.entity().AddAnyCircleCompleteListener(this);
  }
  void OnAnyCircleComplete(GenericEntity&) override { narrowEnd_.Fire(); }

  FlowOutput narrowEnd_;
  ListenerHolder holder_;
};

// Fires when the configuration is complete.
class GameEventTriggerNode : public FlowNode {
  void RegisterPorts(FlowPorts& ports) override {
    ports.AddFlowInput("input", [this](Flow flow) { stored_ = flow; });
    ports.AddFlowOutput("EventTrigger", trigger_);
    EventUtil::AddListener(EmEvent::CONFIG_COMPLETE, this, &GameEventTriggerNode::OnConfigComplete);
  }
  // Sends on the flow that entered last; if none has entered, a default Flow goes out.
  void OnConfigComplete() { trigger_.Fire(stored_); }

  FlowOutput trigger_;
  Flow stored_;
};

// Entering it again starts the wait afresh.
class FlowDelayNode : public FlowNode {
  void RegisterPorts(FlowPorts& ports) override {
    ports.AddValueInput("DelayBegin", seconds_);
    ports.AddFlowInput("flowIn", [this](Flow) {
      reset();
      flowIn = true;
    });
    ports.AddFlowInput("cancel", [this](Flow) { flowIn = false; });
    ports.AddFlowOutput("timeout flowout", timeout_);
  }

  // With a delay of 0.05 and frames of 0.02 the sum runs 0.02, 0.04, 0.06, so it fires in the
  // third frame. A delay of zero fires at the next update, not on entry. The input is read each
  // frame, so a change during the wait counts.
  void OnUpdate() override {
    if (!flowIn) return;
    _countTime += DeltaTime();
    if (_countTime < seconds_.Get()) return;
    // Cleared before firing, so that a flow leading from the timeout back to "flowIn" can start a
    // new wait without having it wiped out.
    flowIn = false;
    timeout_.Fire();
  }

  void reset() { _countTime = 0; }

  ValueInput<float> seconds_;
  FlowOutput timeout_;
  float _countTime = 0;
  bool flowIn = false;
};

// Puts every actor, not only the player, into one state of motion, from a standstill.
class PlayerMoveNode : public FlowNode {
  void RegisterPorts(FlowPorts& ports) override {
    ports.AddValueInput("movingStatus", status_);
    ports.AddFlowInput("In", [this](Flow) {
      // Only entities that already have an ActorMove component are matched; the others are not
      // given one.
      for (GameEntity& actor : World().game().GetEntities(GameMatcher::ActorMove())) {
        actor.ReplaceActorMove(0, status_.Get());
      }
    });
  }

  ValueInput<MovingStatus> status_;
};

}  // namespace

void RegisterSignalNodes(TypeRegistry& types) {
  types.Add<CircleNarrowNode>("CircleNarrowNode");
  types.Add<FlowDelayNode>("FlowDelayNode");
  types.Add<GameEndNode>("GameEndNode");
  types.Add<GameEventTriggerNode>("GameEventTriggerNode");
  types.Add<GameStartNode>("GameStartNode");
  types.Add<PlayerMoveNode>("PlayerMoveNode");
}

}  // namespace tarsk
