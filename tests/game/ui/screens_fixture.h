/*
 * Brings a playtest to the lobby before each test and offers helpers that drive screens by button
 * name or by event.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/scene/scene.h"
#include "game/core/events/event_util.h"
#include "game/core/lookups.h"
#include "game/core/profile/module_manager.h"
#include "support/game/playtest.h"

namespace tarsk {

// The game in its lobby. No test may leave an error in the log.
class ScreensFixture : public testing::Test, public Playtest {
 protected:
  explicit ScreensFixture(Options options = {}) : Playtest(std::move(options)) {}

  void SetUp() override { EnterLobby(); }
  void TearDown() override { EXPECT_THAT(Errors(), testing::IsEmpty()); }

  void TapAll(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) Tap(name);
  }

  template <class... Args>
  void Open(UItypeEn view, Args... args) {
    // The event asks for the view, and the frame run after it lets the game act before the test
    // taps or reads anything.
    EventUtil::DispatchEvent(EmEvent::OPENUIVIWBYENUM, view, args...);
    Step();
  }

  static int Gold() { return Profile().GetResData(EmRes::Gold); }
};

}  // namespace tarsk
