/*
 * Plays through the shop by tapping named buttons and reading the texts on screen, and checks the
 * profile behind them. Each test first sets the gold or diamonds it needs, because the outcome of
 * a purchase or an upgrade hangs on them. Prices and names come from the loaded configuration
 * through Item, so most expectations follow a change there.
 */
#include "game/ui/shop/shop_parts.h"
#include "screens_fixture.h"

namespace tarsk {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

class Shop : public ScreensFixture {
 protected:
  // The id must be one that the table holds, as the result of Find is dereferenced at once.
  static const BuyCostConfig& Item(int id) { return *Config().BuyCostConfigMap.Find(id); }

  static std::vector<std::string> ModelsShown() {
    std::vector<std::string> names;
    // The models are children of the objects that carry an AutoRoate, and only active children
    // count as shown.
    for (const AutoRoate* table : Service<Scene>().FindAll<AutoRoate>()) {
      for (int i = 0; i < table->object().childCount(); ++i) {
        const SceneObject& model = *table->object().child(i);
        if (model.activeSelf()) names.push_back(model.name);
      }
    }
    return names;
  }
};

TEST_F(Shop, SellsAndEquipsAnItemOfEachKind) {
  const struct {
    const char *button, *model;
    int id;
  } kinds[] = {{"Roles", "Role102", 102}, {"Weapons", "Melee202", 202}, {"Hooks", "Hook302", 302}};
  for (const auto& [button, model, id] : kinds) {
    const int price = Item(id).buyCost.front().value;
    // One more than the price, so that exactly 1 is left after a single purchase. A charge on
    // Cancel would break the reading below.
    Profile().SetResData(EmRes::Gold, price + 1);
    Tap(button);
    EXPECT_TRUE(Shows("InUse") && !Shows("Use"));
    TapAll({"Next", "Unlock"});
    EXPECT_THAT(ModelsShown(), ElementsAre(model));
    EXPECT_THAT(Read("Question"),
                StartsWith(fmt::format("是否花费{}金币解锁{}\n", price, Item(id).name)));
    TapAll({"Cancel", "Unlock", "Confirm", "Use"});
    EXPECT_EQ(Read("Wealth/Gold"), "1");
    EXPECT_EQ(Profile().GetUseItemId(Item(id).type), id);
    // Opening the page again must start at the item now in use, without a tap on Next.
    TapAll({"Close", button});
    EXPECT_EQ(Read("Name"), Item(id).name);
    EXPECT_TRUE(Shows("InUse") && !Shows("Unlock"));
    Tap("Close");
    Step();
  }
}

// The button, the question and the shortfall all name the resource of the first cost.
TEST_F(Shop, NamesTheResourceThatAnItemIsPricedIn) {
  const struct {
    const char* button;
    int id;
    const char *currency, *caption;
  } items[] = {{"Roles", 102, "金币", "gold"},   {"Roles", 105, "钻石", "diamonds"},
               {"Weapons", 202, "金币", "gold"}, {"Weapons", 205, "钻石", "diamonds"},
               {"Hooks", 302, "金币", "gold"},   {"Hooks", 305, "钻石", "diamonds"}};
  Profile().SetResData(EmRes::Gold, 0);
  Profile().SetResData(EmRes::Diamond, 0);
  for (const auto& [button, id, currency, caption] : items) {
    const int price = Item(id).buyCost.front().value;
    Tap(button);
    while (Read("Name") != Item(id).name) Tap("Next");
    EXPECT_EQ(Read("Price"),
              fmt::format("{}{}解锁\n<small>Unlock with {}</small>", price, currency, caption));
    Tap("Unlock");
    EXPECT_EQ(Read("Question"),
              fmt::format("是否花费{0}{1}解锁{2}\n<small>Unlock it for {0} {3}?</small>", price,
                          currency, Item(id).name, caption));
    Tap("Confirm");
    EXPECT_EQ(Read("Toast"),
              fmt::format("{}不足\n<small>Not enough {}</small>", currency, caption));
    Tap("Close");
    // A toast left over from this item could be read as the answer for the next one.
    ASSERT_TRUE(WaitUntil([this] { return !Shows("Toast"); }));
  }
}

TEST_F(Shop, SaysWhenTheGoldIsShortAndChangesNothing) {
  Profile().SetResData(EmRes::Gold, 1);
  TapAll({"Roles", "Upgrade", "Confirm"});
  EXPECT_THAT(Read("Toast"), StartsWith("金币不足\n"));
  // Hurry belongs to a running upgrade, so its absence shows that none began.
  EXPECT_FALSE(Shows("Hurry"));
  TapAll({"Next", "Unlock", "Confirm"});
  EXPECT_TRUE(Shows("Unlock") && !Shows("Upgrade"));
  EXPECT_EQ(Gold(), 1);
}

TEST_F(Shop, AnUpgradeCountsDownOnItsOwnPageOrIsCutShortUpToTheLastLevel) {
  Profile().SetResData(EmRes::Gold, 9999);
  Profile().SetResData(EmRes::Diamond, 9999);
  // One minute for the step from level 1 to 2: the countdown starts at 01:00, and the later
  // Wait(60) covers what is left of it.
  Config().UpdateCostConfigMap[1].updateTime = 1;
  TapAll({"Weapons", "Upgrade", "Confirm"});
  EXPECT_EQ(Read("TimeLeft"), "01:00");
  EXPECT_TRUE(WaitUntil([this] { return Read("TimeLeft") == "00:57"; }, 4));
  Tap("Next");
  EXPECT_FALSE(Shows("TimeLeft"));
  Tap("Previous");
  Wait(60);
  EXPECT_EQ(Read("Level"), "Lv.2");

  // Three rounds, from levels 2, 3 and 4, each cut short by a video, lead to level 5, where
  // neither button remains.
  for (int level = 2; level < 5; ++level) {
    TapAll({"Upgrade", "Confirm"});
    WatchVideo("Hurry");
    EXPECT_THAT(Read("Message"), StartsWith("升级加速成功！\n"));
  }
  EXPECT_EQ(Read("Level"), "Lv.5 MAX");
  EXPECT_FALSE(Shows("Upgrade") || Shows("Hurry"));
}

}  // namespace
}  // namespace tarsk
