/*
 * Drives the login, advertisement and analytics code against fake outside services. A test starts
 * an action through LoginUtil or an event, plays the service's part by calling the callback that
 * the fake has kept, and compares the fake's calls with what the listeners gathered. As the test
 * gives the answers itself, it can also check the state between a request and its answer. Where
 * the account matters, the login comes before LoadProfile, because the events sent carry its user.
 */
#include <gmock/gmock.h>

#include "engine/base/files.h"
#include "game/core/events/event_util.h"
#include "game/core/loading/game_config_init_system.h"
#include "game/core/lookups.h"
#include "game/core/profile/module_manager.h"
#include "game/platform/analytics.h"
#include "game/platform/login_platforms.h"
#include "game/platform/platform_types.h"
#include "support/engine/test_engine.h"
#include "support/game/fake_services.h"

namespace tarsk {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class PlatformTest : public testing::Test, public Tracked {
 protected:
  // The order matters: the services are connected before the platform objects load, and the types
  // and settings are in place before the prefab is read. One fake store fills two of the places,
  // so its calls show both in a single order.
  PlatformTest() {
    ConnectOutsideServices({store, store, apple, ads, analytics});
    RegisterPlatformTypes(test.types);
    test.WriteContent("Platform/Settings.asset.json", R"({"type": "PlatformSettings",
        "clientId": "client", "analyticsAppKey": "key", "rewardSlotId": "slot"})");
    test.Load(ReadFile(ExecutableFolder() + "/content/Platform/Platform.prefab.json"));
    test.Step();

    EventUtil::AddListener(EmEvent::LOGIN_STEP, this, &PlatformTest::OnStep);
    EventUtil::AddListener(EmEvent::LOGIN_RESULT, this, &PlatformTest::OnResult);
    EventUtil::AddListener(EmEvent::ADVERTISEMENTPLAYCOMPLETE, this, &PlatformTest::OnReward);
  }
  // Drops the lines that begin with "event dispatch" while test is still alive; other errors stay
  // in the log.
  ~PlatformTest() override {
    std::erase_if(test.log.errors,
                  [](const auto& line) { return line.starts_with("event dispatch"); });
  }

  void OnStep() { accounts.push_back(login().GetFileName()); }
  void OnResult(const EventArgs& args) { results.push_back(args.Get<std::string>(2)); }
  void OnReward() { ++rewards; }

  static LoginUtil& login() { return *LoginUtil::Ins(); }
  void LoadProfile() {
    GameConfigInitSystem(World()).Initialize();
    ModuleManager::Ins().Init();
  }
  // The first answer is the login's token, the second the profile's id, so the two cannot be
  // swapped.
  void AnswerStoreLogin() {
    store->Answer("secret token");
    store->Answer("42");
  }
  // A video has to be delivered first, or the event finds none to show.
  std::shared_ptr<FakeVideo> PlayVideo() {
    const auto video = ads->loader->Deliver();
    EventUtil::DispatchEvent(EmEvent::PLAYADVERTISEMENT);
    EXPECT_EQ(video->shows, 1);
    return video;
  }

  TestEngine test;
  std::shared_ptr<FakeStore> store = std::make_shared<FakeStore>();
  std::shared_ptr<FakeApple> apple = std::make_shared<FakeApple>();
  std::shared_ptr<FakeAdNetwork> ads = std::make_shared<FakeAdNetwork>();
  std::shared_ptr<FakeAnalytics> analytics = std::make_shared<FakeAnalytics>();
  // The account at each "LOGIN_STEP", and the message of each "LOGIN_RESULT".
  std::vector<std::string> accounts;
  std::vector<std::string> results;
  int rewards = 0;
};

TEST_F(PlatformTest, AStoreLoginReachesTheSameAccountByHandAndAutomatically) {
  for (bool automatic : {false, true}) {
    automatic ? login().AutoLogin() : login().StartLogin(EmLoginType::TAPTAP);
    AnswerStoreLogin();
    EXPECT_THAT(accounts, IsEmpty());
    // The account is announced only once the store has let the player in with 500. Taking the
    // callback out makes the second pass depend on one of its own.
    std::exchange(store->result, nullptr)(500, "");
    EXPECT_THAT(std::exchange(accounts, {}), ElementsAre("TAP42"));
    EXPECT_THAT(std::exchange(store->calls, {}), ElementsAre("kit client", "store client", "login",
                                                             "profile", "startup TAP42", "enter"));
  }
  EXPECT_THAT(test.log.messages, testing::Not(Contains(testing::HasSubstr("secret"))));
}

TEST_F(PlatformTest, AStoreLoginThatIsCancelledOrTurnedAwayReportsNothing) {
  login().StartLogin(EmLoginType::TAPTAP);
  store->fail({80002, "closed"});
  EXPECT_EQ(test.log.messages.back(), "登录取消");

  login().StartLogin(EmLoginType::TAPTAP);
  AnswerStoreLogin();
  store->calls.clear();
  // Two of these three answers make the login exit the store; none may report a result.
  for (int code : {1000, 1030, 1001}) store->result(code, "");
  EXPECT_THAT(store->calls, ElementsAre("exit", "exit"));
  EXPECT_THAT(results, IsEmpty());
}

TEST_F(PlatformTest, OnlyARegisteredPlatformBecomesCurrent) {
  // Three calls give one account: a type without a platform changes nothing.
  login().AutoLogin();
  login().StartLogin(EmLoginType::WeChat);
  login().StartLogin(EmLoginType::PC);
  EXPECT_THAT(accounts, ElementsAre("SaveData"));
  EXPECT_EQ(Service<Preferences>().GetInt("loginType", -1), 0);

  Service<Preferences>().SetInt("loginType", 1);
  login().AutoLogin();
  EXPECT_EQ(login().GetFileName(), "");
}

TEST_F(PlatformTest, AppleRemembersItsUserUntilTheCredentialIsRevoked) {
  using enum IAppleAuth::CredentialState;
  login().StartLogin(EmLoginType::Apple);
  apple->fail({AppleErrorCode::Canceled, "no"});
  EXPECT_THAT(test.log.warnings, ElementsAre("Sign in with Apple failed Canceled no"));
  login().StartLogin(EmLoginType::Apple);
  apple->signIn("first");

  // Of the three states only kAuthorized logs the user in again. The other two report nothing, and
  // after kRevoked the next login goes by the quick answer, which brings in the second account.
  for (auto state : {kAuthorized, kTransferred, kRevoked}) {
    login().AutoLogin();
    std::exchange(apple->state, nullptr)(state);
  }
  login().AutoLogin();
  apple->quick(std::nullopt);
  apple->quick("second");
  apple->revoke("");
  EXPECT_FALSE(Service<Preferences>().GetString("AppleUserId"));

  Service<OutsideServices>().appleAuth = nullptr;
  login().AutoLogin();
  EXPECT_THAT(accounts, ElementsAre("first", "first", "second"));
  // The three successes are the sign-in, the authorized state and the quick answer.
  EXPECT_THAT(results, ElementsAre("登录失败", "success", "success", "success", "撤销授权登录",
                                   "ios 版本不支持"));
}

TEST_F(PlatformTest, ConsentStartsTheAnalyticsAndTheAdNetwork) {
  // A video delivered before consent is disposed of, and the slot from the settings is asked for
  // once the network runs.
  const auto early = ads->loader->Deliver();
  EXPECT_FALSE(ads->started);
  EXPECT_EQ(analytics->startedWith, "");

  EventUtil::DispatchEvent(EmEvent::GETPHONEAUTHORIZE);
  EXPECT_TRUE(ads->started);
  EXPECT_EQ(analytics->startedWith, "key TAPTAP");
  EXPECT_TRUE(early->disposed);
  EXPECT_EQ(ads->loader->lastSlot.codeId, "slot");
}

TEST_F(PlatformTest, AVideoPaysOnceAndItsCloseLeavesTheNextOneReady) {
  LoadProfile();
  World().game().SetGameAdvertisement(AdvertisementType::DoubleGold);
  // Leaves the video's own event alone in the list compared below.
  analytics->sent.clear();
  const auto shown = PlayVideo();
  // A skip pays as much as a completion, yet three reports on one video give one reward.
  shown->listeners.play->OnVideoComplete();
  shown->listeners.play->OnVideoSkip();
  shown->listeners.playAgain->OnVideoComplete();
  EXPECT_EQ(rewards, 1);
  EXPECT_THAT(analytics->sent, ElementsAre("tarsk_AD_Play User_ID=defaultPlayer Time Coin=0 "
                                           "Diamond=0 AdType=2 Status=2"));

  // The next video arrives before the first is closed, so the close must not dispose of it.
  const auto next = ads->loader->Deliver();
  shown->listeners.play->OnAdClose();
  EventUtil::DispatchEvent(EmEvent::PLAYADVERTISEMENT);
  EXPECT_EQ(next->shows, 1);
  EXPECT_FALSE(next->disposed);
  next->listeners.play->OnVideoSkip();
  EXPECT_EQ(rewards, 2);
}

TEST_F(PlatformTest, AVideoThatFailsPaysNothingAndAnotherCanBeAskedFor) {
  LoadProfile();
  World().game().SetGameAdvertisement(AdvertisementType::TimeCut);
  const auto shown = PlayVideo();
  shown->listeners.play->OnVideoError();
  shown->listeners.play->OnAdClose();
  EXPECT_TRUE(shown->disposed);
  EXPECT_THAT(analytics->sent.back(), testing::EndsWith("AdType=5 Status=4"));

  EventUtil::DispatchEvent(EmEvent::PLAYADVERTISEMENT);
  EXPECT_EQ(test.log.messages.back(), "ad is not ready!");
  ASSERT_EQ(ads->loader->requests.size(), 2);
  ads->loader->requests.back()->OnError(1, "no fill");
  EXPECT_EQ(rewards, 0);
  // Taken out of the log because they are expected here; other errors may stand beside them.
  EXPECT_THAT(std::exchange(test.log.errors, {}),
              testing::IsSupersetOf({"rewardVideoAd error  on main thread: true",
                                     "OnRewardError: no fill  on main thread: true"}));
}

TEST_F(PlatformTest, EventsAreSentOnlyOnceThereIsAProfile) {
  auto& dispatcher = YouMengDispatchUtil::GetInstance();
  // Without a profile the event is dropped, not kept for later: one tutorial event is sent in the
  // end. Recording it must not create the profile either.
  dispatcher.RecordEvent(YouMengEvent::eventTutorial, {1, 0});
  test.engine.NotifyQuit();
  EXPECT_THAT(store->calls, IsEmpty());
  EXPECT_EQ(FindService<ModuleManager>(), nullptr);

  login().StartLogin(EmLoginType::TAPTAP);
  AnswerStoreLogin();
  LoadProfile();
  // Set after loading, so the login event still says Coin=0 and the later ones say 9.
  Profile().SetResData(EmRes::Gold, 9);
  dispatcher.RecordEvent(YouMengEvent::eventTutorial, {1});
  Profile().RecordBattleEndEvent(2, 3, "gold");
  test.engine.NotifyQuit();
  EXPECT_THAT(analytics->sent,
              ElementsAre("tarsk_Login User_ID=42 Time Coin=0 Diamond=0 Level=1",
                          "tarsk_Tutorial_Step User_ID=42 Time Coin=9 Diamond=0",
                          "tarsk_BattleResult User_ID=42 Time Coin=9 Diamond=0 Rank=2 KillNumber=3 "
                          "Reward=gold Title=1",
                          "tarsk_Logout User_ID=42 Time Coin=9 Diamond=0 Level=1"));
  EXPECT_EQ(store->calls.back(), "leave");
}

}  // namespace
}  // namespace tarsk
