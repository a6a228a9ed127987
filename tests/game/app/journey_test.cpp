/*
 * Plays one long session through the screens, from a new player's first start to the return after
 * a reboot. The steps share a single game and profile, and build on what earlier ones left, so
 * their order is fixed. Tap, Step and Await drive the game, the bot plays the matches, and the
 * checks read labels, the profile and the models in the scene. What is bought, renamed and set
 * before the reboot is looked for again after it.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/base/codecs.h"
#include "engine/base/text.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "game/battle/hook/boomerang_view.h"
#include "game/core/profile/module_manager.h"
#include "game/views/actor_parts.h"
#include "game/views/actor_view.h"
#include "support/game/bot.h"

namespace tarsk {
namespace {

constexpr float kSlowFrame = 1.0f / 30;
constexpr int kMostMatchesToSurviveOne = 10;
constexpr int kAnHour = 3600;

struct Purchase {
  const char* shop;
  int id;
  const char* model;
};

// Each is the page after the starting item of its shop.
constexpr Purchase kPurchases[] = {{"Roles", 102, "Models/Role102.glb"},
                                   {"Weapons", 202, "Models/Melee202.glb"},
                                   {"Hooks", 302, "Models/Hook302.glb"}};

// A new player's first evening. Apart from the pocket money, all of it goes through the screen.
class Journey : public testing::Test, public Playtest {
 protected:
  Journey() : Playtest({.tutorial = true}) {}

  void TapAll(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) Tap(name);
  }
  int Number(std::string_view label) const { return ParseInt(Read(label)).value(); }
  int Gold() const { return Number("Wealth/Gold"); }
  static const BuyCostConfig& Item(int id) { return *Config().BuyCostConfigMap.Find(id); }

  void BeTaughtTheFirstMatch() {
    Step();
    Tap("Start");
    Await("the welcome", [this] { return CanTap("Guide/Confirm"); });
    // "Play" is tapped while the welcome is still closing.
    bot_.StartMatch();
    Await("the lesson on moving", [this] {
      return Shows("Guide/Title") && Read("Guide/Title").find("Move") != std::string::npos;
    });
    bot_.FinishMatch(kSlowFrame);
    for (const GuideType lesson : {GuideType::gameStart, GuideType::move, GuideType::shootWeapon,
                                   GuideType::meleeWeapon, GuideType::killEnemy}) {
      EXPECT_TRUE(Profile().GetGuideFinish(lesson)) << EnumName(lesson);
    }
  }

  void DoubleAResult() {
    // The condition waits for the result on each round and then looks for Double. A result without
    // it is claimed and another match played; the tenth such result fails the test.
    for (int lost = 0; Await("the result", [this] { return CanTap("Claim"); }), !Shows("Double");) {
      ASSERT_LT(++lost, kMostMatchesToSurviveOne);
      bot_.ClaimResult();
      bot_.StartMatch();
      bot_.FinishMatch(kSlowFrame);
    }
    const int gain = Number("Result/Gain");
    WatchVideo("Double");
    Await("the lobby", [this] { return CanTap("Play"); });
    // This is the whole purse, so the matches played on the way must have brought no gold.
    EXPECT_EQ(Gold(), 2 * gain);
  }

  void ClaimTheFirstRank() {
    const int gold = Gold();
    Tap("OpenRanks");
    while (CanTap("Previous")) Tap("Previous");
    Tap("Claim");
    EXPECT_EQ(Gold(), gold + Number("GoldReward"));
    EXPECT_EQ(Number("Wealth/Diamonds"), Number("DiamondReward"));
    Tap("Close");
  }

  // The role's upgrade is waited out, the others are cut short.
  void BuyUseAndUpgrade(const Purchase& purchase) {
    const UpdateCostConfig& upgrade = *Config().UpdateCostConfigMap.Find(1);
    const int gold = Gold();
    const int diamonds = Number("Wealth/Diamonds");
    // Gives exactly the price of the item and of its first upgrade, so gold and diamonds are back
    // where they were once both are paid.
    for (const auto* price : {&Item(purchase.id).buyCost, &upgrade.updateCost}) {
      for (const ResItem& part : *price) Profile().AddResData(part.type, part.value);
    }
    TapAll({purchase.shop, "Next", "Unlock", "Confirm", "Use", "Upgrade", "Confirm"});
    EXPECT_EQ(Gold(), gold);
    EXPECT_EQ(Number("Wealth/Diamonds"), diamonds);
    // Compares addresses, so the caller must pass the element of kPurchases itself and not a copy;
    // the first one is the role.
    if (&purchase == kPurchases) {
      // For an updateTime of 1 this is 2 * 60 * 20 = 2400 frames of 1/20 s, or 120 s.
      Step(2 * 60 * upgrade.updateTime * 20, 1.0f / 20);
    } else {
      WatchVideo("Hurry");
    }
    EXPECT_EQ(Read("Level"), "Lv.2");
    Tap("Close");
  }

  static std::vector<std::string> ModelsShownBelow(const SceneObject& object) {
    std::vector<std::string> models;
    const auto* shown = object.Get<MeshRenderer>();
    // An inactive object hides its whole subtree, so the walk stops here.
    if (!object.activeInHierarchy()) return models;
    if (shown && shown->model) models.push_back(shown->model->assetAddress());
    for (int i = 0; i < object.childCount(); ++i) {
      std::ranges::move(ModelsShownBelow(*object.child(i)), std::back_inserter(models));
    }
    return models;
  }

  static void ExpectPurchasesOnTheFighter() {
    // Nothing else may be shown, so a starting model left beside the new ones fails.
    EXPECT_THAT(
        ModelsShownBelow(*FindPlayer()->actor().gameObject),
        testing::ElementsAre(kPurchases[0].model, kPurchases[1].model, kPurchases[2].model));
  }

  static void ExpectTheirSecondLevelsToCount() {
    OrderedMap<AttributeEnum, float> sums;
    for (const Purchase& purchase : kPurchases) {
      for (const auto& [attribute, value] : *Profile().GetItemAttr(purchase.id, 2)) {
        sums[attribute] += value;
      }
    }
    // Goes through the whole enum, so an attribute that no purchase raises is checked as well.
    for (const EnumMember& member : EnumMembers<AttributeEnum>()) {
      const auto attribute = static_cast<AttributeEnum>(member.value);
      EXPECT_NEAR(AttributeBonus(*FindPlayer(), attribute), sums.ValueOr(attribute), 1e-4f)
          << member.name;
    }
  }

  void ThrowTheNewHookAndGiveUp(const std::function<void()>& throwIt) {
    bot_.StartMatch();
    Step(5);
    ExpectPurchasesOnTheFighter();
    ExpectTheirSecondLevelsToCount();
    throwIt();
    Await("the hook", [] { return !FindPlayer()->isHookCapacity(); });
    std::vector<std::vector<std::string>> thrown;
    for (const BoomerangView* hook : Service<Scene>().FindAll<BoomerangView>()) {
      thrown.push_back(ModelsShownBelow(hook->object()));
    }
    // Other hooks may be found too, so one that shows just the bought model is enough.
    EXPECT_THAT(thrown, testing::Contains(testing::ElementsAre(kPurchases[2].model)));
    TapAll({"PauseButton", "GiveUp", "Confirm"});
    Await("the lobby", [this] { return CanTap("Play") && FindPlayer(); });
    Step(2);
  }

  void RenameAndChangeEverySetting() {
    TapAll({"ChangeName", "NameField"});
    Type("小钩 Hooky");
    // Each switch is tapped on the side it shows now, and the opposite side is looked for after
    // the reboot.
    TapAll({"Confirm", "OpenSettings", "Sound/On", "Music/On", "Shake/Off", "Control/On",
            "Battery/Off", "Confirm"});
  }

  void ComeBackAnHourLater() {
    const int gold = Gold();
    // A copy, so that it outlasts the reboot and can be compared with the profile loaded after it.
    RoleInfo left = Profile().data();
    Quit();
    // The clock moves while the game is down, after it quits and before the next start.
    wallClock += kAnHour;
    Reboot();
    Step();
    Tap("Start");
    Await("the offline reward", [this] { return CanTap("Offline/Confirm"); });
    EXPECT_FALSE(Shows("Guide"));
    EXPECT_GT(Number("Offline/Amount"), 0);
    EXPECT_EQ(Gold(), gold + Number("Offline/Amount"));
    // Only gold and the log-out time may differ from before; with those two set to their expected
    // values, the rest must match exactly.
    left.dataMap["Gold"] = Gold();
    left.dataMap["LogOutTime"] = 0;
    EXPECT_EQ(ToJson(WriteValue(Profile().data())), ToJson(WriteValue(left)));
    Tap("Offline/Confirm");
  }

  void FindTheScreensAsTheyWereLeft() {
    for (const Purchase& purchase : kPurchases) {
      Tap(purchase.shop);
      // Next is not tapped here: the shop must open at the bought item by itself.
      EXPECT_EQ(Read("Name"), Item(purchase.id).name);
      EXPECT_EQ(Read("Level"), "Lv.2");
      Tap("Close");
    }
    Tap("OpenSettings");
    EXPECT_EQ(Read("PlayerName"), "小钩 Hooky");
    for (const char* side : {"Sound/Off", "Music/Off", "Shake/On", "Control/Off", "Battery/On"}) {
      EXPECT_TRUE(Shows(side)) << side;
    }
    // Shows that the settings are applied after the reboot and not just displayed.
    EXPECT_EQ(Service<Application>().targetFrameRate, 30);
    TapAll({"Cancel", "OpenRanks"});
    while (CanTap("Previous")) Tap("Previous");
    EXPECT_TRUE(Shows("Claimed"));
    Tap("Close");
  }

  Bot bot_{*this};
};

TEST_F(Journey, FromTheFirstStartToComingBack) {
  BeTaughtTheFirstMatch();
  DoubleAResult();
  ClaimTheFirstRank();
  for (const Purchase& purchase : kPurchases) BuyUseAndUpgrade(purchase);
  ExpectPurchasesOnTheFighter();
  ThrowTheNewHookAndGiveUp([this] {
    Press(Service<Application>().screenSize / 2.0f);
    Release();
  });
  RenameAndChangeEverySetting();

  ComeBackAnHourLater();
  ExpectPurchasesOnTheFighter();
  FindTheScreensAsTheyWereLeft();
  ThrowTheNewHookAndGiveUp([this] { Tap("Arrows"); });
  EXPECT_THAT(Errors(), testing::IsEmpty());
  EXPECT_THAT(log.warnings, testing::IsEmpty());
}

}  // namespace
}  // namespace tarsk
