#include "game/ui/shop/shop_parts.h"
#include "screens_fixture.h"

namespace tarsk {
namespace {

using testing::ElementsAre;

class Shop : public ScreensFixture {
 protected:
  static const BuyCostConfig& Item(int id) { return *Config().BuyCostConfigMap.Find(id); }

  static std::vector<std::string> ModelsShown() {
    std::vector<std::string> names;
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
    Profile().SetResData(EmRes::Gold, price + 1);
    Tap(button);
    EXPECT_TRUE(Shows("InUse") && !Shows("Use"));
    TapAll({"Next", "Unlock"});
    EXPECT_THAT(ModelsShown(), ElementsAre(model));
    EXPECT_EQ(Read("Question"), fmt::format("是否花费{}金币解锁{}", price, Item(id).name));
    TapAll({"Cancel", "Unlock", "Confirm", "Use"});
    EXPECT_EQ(Read("Wealth/Gold"), "1");
    EXPECT_EQ(Profile().GetUseItemId(Item(id).type), id);
    TapAll({"Close", button});
    EXPECT_EQ(Read("Name"), Item(id).name);
    EXPECT_TRUE(Shows("InUse") && !Shows("Unlock"));
    Tap("Close");
    Step();
  }
}

TEST_F(Shop, SaysWhenTheGoldIsShortAndChangesNothing) {
  Profile().SetResData(EmRes::Gold, 1);
  TapAll({"Roles", "Upgrade", "Confirm"});
  EXPECT_EQ(Read("Toast"), "金币不足");
  EXPECT_FALSE(Shows("Hurry"));
  TapAll({"Next", "Unlock", "Confirm"});
  EXPECT_TRUE(Shows("Unlock") && !Shows("Upgrade"));
  EXPECT_EQ(Gold(), 1);
}

TEST_F(Shop, AnUpgradeCountsDownOnItsOwnPageOrIsCutShortUpToTheLastLevel) {
  Profile().SetResData(EmRes::Gold, 9999);
  Profile().SetResData(EmRes::Diamond, 9999);
  Config().UpdateCostConfigMap[1].updateTime = 1;
  TapAll({"Weapons", "Upgrade", "Confirm"});
  EXPECT_EQ(Read("TimeLeft"), "01:00");
  EXPECT_TRUE(WaitUntil([this] { return Read("TimeLeft") == "00:57"; }, 4));
  Tap("Next");
  EXPECT_FALSE(Shows("TimeLeft"));
  Tap("Previous");
  Wait(60);
  EXPECT_EQ(Read("Level"), "Lv.2");

  for (int level = 2; level < 5; ++level) {
    TapAll({"Upgrade", "Confirm"});
    WatchVideo("Hurry");
    EXPECT_EQ(Read("Message"), "升级加速成功！");
  }
  EXPECT_EQ(Read("Level"), "Lv.5 MAX");
  EXPECT_FALSE(Shows("Upgrade") || Shows("Hurry"));
}

}  // namespace
}  // namespace tarsk
