/*
 * Walks through the start screen and the lobby as a player would, by taps on named controls, and
 * checks what the screens show against what the profile stores. The start screen test builds its
 * own game to stop before the login; the others begin in the lobby. Tests that loop leave the
 * lobby or the settings open at the end of each round, since the next round starts from there.
 */
#include "engine/storage/save_file.h"
#include "game/ui/overlays/ui_top.h"
#include "screens_fixture.h"

namespace tarsk {
namespace {

using Lobby = ScreensFixture;
using testing::StartsWith;

TEST(StartScreen, LetsNobodyInWhoHasNotAcceptedThePolicy) {
  std::string opened;
  // The hook records the address instead of opening it. The string is declared before the game, so
  // it outlives the callback that refers to it.
  Playtest game({.adjust = [&](EngineSettings& settings) {
    settings.application.openAddress = [&](const std::string& address) { opened = address; };
  }});
  game.Step();
  game.Tap("Policy");
  EXPECT_THAT(opened, testing::HasSubstr("Privacy"));
  // The box starts ticked, so this tap clears it and the start is refused. The same tap further
  // down ticks it again.
  game.Tap("Agree");
  game.Tap("Start");
  game.Wait(1);
  // The line break belongs to the check: an English caption follows the Chinese on the next line.
  EXPECT_THAT(game.Read("Message"), StartsWith("请先同意隐私协议！\n"));
  EXPECT_EQ(FindProfile(), nullptr);

  game.Tap("Agree");
  game.Tap("Start");
  EXPECT_TRUE(game.WaitUntil([&] { return game.Shows("LoadingScreen"); }));
  EXPECT_FALSE(game.CanTap("Play"));
  EXPECT_TRUE(game.WaitUntil([] { return FindProfile() != nullptr; }));
  EXPECT_EQ(Service<Preferences>().GetInt("policy"), 1);
}

TEST_F(Lobby, EveryScreenCoversItAndLeadsBackInAnyWindow) {
  const std::pair<const char*, const char*> ways[] = {
      {"Roles", "Close"},     {"Weapons", "Close"},      {"Hooks", "Close"},
      {"OpenRanks", "Close"}, {"OpenSettings", "Close"}, {"ChangeName", "Cancel"}};
  // Two tall phones, a tablet and a landscape window. The step after each change lets the layout
  // follow the new size.
  for (const Vec2 window : {Vec2(540, 960), Vec2(540, 1260), Vec2(768, 1024), Vec2(1920, 1080)}) {
    Service<Application>().screenSize = window;
    Step();
    for (const auto& [in, out] : ways) {
      Tap(in);
      EXPECT_FALSE(CanTap("Play") || CanTap("OpenRanks")) << in;
      Tap(out);
      EXPECT_TRUE(CanTap("Play")) << in;
    }
  }
}

TEST_F(Lobby, SettingsAreStoredOnlyByConfirming) {
  // Cancel has to drop the change: on reopening, the music still shows its On button.
  TapAll({"OpenSettings", "Music/On", "Cancel", "OpenSettings"});
  EXPECT_TRUE(Shows("Music/On"));
  const struct {
    const char* button;
    EmSet setting;
    int value;
  } changes[] = {{"Sound/On", EmSet::Sound, 0},
                 {"Music/On", EmSet::Music, 0},
                 {"Shake/Off", EmSet::Shake, 1},
                 {"Control/On", EmSet::Control, 0},
                 {"Battery/Off", EmSet::UnloackFrame, 1}};
  // A button carries the present state, so tapping "Sound/On" turns the sound off and stores 0.
  // The value must still differ after the tap and match after Confirm; reopening the screen
  // prepares the next row.
  for (const auto& [button, setting, value] : changes) {
    Tap(button);
    EXPECT_NE(Profile().GetSetData(setting), value) << button;
    TapAll({"Confirm", "OpenSettings"});
    EXPECT_EQ(Profile().GetSetData(setting), value) << button;
  }
  Tap("About");
  EXPECT_FALSE(CanTap("Settings/Cancel"));
  Tap("Legal/Confirm");
  EXPECT_TRUE(CanTap("Settings/Cancel"));
}

TEST_F(Lobby, TheAttackButtonsWaitForAMatch) {
  // Turns the Control setting to 0, which calls for attack buttons, but they must not appear
  // before the match does.
  TapAll({"OpenSettings", "Control/On", "Confirm"});
  EXPECT_FALSE(Shows("Attack"));
  Tap("Play");
  Step(5);
  EXPECT_TRUE(CanTap("Attack"));
  Open(UItypeEn::ResultView, 0.0f);
  Tap("Claim");
  EXPECT_FALSE(Shows("Attack"));
}

TEST_F(Lobby, RenamingRefusesEmptyAndReservedNames) {
  const std::string before = Profile().GetRoleName();
  TapAll({"ChangeName", "NameField", "Confirm"});
  EXPECT_THAT(Read("Notice"), StartsWith("名字不能为空\n"));
  EXPECT_THAT(Read("Toast"), StartsWith("请输入名字\n"));
  // Lets the first toast fade, which takes up to 2.7 seconds, so that the next read finds the new
  // one.
  Wait(3);
  Tap("NameField");
  Type("Admin");
  Tap("Confirm");
  EXPECT_THAT(Read("Notice"), StartsWith("该名称已被占用\n"));
  EXPECT_THAT(Read("Toast"), StartsWith("该名称已被占用\n"));
  EXPECT_EQ(Profile().GetRoleName(), before);
}

TEST_F(Lobby, ANameIsMaskedCutMendedAndNeverReadAsTags) {
  // A letter slipped into a forbidden word does not save it, and the letter is masked too. Five
  // hundred characters are cut to twelve, and a broken UTF-8 byte becomes the replacement
  // character. The tag has to come last, because the labels below show the name that the loop
  // leaves.
  const std::pair<std::string, std::string> names[] = {{"大坏a蛋王", "大***王"},
                                                       {std::string(500, 'x'), "xxxxxxxxxxxx"},
                                                       {"😀\xC0", "😀\uFFFD"},
                                                       {"<small>", "<small>"}};
  for (const auto& [typed, kept] : names) {
    TapAll({"ChangeName", "NameField"});
    Type(typed);
    Tap("Confirm");
    EXPECT_EQ(Profile().GetRoleName(), kept);
  }
  Tap("OpenSettings");
  Open(UItypeEn::ResultView, 1.0f);
  for (const char* label : {"Settings/Card/PlayerName", "Result/Card/PlayerName"}) {
    // Seven glyphs are the seven characters of "<small>", drawn as they stand and not taken as
    // markup.
    EXPECT_EQ(Service<Scene>().Find("Canvas")->Find(label)->Require<Text>().layout().glyphs.size(),
              7u);
  }
}

TEST_F(Lobby, ARankRewardIsClaimedOnceAndOnlyWhenReached) {
  // With three stars to the rank, the screen must show Star3 and no Star4. The empty match result
  // below earns the one star that the marker stands on.
  Config().RankRewardCfgMap[1].Star = 3;
  Profile().AddGameEndReward(0, false);
  Tap("OpenRanks");
  EXPECT_FALSE(Shows("Previous"));
  EXPECT_TRUE(Shows("Star1/Marker") && Shows("Star3") && !Shows("Star4"));
  Tap("Claim");
  // The purse was empty, so after the claim it equals the reward on display.
  EXPECT_EQ(Read("Wealth/Gold"), Read("GoldReward"));
  EXPECT_EQ(Read("Wealth/Diamonds"), Read("DiamondReward"));
  EXPECT_TRUE(Shows("Claimed") && !CanTap("Claim"));

  // Five steps from the first rank lead to the sixth and last, which is locked. Reopening goes
  // back to the player's own rank.
  TapAll({"Next", "Next", "Next", "Next", "Next"});
  EXPECT_TRUE(Shows("Badge6") && Shows("Locked"));
  EXPECT_FALSE(Shows("Next") || Shows("Marker") || CanTap("Claim"));
  TapAll({"Close", "OpenRanks"});
  EXPECT_TRUE(Shows("Badge1"));
}

TEST_F(Lobby, TellsOfTheOfflineRewardOnlyWhenThereIsOne) {
  for (const int secondsAway : {0, 25}) {
    Quit();
    // The clock moves between quitting and starting again, so the difference is time away and not
    // time played.
    wallClock += secondsAway;
    Reboot();
    LogIn();
    EXPECT_EQ(Shows("Offline"), secondsAway > 0);
  }
  // The amount equals the whole purse: the reward is already credited while its notice is up.
  EXPECT_EQ(Read("Offline/Amount"), std::to_string(Gold()));
}

TEST_F(Lobby, OnlyItsOwnVideoStartsAMatchWithMoreHealth) {
  // The completion event says nothing about which video ended; this component does. One for
  // TimeCut must leave the lobby open and the health as it was.
  World().game().ReplaceGameAdvertisement(AdvertisementType::TimeCut);
  EventUtil::DispatchEvent(EmEvent::ADVERTISEMENTPLAYCOMPLETE);
  TapAll({"Roles", "Close", "Hooks", "Close"});
  const float health = FindPlayer()->health().value;
  WatchVideo("Boost");
  EXPECT_FALSE(Shows("Lobby"));
  EXPECT_EQ(FindPlayer()->health().value, health + 2);
}

TEST_F(Lobby, ToastsFadeAndAreUsedAgain) {
  const auto showThree = [this] {
    for (int i = 0; i < 3; ++i) UITop::Ins()->ShowTips("你好");
    Wait(2.4f);
    EXPECT_TRUE(Shows("Toast"));
    Wait(0.3f);
    EXPECT_FALSE(Shows("Toast"));
    return UITop::Ins()->object().childCount();
  };
  const int objects = showThree();
  // The second round adds no children, so the faded toasts are used again.
  EXPECT_EQ(showThree(), objects);
}

}  // namespace
}  // namespace tarsk
