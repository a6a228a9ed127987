/*
 * Tests the order in which the event bus calls its listeners and what happens when they change or
 * fail during a dispatch. The handlers add their letters to one shared string, so the calls of a
 * dispatch can be read as a text, and Dispatch takes that text and empties it for the next one.
 */
#include "game/core/events/event_util.h"

#include <gmock/gmock.h>

#include "engine/base/services.h"
#include "game/world/enums.h"

namespace tarsk {
namespace {

constexpr std::string_view kEvent = EmEvent::GAME_END;

struct Handler : Tracked {
  Handler(std::string& heard, char name) : heard(heard), name(name) {}

  void OnEvent() {
    heard += name;
    // Emptied before it is called, since the routine may dispatch the same event and would
    // otherwise run itself again.
    if (once) std::exchange(once, nullptr)();
  }
  void OnOther() { heard += '?'; }
  void Keep(const EventArgs& args) { kept = args; }

  void Add() { EventUtil::AddListener(kEvent, this, &Handler::OnEvent); }
  void Remove() { EventUtil::RemoveListener(kEvent, this, &Handler::OnEvent); }

  std::string& heard;
  char name;
  std::function<void()> once;
  EventArgs kept;
};

class EventBus : public testing::Test {
 protected:
  std::string Dispatch() {
    EventUtil::DispatchEvent(kEvent);
    // Not reached when a handler throws, so the letters heard until then stay for the next call.
    return std::exchange(heard, {});
  }

  // Declared before the handlers and so destroyed after them.
  Services services;
  std::string heard;
  Handler a{heard, 'a'}, b{heard, 'b'}, c{heard, 'c'};
};

TEST_F(EventBus, ARemovalTakesTheLatestRegistrationOfThatTargetAndRoutine) {
  EXPECT_EQ(Dispatch(), "");
  EXPECT_FALSE(EventUtil::HasListener(kEvent));

  for (Handler* handler : {&a, &b, &a}) handler->Add();
  EventUtil::AddListener(kEvent, &a, &Handler::OnOther);
  EXPECT_EQ(Dispatch(), "aba?");
  // Of a, b, a and the other routine, the second a goes, which leaves "ab?". Removing c, which was
  // never added, changes nothing.
  a.Remove();
  c.Remove();
  EXPECT_EQ(Dispatch(), "ab?");
}

TEST_F(EventBus, ADispatchKeepsItsListButNeverCallsATargetThatHasGone) {
  auto gone = std::make_unique<Handler>(heard, 'x');
  for (Handler* handler : {&a, gone.get(), &b}) handler->Add();
  a.once = [&] {
    gone.reset();
    b.Remove();
    c.Add();
    EventUtil::DispatchEvent(kEvent);
  };
  // The outer dispatch calls a, whose routine dispatches again to a and c. The outer one then goes
  // on with its old list: x is gone and skipped, b is called although removed, and c is not called
  // a second time. That makes a, ac, b.
  EXPECT_EQ(Dispatch(), "aacb");
  EXPECT_EQ(Dispatch(), "ac");
}

TEST_F(EventBus, AHandlersErrorEndsThatDispatchOnly) {
  a.Add();
  b.Add();
  a.once = [] { Fail("broken"); };
  EXPECT_THROW(Dispatch(), Error);
  // The first a is left over from the dispatch that threw; "ab" is the new one, in which b is
  // reached again.
  EXPECT_EQ(Dispatch(), "aab");
}

TEST_F(EventBus, ArgumentsKeepTheirOwnTypes) {
  EventUtil::AddListener(EmEvent::RES_CHANGE, &a, &Handler::Keep);
  EventUtil::DispatchEvent(EmEvent::RES_CHANGE, EmRes::Gold, 5);
  EXPECT_EQ(a.kept.Get<EmRes>(0), EmRes::Gold);
  EXPECT_EQ(a.kept.Get<int>(1), 5);
  // An enum is not converted to its number: asking for another type throws. Find gives null past
  // the last argument.
  EXPECT_THROW(a.kept.Get<int>(0), Error);
  EXPECT_EQ(a.kept.Find<int>(2), nullptr);
}

}  // namespace
}  // namespace tarsk
