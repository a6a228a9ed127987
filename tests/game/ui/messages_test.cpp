/*
 * Leads one game through the messages it shows and checks that each has a Chinese line and an
 * English caption. The table is a single chain: a row's steps start on the screen where the
 * previous row stopped, so rows cannot be moved or dropped on their own. ExpectCaptioned checks
 * first the raw text with its tags and then the glyphs laid out from it.
 */
#include <fmt/core.h>

#include <algorithm>

#include "screens_fixture.h"

namespace tarsk {
namespace {

using Messages = ScreensFixture;

// A player reads the Chinese at the label's full size and, on a line of its own under it, a
// smaller English caption; no tag is drawn as text.
void ExpectCaptioned(Text& label, const std::string& message) {
  const std::string& text = label.text();
  const std::string head = message + "\n<small>";
  constexpr std::string_view kTail = "</small>";
  // Returns early from this helper, because the subtraction below relies on head and tail both
  // being there. The caller still goes on to its next row.
  ASSERT_TRUE(text.starts_with(head) && text.ends_with(kTail)) << text;
  const std::string caption = text.substr(head.size(), text.size() - head.size() - kTail.size());
  // The caption must be printable ASCII without "<", so Chinese text or a nested tag fails. The
  // check for empty is needed since all_of accepts an empty range.
  EXPECT_TRUE(!caption.empty() && std::ranges::all_of(caption, [](char c) {
    return c >= ' ' && c <= '~' && c != '<';
  })) << text;

  const std::vector<PlacedGlyph>& glyphs = label.layout().glyphs;
  ASSERT_FALSE(glyphs.empty()) << text;
  EXPECT_FALSE(std::ranges::any_of(glyphs, [](const PlacedGlyph& g) { return g.character == '<'; }))
      << text;
  EXPECT_EQ(glyphs.front().size, label.style.size) << text;
  EXPECT_LT(glyphs.back().size, glyphs.front().size) << text;
  // The pen's y grows upwards, so a smaller value means a lower line.
  EXPECT_LT(glyphs.back().pen.y, glyphs.front().pen.y) << text;
}

// The unlock button's price counts as one. Each row brings its message up from where the one
// before left the game; a row without steps reads what the one before brought up.
TEST_F(Messages, EveryOneShownHasItsEnglishCaption) {
  // Price and name come from the config, so the expected texts follow it when it changes.
  const BuyCostConfig& robot = *Config().BuyCostConfigMap.Find(105);
  const struct {
    const char* label;
    std::string message;
    std::function<void()> steps;
  } messages[] = {
      {"Toast", "请输入名字",
       [this] {
         // The field is tapped but nothing is typed, so an empty name is confirmed.
         TapAll({"ChangeName", "NameField", "Confirm"});
       }},
      {"Notice", "名字不能为空", nullptr},
      {"Notice", "该名称已被占用",
       [this] {
         // A refused name leaves the form open, which is why this row does not open it again.
         Tap("NameField");
         Type("Admin");
         Tap("Confirm");
       }},
      {"Toast", "该名称已被占用", nullptr},
      {"Toast", "设置成功",
       [this] {
         Tap("NameField");
         Type("小钩");
         Tap("Confirm");
       }},
      {"Toast", "领取成功",
       [this] {
         // One finished match then reaches a reward that can be claimed.
         Config().RankRewardCfgMap[1].Star = 3;
         Profile().AddGameEndReward(0, false);
         TapAll({"OpenRanks", "Claim"});
       }},
      {"Question", "是否升级？",
       [this] {
         Tap("Close");
         // An empty purse makes the upgrade in the next row fail, once its question is confirmed.
         Profile().SetResData(EmRes::Gold, 0);
         TapAll({"Weapons", "Upgrade"});
       }},
      {"Toast", "金币不足", [this] { Tap("Confirm"); }},
      {"Price", fmt::format("{}钻石解锁", robot.buyCost.front().value),
       [this, &robot] {
         // No diamonds, so that the unlocking two rows further on is refused.
         Profile().SetResData(EmRes::Diamond, 0);
         TapAll({"Close", "Roles"});
         while (Read("Name") != robot.name) Tap("Next");
       }},
      {"Question", fmt::format("是否花费{}钻石解锁{}", robot.buyCost.front().value, robot.name),
       [this] { Tap("Unlock"); }},
      {"Toast", "钻石不足", [this] { Tap("Confirm"); }},
      {"Message", "升级加速成功！",
       [this] {
         // Enough gold for the upgrade to start, as its video can then hurry it.
         Profile().SetResData(EmRes::Gold, 9999);
         TapAll({"Close", "Weapons", "Upgrade", "Confirm"});
         WatchVideo("Hurry");
       }},
      {"Question", "是否放弃本局游戏？",
       [this] {
         TapAll({"Close", "Play"});
         Step(5);
         TapAll({"PauseButton", "GiveUp"});
       }},
      {"Message", "您已双倍领取金币！",
       [this] {
         TapAll({"Cancel", "Resume"});
         Open(UItypeEn::ResultView, 4.0f);
         WatchVideo("Double");
       }},
      {"Message", "请先同意隐私协议！",
       [this] {
         // Leaves the running game for a new start screen, so this row has to be the last. Agree
         // starts ticked there, and the tap clears it.
         Quit();
         Reboot();
         Step();
         TapAll({"Agree", "Start"});
       }},
  };
  for (const auto& [label, message, steps] : messages) {
    if (steps) {
      // A toast from an earlier row could otherwise be read as the new one. Rows without steps
      // skip the wait, as they need what is still showing. A failure ends the test, since later
      // rows build on this one.
      ASSERT_TRUE(WaitUntil([this] { return !Shows("Toast"); }));
      steps();
    }
    ExpectCaptioned(LabelOf(label), message);
  }
}

}  // namespace
}  // namespace tarsk
