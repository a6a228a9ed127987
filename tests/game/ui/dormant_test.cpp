/*
 * Tests link tags and a set of widgets that a spare prefab supplies. The LinkTag tests call the
 * parser directly; the others run in a started game, where DormantScreens hangs the prefab under
 * the top bar, finds a widget by its type through The, and drives it by taps, waits and direct
 * calls. Results are read from labels, the profile, the preferences and callbacks.
 */
#include "engine/storage/save_file.h"
#include "game/ui/dormant/link_tag.h"
#include "game/ui/dormant/role_item.h"
#include "game/ui/dormant/ui_text.h"
#include "game/ui/dormant/widgets.h"
#include "game/ui/match/ui_form_in_game.h"
#include "game/ui/shop/shop_parts.h"
#include "screens_fixture.h"

namespace tarsk {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

// A reference of "." means the object itself: Console is its own start button, and Cell its own
// icon and time label. Row, Banner and Kill start inactive, so a test that sees one of the last
// two knows that the feed showed it. The console's order ends in a zero-width space and its sum in
// a part that is no number, and the order has to work all the same.
constexpr const char* kSpareScreens = R"({"layer": "UI", "Rect": {}, "children": [
  {"name": "Terms", "Rect": {"at": [0, 600], "size": [420, 200]},
   "UIText": {"wrap": true, "color": "#00FF00", "raycastTarget": true}},
  {"name": "Consent", "Rect": {},
   "FormPolicy": {"btnClose": "Later", "btnAccept": "Accept", "btnRefuse": "Refuse"},
   "LinearLayout": {}, "children": [
     {"template": "UI/Parts/IconButton.prefab", "name": "Later"},
     {"template": "UI/Parts/IconButton.prefab", "name": "Accept"},
     {"template": "UI/Parts/IconButton.prefab", "name": "Refuse"}]},
  {"name": "Slow", "Rect": {"at": [0, 200], "size": 100}, "GFImage": {"raycastTarget": true},
   "GButton": {}, "GFButtonEvent": {"index": 7}, "ButtonTool": {}},
  {"template": "UI/Parts/IconButton.prefab", "name": "Console", "Rect": {"at": [0, -200]},
   "FormGM": {"startButton": ".", "textOderText": "Order", "paramText": "Sum"}, "children": [
     {"name": "Order", "Text": {"text": "GOLD\u200b"}}, {"name": "Sum", "Text": {"text": "25|x"}}]},
  {"name": "Row", "active": false, "AttrItem": {"txtName": "What", "txtBase": "Now", "txtAdd": "Gain"},
   "children": [{"name": "What", "Text": {}}, {"name": "Now", "Text": {}}, {"name": "Gain", "Text": {}}]},
  {"name": "Feed", "UIFormInGame": {"pauseGame": "Pick", "BroadCastNode": "Banner",
                                    "killListPlaceHolder": "Kills"}, "children": [
     {"name": "Banner", "active": false, "children": [{"name": "killer", "Text": {}}]},
     {"name": "Kills", "children": [{"name": "Kill", "active": false,
                                     "children": [{"name": "PlayerIDText", "Text": {}}]}]}]},
  {"name": "Cell", "Rect": {"at": [0, -400]}, "Image": {}, "Text": {}, "LinearLayout": {},
   "RoleItem": {"btnUse": "Wear", "btnUnLock": "Buy", "btnSelect": "Pick", "imgIcon": ".",
                "txtTime": ".", "unLockGo": "Buy"}, "children": [
     {"template": "UI/Parts/IconButton.prefab", "name": "Wear"},
     {"template": "UI/Parts/IconButton.prefab", "name": "Buy"},
     {"template": "UI/Parts/IconButton.prefab", "name": "Pick"}]}]})";

class DormantScreens : public ScreensFixture {
 protected:
  DormantScreens() : ScreensFixture({.content = {{"Spare.prefab.json", kSpareScreens}}}) {}

  void SetUp() override {
    // The base goes first, because TopBar must exist before the prefab can be hung under it.
    ScreensFixture::SetUp();
    spare = &engine().LoadScene("Spare.prefab");
    spare->SetParent(Service<Scene>().Find("TopBar"), false);
    Step();
  }

  template <class T>
  T& The() {
    // Row is still inactive when its test asks for it, so the lookup has to reach inactive
    // objects. A type that the prefab lacks would be a null dereference here.
    return *spare->GetInChildren<T>();
  }

  Handle<SceneObject> spare;
};

TEST(LinkTag, SplitsIntoItsParts) {
  // The first complete tag wins, and one without a kind is passed over. Two closing "|number"
  // parts are cut from the name or argument: "terms|1|2" gives "terms", and "m|1|2|3" gives "m|1".
  // A "#color|" part counts as a colour after a content; without one, "color|red" is the argument.
  // A "#" with nothing behind it stays in the name.
  const std::pair<const char*, const char*> cases[] = {
      {"a<href=open#terms|1|2&the rules#color|F00|0F0/>b", "href,open,terms,the rules,F00"},
      {"<icon=go/> <gap=no/>", "icon,go,,,"},
      {"<href=m&a#b|3/>", "href,m,,a#b|3,"},
      {"<href=m#color|red/>", "href,m,color|red,,"},
      {"<href=m|1|2|3/>", "href,m|1,,,"},
      {"<< <=x/> <href=m#/>", "href,m#,,,"},
      {"<href=/>", "none"},
      {"<href=m&open", "none"}};
  for (const auto& [text, parts] : cases) {
    const std::optional<LinkTag> t = FindLinkTag(text);
    EXPECT_EQ(
        t ? fmt::format("{},{},{},{},{}", t->kind, t->methodName, t->arg, t->content, t->color)
          : "none",
        parts);
  }
}

TEST(LinkTag, NoTextIsTooLong) {
  std::string text = "<href=m";
  // A million characters of separators and further tag openings: a parser that backtracks or
  // recurses for each of them would hang or run out of stack. Once closed, the whole text is one
  // tag, starting at the first "<".
  for (int i = 0; i < 200'000; ++i) text += "#&<a=";
  EXPECT_FALSE(FindLinkTag(text));
  text += "/>";
  EXPECT_EQ(FindLinkTag(text)->whole.size(), text.size());
}

TEST_F(DormantScreens, ALinkHasABoxOnEachOfItsLinesAndReportsClicks) {
  auto& text = The<UIText>();
  text.SetText(
      "Please read our <href=open#terms&privacy\npolicy#color|FF0000/> "
      "<gap=a&b/><gap=a&c#color|nope/><gap=a/>");
  const auto& links = text.CalculateBoundBoxInfo();
  ASSERT_EQ(links.size(), 4u);
  // The four links take four paths: a valid colour, no colour, which gives blue, an unreadable
  // colour, which falls back to the text's own green, and no content, which still yields one empty
  // box.
  EXPECT_EQ(links[0].color, (Color{1, 0, 0}));
  EXPECT_EQ(links[1].color, (Color{0, 0, 1}));
  EXPECT_EQ(links[2].color, text.color);
  EXPECT_THAT(links[3].boxes, ElementsAre(Box()));
  // The line break in the content splits the first link into two boxes.
  ASSERT_EQ(links[0].boxes.size(), 2u);

  std::vector<std::string> clicks;
  UIText::OnClickAction() = [&](const std::string& link) { clicks.push_back(link); };
  const Camera& camera = *spare->GetInParents<Canvas>()->EventCamera();
  // The first press hits the opening letter, which lies outside the links and must report nothing.
  // The second hits the link's lower line and reports method, argument and content joined by
  // underscores.
  for (const Box box : {text.layout().glyphs.front().ink, links[0].boxes[1]}) {
    Press(camera.WorldToScreenPoint(text.object().TransformPoint(Vec3(box.center(), 0))));
    Release();
  }
  EXPECT_THAT(clicks, ElementsAre("open_terms_privacy\npolicy"));

  // An empty link's box has no size, at the text's pivot.
  text.SetText("<gap=a/>");
  Press(camera.WorldToScreenPoint(text.object().TransformPoint(Vec3(0))));
  Release();
  EXPECT_THAT(clicks, SizeIs(1));
}

TEST_F(DormantScreens, ThePolicyIsAcceptedOnlyByAcceptingAndQuitsOnlyByRefusing) {
  // The rounds share one game, so their order counts: Later comes while no answer is stored, and
  // Refuse comes last, since the quit request is not reset between rounds.
  const auto outcomeOf = [this](const char* button) {
    spare->Find("Consent")->SetActive(true);
    Tap(button);
    return std::pair(Service<Preferences>().GetInt("policy"), Service<Application>().quitRequested);
  };
  EXPECT_EQ(outcomeOf("Later"), std::pair(0, false));
  EXPECT_EQ(outcomeOf("Accept"), std::pair(1, false));
  EXPECT_TRUE(outcomeOf("Refuse").second);
}

TEST_F(DormantScreens, ADebouncedButtonForwardsOneClickInTwoSeconds) {
  std::vector<unsigned> clicks;
  The<GFButtonEvent>().buttonClickAction.Connect(
      *spare, [&](GButton&, unsigned index) { clicks.push_back(index); });
  // The taps fall at about 0, 1.8 and 2.1 seconds. The second is swallowed, and it must not start
  // the two seconds anew, or the third would be swallowed too.
  for (const float pause : {1.8f, 0.3f, 0.0f}) {
    Tap("Slow");
    Wait(pause);
  }
  EXPECT_THAT(clicks, ElementsAre(7, 7));
}

TEST_F(DormantScreens, TheConsoleGrantsGoldWithWhichACellBuysItsItem) {
  const BuyCostConfig& item = *Config().BuyCostConfigMap.Find(204);
  The<RoleItem>().SetData(item);
  EXPECT_FALSE(CanTap("Buy") || Shows("Wear"));
  Tap("Console");
  EXPECT_EQ(Gold(), 10025);
  // The cell gets its item a second time so that it is filled in with the gold now in hand.
  The<RoleItem>().SetData(item);
  Step();
  TapAll({"Buy", "Confirm", "Wear"});
  EXPECT_EQ(Profile().GetUseItemId(item.type), item.id);
  EXPECT_FALSE(Shows("Buy") || Shows("Wear"));
}

TEST_F(DormantScreens, AnAttributeRowShowsWhatTheNextLevelAdds) {
  auto& row = The<AttrItem>();
  row.object().SetActive(true);
  // The gain is the difference of the two numbers, 2 - 1.5, with two decimals; the plus sign comes
  // from the test. Below, a base of -1 reads as question marks and hides the gain.
  row.SetData(EmAttr::HookHurt, 1.5f, 2);
  EXPECT_EQ(Read("What") + Read("Now") + "+" + Read("Gain"), "钩子伤害:1.5+0.50");
  row.SetData(EmAttr::MoveSpeed, -1, 0);
  EXPECT_EQ(Read("What") + Read("Now"), "移动速度:???");
  EXPECT_FALSE(Shows("Gain"));
}

TEST_F(DormantScreens, TheKillFeedKeepsEachKillOnceAndAnnouncesOnlyThePlayers) {
  auto& feed = The<UIFormInGame>();
  const Vec2 byPlayer(FindPlayer()->actorId().id, 3);
  // A pair holds the killer's id and then the victim's. The zero pair is ignored and the repeated
  // one is kept once, which leaves one entry.
  for (const Vec2 kill : {Vec2(0), Vec2(2, 3), Vec2(2, 3)}) feed.UpdateView(kill);
  EXPECT_EQ(feed.killPare.size(), 1u);
  EXPECT_FALSE(Shows("Banner"));
  feed.UpdateView(byPlayer);
  EXPECT_EQ(Read("killer"), Profile().GetRoleName());
  // One call takes the oldest pair, (2, 3), off the list and leaves the player's own kill waiting.
  feed.TryToShowKillInfo();
  EXPECT_THAT(feed.killPare, ElementsAre(byPlayer));
  Wait(2.1f);
  EXPECT_TRUE(Shows("Kill") && !Shows("Banner"));
}

}  // namespace
}  // namespace tarsk
