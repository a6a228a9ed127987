/*
 * Checks how changes and raised events reach their listeners. The Ears write what they hear into
 * one shared list, and Pass runs the event systems once and hands that list over emptied, so each
 * expectation covers one pass, in order of delivery.
 */
#include <gmock/gmock.h>

#include "game/world/generated/features.h"
#include "game/world/listener_holder.h"

namespace tarsk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Ear : Tracked, IPositionListener, IAnyGameStartListener, IAnyGameEndListener {
  Ear(std::vector<std::string>& heard, std::string name) : heard(heard), name(std::move(name)) {}

  void OnPosition(GameEntity&, Vec3 value) override { Hear("at", static_cast<int>(value.x)); }
  void OnAnyGameStart(GenericEntity&, int placeHolder) override { Hear("start", placeHolder); }
  void OnAnyGameEnd(GenericEntity&, int rank) override { Hear("end", rank); }
  void Hear(const std::string& what, int number) {
    heard.push_back(name + " " + what + std::to_string(number));
    // Emptied before the call, so that the action runs a single time even if it leads back here.
    if (once) std::exchange(once, nullptr)();
  }

  std::vector<std::string>& heard;
  std::string name;
  std::function<void()> once;
  ListenerHolder holder;
};

class Events : public testing::Test {
 protected:
  Events() { systems.Add<GameEventSystems>(world).Add<GenericEventSystems>(world); }

  std::vector<std::string> Pass() {
    systems.Execute();
    return std::exchange(heard, {});
  }
  // Each raise gets an entity of its own, so two raises of the same event in one pass stay apart.
  GenericEntity& Signal() { return world.generic().CreateEntity(); }

  Services services;
  Contexts& world = Contexts::sharedInstance();
  Feature systems;
  std::vector<std::string> heard;
  Ear a{heard, "a"};
  Ear b{heard, "b"};
};

TEST_F(Events, SeveralChangesBetweenPassesAreHeardOnceByThatEntitysListeners) {
  GameEntity& actor = world.game().CreateEntity();
  actor.AddPositionListener(&a);
  world.game().CreateEntity().AddPositionListener(&b);
  for (float x : {1.0f, 2.0f, 3.0f}) actor.ReplacePosition({x, 0, 0});
  EXPECT_THAT(Pass(), ElementsAre("a at3"));
  EXPECT_THAT(Pass(), IsEmpty());

  actor.ReplacePosition({});
  // The new position has not been announced yet, but with the only listener gone the next pass has
  // no one to tell.
  actor.RemovePositionListener(&a);
  EXPECT_FALSE(actor.hasPositionListener());
  EXPECT_THAT(Pass(), IsEmpty());
}

TEST_F(Events, ARegistrationLastsUntilItIsRemovedAsOftenAsItWasMade) {
  GameEntity& actor = world.game().CreateEntity();
  actor.AddPositionListener(&a);
  actor.AddPositionListener(&a);
  actor.RemovePositionListener(&a);
  actor.ReplacePosition({1, 0, 0});
  EXPECT_THAT(Pass(), ElementsAre("a at1"));

  // With false the emptied listener component stays on the entity; the plain removal further down
  // takes it away.
  actor.RemovePositionListener(&a, false);
  ASSERT_TRUE(actor.hasPositionListener());
  EXPECT_THAT(actor.positionListener().value, IsEmpty());
  actor.RemovePositionListener(&a);
  EXPECT_FALSE(actor.hasPositionListener());
  EXPECT_THROW(actor.RemovePositionListener(&a), Error);
}

TEST_F(Events, EveryRaiseReachesEveryRegistration) {
  a.holder.entity().AddAnyGameEndListener(&a);
  a.holder.entity().AddAnyGameEndListener(&a);
  b.holder.entity().AddAnyGameEndListener(&b);
  Signal().AddGameEnd(1);
  EXPECT_THAT(Pass(), ElementsAre("a end1", "a end1", "b end1"));

  // Takes away one of two registrations, so a hears each later raise once.
  a.holder.entity().RemoveAnyGameEndListener(&a);
  Signal().AddGameEnd(2);
  Signal().AddGameEnd(3);
  EXPECT_THAT(Pass(), ElementsAre("a end2", "b end2", "a end3", "b end3"));
}

TEST_F(Events, ARaiseByAListenerIsHeardInThatPassOnlyIfItsSystemComesLater) {
  a.holder.entity().AddAnyGameEndListener(&a);
  b.holder.entity().AddAnyGameStartListener(&b);
  a.once = [&] { Signal().AddGameStart(0); };
  // The system for End has already run when b hears start0, so end2 waits for the next pass. The
  // one for Start was still to come when a raised start0, so that was heard at once.
  b.once = [&] { Signal().AddGameEnd(2); };
  Signal().AddGameEnd(1);
  EXPECT_THAT(Pass(), ElementsAre("a end1", "b start0"));
  EXPECT_THAT(Pass(), ElementsAre("a end2"));
}

TEST_F(Events, AListenerMayUnregisterDropOrDestroyThoseThatFollow) {
  Ear stripped(heard, "stripped");
  Ear dropped(heard, "dropped");
  auto gone = std::make_unique<Ear>(heard, "gone");
  for (Ear* ear : {&a, &b, gone.get()}) a.holder.entity().AddAnyGameEndListener(ear);
  for (Ear* ear : {&stripped, &dropped}) ear->holder.entity().AddAnyGameEndListener(ear);
  // Runs while a hears the first raise. b is on the same entity's list and still hears that raise,
  // while stripped and dropped are on entities of their own and miss it. gone is on a's list too
  // but is passed over once destroyed. The second raise finds only a.
  a.once = [&] {
    a.holder.entity().RemoveAnyGameEndListener(&b);
    stripped.holder.entity().RemoveAnyGameEndListener(&stripped);
    dropped.holder.Drop();
    gone.reset();
  };

  Signal().AddGameEnd(1);
  Signal().AddGameEnd(2);
  EXPECT_THAT(Pass(), ElementsAre("a end1", "b end1", "a end2"));
}

}  // namespace
}  // namespace tarsk
