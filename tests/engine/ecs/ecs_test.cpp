/*
 * Checks the entity system: components, handles, groups, indexes, reactive systems and nested
 * features. Most tests use one context of Things and name entities by creation index, which counts
 * from 0, so expected lists show both membership and order. Watcher exposes a reactive system's
 * batches: changes to the context collect in it until Turn takes them. Several tests depend on the
 * context handing out the storage of destroyed entities again.
 */
#include <gmock/gmock.h>

#include <functional>

#include "engine/ecs/system.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

// The values index kTypes below, so both must keep the same order.
enum Slot { kSize, kKey, kMark };

constexpr ComponentType kTypes[] = {ComponentType::Of<int>("Size"), ComponentType::Of<int>("Key"),
                                    ComponentType::Of<char>("Mark")};

struct Thing : Entity {
  int& Get(Slot slot) const { return GetComponent<int>(slot); }
  void Add(Slot slot, int value) { AddComponent(slot, Make(slot, value)); }
  void Replace(Slot slot, int value) { ReplaceComponent(slot, Make(slot, value)); }
  // CreateComponent supplies the memory and the int is constructed in place, so this suits Size
  // and Key but not Mark, which is a char and is set through SetFlag.
  void* Make(Slot slot, int value) { return new (CreateComponent(slot)) int(value); }
};

using Match = Matcher<Thing>;
constexpr Match kSized = Match::AllOf({kSize});
constexpr Match kMarked = Match::AllOf({kMark});

std::vector<int> Numbers(EntitySpan<Thing> things) {
  std::vector<int> numbers;
  for (Thing& thing : things) numbers.push_back(thing.creationIndex());
  return numbers;
}

class Watcher : public ReactiveSystem<Thing> {
 public:
  Watcher(EntityContext<Thing>& context, std::initializer_list<Trigger<Thing>> triggers)
      : ReactiveSystem(context, triggers) {}

  // The batch of one turn; nothing when Execute was not called.
  std::optional<std::vector<int>> Turn() {
    batch_.reset();
    // The override of Execute that takes a span hides the one without arguments, so the call goes
    // through System.
    static_cast<System&>(*this).Execute();
    return batch_;
  }

  std::function<bool(const Thing&)> filter = [](const Thing&) { return true; };
  std::function<void()> duringTurn = [] {};

 private:
  bool Filter(const Thing& thing) const override { return filter(thing); }
  void Execute(EntitySpan<Thing> things) override {
    // The hook runs before the batch is read, so a test can change entities in the middle of a
    // turn.
    duringTurn();
    batch_ = Numbers(things);
  }

  std::optional<std::vector<int>> batch_;
};

class Ecs : public testing::Test {
 protected:
  Thing& Sized(int size = 1) {
    Thing& thing = context.CreateEntity();
    thing.Add(kSize, size);
    return thing;
  }

  EntityContext<Thing> context{"Things", kTypes};
};

TEST_F(Ecs, MisuseRaisesAnErrorThatNamesTheComponent) {
  Thing& thing = Sized();
  EXPECT_THAT([&] { thing.Add(kSize, 2); }, ThrowsMessage<Error>(HasSubstr("add Size")));
  EXPECT_THAT([&] { thing.Get(kKey); }, ThrowsMessage<Error>(HasSubstr("read Key")));
  EXPECT_THAT([&] { thing.RemoveComponent(kKey); }, ThrowsMessage<Error>(HasSubstr("remove Key")));
  EXPECT_EQ(thing.Get(kSize), 1);

  // The reference stays usable after Destroy because the context keeps the storage; further
  // changes through it must throw.
  thing.Destroy();
  EXPECT_THROW(thing.Replace(kSize, 1), Error);
  EXPECT_THROW(thing.SetFlag(kMark, true), Error);
  EXPECT_THROW(thing.Destroy(), Error);
}

TEST_F(Ecs, AHandleStaysEmptyWhenItsEntityServesAgain) {
  Thing& first = Sized();
  const Handle<Thing> handle = &first;
  first.Destroy();

  Thing& second = context.CreateEntity();
  // The rest of the test means something only if the storage really is reused: a plain pointer
  // could not tell the two entities apart, a handle must.
  ASSERT_EQ(&second, &first);
  EXPECT_FALSE(handle);
  EXPECT_TRUE(second.empty());
  EXPECT_TRUE(Handle<Thing>(&second));
}

TEST_F(Ecs, ARetainedEntityIsNotHandedOutUntilItsOwnerReleasesIt) {
  Thing& thing = Sized();
  // A retain is tied to the address of its owner, so the same owner cannot retain twice and
  // another cannot release.
  thing.Retain(this);
  EXPECT_THROW(thing.Retain(this), Error);
  EXPECT_THROW(thing.Release(&context), Error);
  EXPECT_THROW(context.Reset(), Error);

  thing.Destroy();
  EXPECT_NE(&context.CreateEntity(), &thing);
  thing.Release(this);
  EXPECT_EQ(&context.CreateEntity(), &thing);
}

TEST_F(Ecs, GroupsHoldTheirEntitiesInTheOrderTheyJoined) {
  Thing& a = Sized();
  Thing& b = Sized();
  Thing& c = context.CreateEntity();
  const auto both = context.GetGroup(Match::AllOf(kSized, kMarked));
  const auto either = context.GetGroup(Match::AnyOf(kSized, kMarked));
  // Matchers that ask for the same components share one group, whatever their order or nesting.
  EXPECT_EQ(both, context.GetGroup(Match::AllOf({kMark, kSize})));
  EXPECT_EQ(both.GetSingleEntity(), nullptr);

  // Entity c has no Size and joins just the second group, as its last member. In the first group b
  // comes before a, because b was marked earlier. Replacing a component does not move an entity.
  for (Thing* thing : {&c, &b, &a}) thing->SetFlag(kMark, true);
  b.Replace(kSize, 5);
  EXPECT_THAT(Numbers(both.GetEntities()), ElementsAre(1, 0));
  EXPECT_THAT(Numbers(either.GetEntities()), ElementsAre(0, 1, 2));
  EXPECT_THROW(both.GetSingleEntity(), Error);

  a.RemoveComponent(kSize);
  c.Destroy();
  EXPECT_EQ(both.GetSingleEntity(), &b);
  // The buffer starts with seven handles to show that the call fits it to the two entities found.
  // Entity a is still in this group through its mark.
  std::vector<Handle<Thing>> buffer(7);
  either.GetEntities(buffer);
  EXPECT_THAT(buffer, ElementsAre(Handle<Thing>(&a), Handle<Thing>(&b)));
}

TEST_F(Ecs, AWalkSkipsWhatItDestroysAndNeverMeetsWhatItCreates) {
  Sized();
  Thing& doomed = Sized();
  Sized();

  std::vector<int> visited;
  for (Thing& thing : context.GetEntities(kSized)) {
    visited.push_back(thing.creationIndex());
    // On the second pass this test finds doomed disabled, provided that its storage was not given
    // to the entity created in the first pass. Otherwise the new entity 3 would be destroyed here
    // and be absent from the final list.
    if (doomed.isEnabled()) doomed.Destroy();
    thing.Destroy();
    Sized();
    EXPECT_FALSE(thing.isEnabled());
  }
  EXPECT_THAT(visited, ElementsAre(0, 2));
  EXPECT_THAT(Numbers(context.GetEntities()), ElementsAre(3, 4));
}

TEST_F(Ecs, TriggersCollectEachEntityOnceAndCountAReplaceAsBoth) {
  Watcher added(context, {kSized.Added()});
  Watcher removed(context, {kSized.Removed()});
  Thing& a = context.CreateEntity();
  Thing& b = Sized();
  a.Add(kSize, 1);
  // The order is that of the events, not of creation: b got its Size before a did.
  EXPECT_THAT(*added.Turn(), ElementsAre(1, 0));
  EXPECT_FALSE(removed.Turn());

  b.Replace(kSize, 1);
  b.Replace(kSize, 1);
  a.RemoveComponent(kSize);
  // Two replaces of b count once per watcher. Entity a had its earlier addition consumed by the
  // previous turn, so it appears just among the removed.
  EXPECT_THAT(*added.Turn(), ElementsAre(1));
  EXPECT_THAT(*removed.Turn(), ElementsAre(1, 0));
  EXPECT_FALSE(added.Turn());
}

TEST_F(Ecs, SettingAFlagToWhatItIsChangesNothing) {
  Watcher added(context, {kMarked.Added()});
  Watcher removed(context, {kMarked.Removed()});
  Thing& thing = context.CreateEntity();
  thing.SetFlag(kMark, false);
  thing.SetFlag(kMark, true);
  EXPECT_THAT(*added.Turn(), ElementsAre(0));
  thing.SetFlag(kMark, true);
  EXPECT_FALSE(added.Turn());
  EXPECT_FALSE(removed.Turn());
  EXPECT_TRUE(thing.HasComponent(kMark));
}

TEST_F(Ecs, AChangeMadeDuringATurnWaitsForTheNext) {
  Watcher watcher(context, {kSized.Added()});
  Thing& thing = Sized();
  watcher.duringTurn = [&] { thing.Replace(kSize, 2); };
  EXPECT_THAT(*watcher.Turn(), ElementsAre(0));
  watcher.duringTurn = [] {};
  // The replace made during the first turn arrives here, and the third turn finds nothing left.
  EXPECT_THAT(*watcher.Turn(), ElementsAre(0));
  EXPECT_FALSE(watcher.Turn());
}

TEST_F(Ecs, ARequestDestroyedBeforeItsTurnStillWakesASystemThatFiltersNothing) {
  Watcher everything(context, {kSized.Added()});
  Watcher careful(context, {kSized.Added()});
  careful.filter = [](const Thing& thing) { return thing.HasComponent(kSize); };
  Sized().Destroy();
  // A new entity may take over the destroyed one's storage; it must not show up in the batch in
  // its place.
  context.CreateEntity();

  EXPECT_THAT(everything.Turn(), testing::Optional(IsEmpty()));
  EXPECT_FALSE(careful.Turn());
}

TEST_F(Ecs, AnIndexFollowsItsKeyAndRefusesASecondHolder) {
  Thing& first = context.CreateEntity();
  first.Add(kKey, 7);
  // The index is added after the first key, so it has to take in entities that already exist.
  context.AddEntityIndex("Key", kKey,
                         [](const void* key) -> int64_t { return *static_cast<const int*>(key); });
  const PrimaryEntityIndex& index = context.GetEntityIndex("Key");
  EXPECT_EQ(index.GetEntity(7), &first);

  first.Replace(kKey, 9);
  Thing& second = context.CreateEntity();
  EXPECT_THROW(second.Add(kKey, 9), Error);
  // The refused Add must leave no trace, neither the component on the second entity nor a changed
  // holder in the index.
  EXPECT_FALSE(second.HasComponent(kKey));
  EXPECT_EQ(index.GetEntity(7), nullptr);
  EXPECT_EQ(index.GetEntity(9), &first);

  context.Reset();
  // The reference to the index outlives Reset, which empties it and starts creation indexes at 0
  // again.
  EXPECT_EQ(index.GetEntity(9), nullptr);
  EXPECT_EQ(context.count(), 0);
  EXPECT_EQ(context.CreateEntity().creationIndex(), 0);
}

TEST(EcsShutdown, ASystemMayOutliveItsContext) {
  auto context = std::make_unique<EntityContext<Thing>>("Things", kTypes);
  Watcher watcher(*context, {kSized.Added()});
  context->CreateEntity().Add(kSize, 1);
  const Handle<Thing> thing = context->GetGroup(kSized).GetSingleEntity();
  // The watcher is still alive here and is destroyed at the end of the test, when the context it
  // watched is gone.
  context.reset();
  EXPECT_FALSE(thing);
}

TEST(Feature, VisitsNestedSystemsDepthFirstInTheOrderTheyWereAdded) {
  struct Speaker : System {
    Speaker(std::string& out, char letter) : out(out), letter(letter) {}
    void Initialize() override { out += {'i', letter}; }
    void Cleanup() override { out += {'c', letter}; }
    std::string& out;
    char letter;
  };

  std::string heard;
  auto inner = std::make_unique<Feature>();
  inner->Add<Speaker>(heard, '2').Add<Speaker>(heard, '3');
  Feature root;
  root.Add<Speaker>(heard, '1').Add(std::move(inner)).Add<Speaker>(heard, '4');
  root.Initialize();
  root.Cleanup();
  // One phase passes through the whole tree before the next begins, and Cleanup runs in the same
  // order as Initialize, not in reverse.
  EXPECT_EQ(heard, "i1i2i3i4c1c2c3c4");
}

}  // namespace
}  // namespace engine
