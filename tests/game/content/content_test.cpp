/*
 * Runs the content audit on the content as it stands, which must give no faults, and then on
 * content with faults planted in it, where each must be reported. The changed texts are handed to
 * the audit in memory, so the files on disk stay as they are. The first test gives the second its
 * meaning, because a planted fault is only told apart where the untouched content has none.
 */
#include <gmock/gmock.h>

#include <map>

#include "content_audit.h"
#include "engine/base/files.h"

namespace tarsk {
namespace {

TEST(Content, EverythingThatIsNamedIsThereAndEverythingThereIsNamed) {
  EXPECT_THAT(ContentAudit().faults, testing::IsEmpty());
}

TEST(Content, TheAuditFindsEachKindOfFault) {
  // The first `from` in the file becomes `to`; with no `from`, that is the whole file.
  const struct {
    // The last field is a part of the expected message, enough to tell which planting it belongs
    // to.
    std::string file, from, to, fault;
  } planted[] = {
      {"Pictures/Spare.svg", "", "", "Spare.svg: nothing uses it"},
      {"Config/Cost/AllBuyCostCfg.asset.json", "Thrown/Hook305.prefab", "Thrown/Hook305.prefap",
       "Hook305.prefap.json: there is no such file"},
      {"Config/Cost/AllBuyCostCfg.asset.json", "Previews/Melee205", "Previews/Melee204",
       "has no Melee204.prefab"},
      {"Config/Cost/AllBuyCostCfg.asset.json", R"("attrArray": 305)", R"("attrArray": 9)",
       "item 305: it lacks attributes"},
      {"Config/ActorConfigs/Player.asset.json", "Fighters/Role105", "Fighters/Role104",
       "Role105.prefab is not preloaded"},
      {"Config/ActorConfigs/Player.asset.json", "Slash65", "Slash64", "Slash65.prefab is not pre"},
      {"UI/Preloads.prefab.json", "Assets/CustomResources/Prefab", "Prefab",
       "Gold.prefab is not preloaded"},
      {"Platform/VideoCard.prefab.json", "{", R"({"AutoRoate": {"speed": 1},)", "unknown field"},
      {"Trees/Parts/Walk.asset.json", "$Goal", "$Gaol", "Walk.asset.json: $.root"},
      {"Match/Graph.asset.json", "end.End", "end.Over", "Over"},
      {"Skills/Melee3.prefab.json", "Strike3", "Strike4", "no state Strike4"},
      {"Fighters/Role104.prefab.json", "Role104.glb", "Hook301.glb", "there is no clip Run"},
      {"Fighters/Minion3.prefab.json", "Minion3.glb", "Hook301.glb", "there is no joint handR"},
      {"Trees/Animate.asset.json", R"("movingStatus",)", R"("moving",)", "no parameter moving"},
      {"Resources/Prefabs/Burst_operator_plus.prefab.json", "+", "🪝", "no font has \"🪝\""},
      {"Shaders/AimArrow.frag", "", "vec4 Shade() { return nothing; }", "AimArrow.frag"},
  };

  // Keyed by file, because several faults go into the same one: emplace leaves a text that is
  // already there, so the edits of AllBuyCostCfg add up.
  std::map<std::string, std::string> changes;
  for (const auto& [file, from, to, fault] : planted) {
    if (!from.empty()) changes.emplace(file, ReadFile(ExecutableFolder() + "/content/" + file));
    std::string& text = changes[file];
    // Stops the test when the content no longer has the text to be replaced; find would give npos
    // and replace would throw. An empty `from` is found at 0, which puts `to` into an empty text.
    ASSERT_THAT(text, testing::HasSubstr(from));
    text.replace(text.find(from), from.size(), to);
  }
  const ContentAudit audit({changes.begin(), changes.end()});
  for (const auto& each : planted) {
    // One planting may cause further faults, so extra ones are allowed.
    EXPECT_THAT(audit.faults, testing::Contains(testing::HasSubstr(each.fault)));
  }
}

}  // namespace
}  // namespace tarsk
