/*
 * Checks what happens when objects vanish while others still refer to them: handles, lists being
 * walked, signals being emitted and the services of a finished game. The tests use std::optional
 * to end a Thing's life at a chosen moment.
 */
#include "engine/base/handle.h"

#include <gmock/gmock.h>

#include <optional>

#include "engine/base/services.h"
#include "engine/base/signal.h"
#include "engine/base/walk_list.h"

namespace engine {
namespace {

using testing::ElementsAre;

struct Thing : Tracked {
  explicit Thing(int itsNumber = 0) : number(itsNumber) {}
  int number;
};

TEST(Handle, ReadsEmptyOnceItsTargetHasGoneEvenIfTheMemoryServesAnother) {
  std::optional<Thing> memory(std::in_place, 1);
  const Handle<Thing> first = &*memory;
  EXPECT_EQ(first->number, 1);

  // The new Thing takes the same address, so the handle cannot tell by the pointer that its target
  // has gone.
  memory.emplace(2);
  EXPECT_FALSE(first);
  EXPECT_EQ(first.get(), nullptr);
  EXPECT_THROW((void)first->number, Error);
  EXPECT_EQ(Handle<Thing>(&*memory)->number, 2);
}

TEST(WalkList, SurvivesAVisitorThatAddsRemovesAndDestroys) {
  Thing first(1), removed(2), last(4), added(5);
  std::optional<Thing> destroyed(std::in_place, 3);
  WalkList<Thing> list;
  for (Thing* thing : {&first, &removed, &*destroyed, &last}) list.Add(thing);

  std::vector<int> seen;
  list.ForEach([&](Thing& thing) {
    seen.push_back(thing.number);
    // Only the visit to the first Thing changes the list. That walk goes on to 4 and leaves out
    // the newly added 5, which the next walk visits.
    if (&thing != &first) return;
    list.Remove(&first);
    list.Remove(&removed);
    destroyed.reset();
    list.Add(&added);
  });
  list.ForEach([&](Thing& thing) { seen.push_back(thing.number); });
  EXPECT_THAT(seen, ElementsAre(1, 4, 4, 5));
}

TEST(Signal, SubscriptionsEndWithTheirOwnerEvenInTheMiddleOfAnEmit) {
  Thing first;
  std::optional<Thing> second(std::in_place);
  Signal<int> signal;
  std::vector<int> heard;
  signal.Connect(first, [&](int value) {
    heard.push_back(value);
    // The second owner goes before its turn in this very emit, so -1 must not be heard.
    second.reset();
    signal.Disconnect(first);
  });
  signal.Connect(*second, [&](int value) { heard.push_back(-value); });

  signal.Emit(1);
  signal.Emit(2);
  EXPECT_THAT(heard, ElementsAre(1));
}

TEST(Services, NothingIsCarriedOverToTheNextGame) {
  {
    Services services;
    LazyService<Thing>().number = 7;
    EXPECT_THROW(services.Add<Thing>(), Error);
  }
  Services services;
  // This has to come before LazyService, which would create the missing Thing.
  EXPECT_THROW(Service<Thing>(), Error);
  EXPECT_EQ(LazyService<Thing>().number, 0);
}

}  // namespace
}  // namespace engine
