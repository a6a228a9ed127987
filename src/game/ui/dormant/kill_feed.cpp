/*
 * Shows kills in the match form: a banner for the player's own kills, a list of killer and killed,
 * and rows of kill counts. UpdateView queues pairs in killPare, and TryToShowKillInfo moves them
 * from the front of that queue into inactive rows while there are some. InactiveKillPare frees a
 * row for the next pair.
 */
#include <algorithm>

#include "game/core/lookups.h"
#include "game/core/profile/module_manager.h"
#include "game/ui/match/ui_form_in_game.h"

namespace tarsk {
namespace {

constexpr int kPlayerAlias = 1;
constexpr Vec3 kBannerPunch{1.2f, 1.2f, 1};
constexpr float kBannerSeconds = 2;
constexpr int kBannerVibrato = 2;

int PlayerId() { return FindPlayer() ? FindPlayer()->actorId().id : 0; }

ActorRoundData RecordOf(int actorId) {
  if (!World().game().hasGameRoundRecord()) return {};
  return World().game().gameRoundRecord().gameRoundRecordList.ValueOr(actorId);
}

std::string NameOf(int actorId) {
  return actorId == PlayerId() ? Profile().GetRoleName() : RecordOf(actorId).name;
}

void SetLabel(const SceneObject& parent, std::string_view child, std::string_view text) {
  if (const SceneObject* label = parent.Find(child)) label->Require<Text>().SetText(text);
}

}  // namespace

void UIFormInGame::UpdateView(Vec2 killerAndKilled) {
  if (killerAndKilled == Vec2(0)) return;
  // A pair that still waits in the queue is not added twice. Once it has been moved to a row, the
  // same pair can be queued again.
  if (std::ranges::count(killPare, killerAndKilled) == 0) killPare.push_back(killerAndKilled);
  const glm::ivec2 ids = killerAndKilled;
  if (ids.x != PlayerId()) return;

  SetLabel(*BroadCastNode, "killer", NameOf(ids.x));
  SetLabel(*BroadCastNode, "killed", NameOf(ids.y));
  SetShown(BroadCastNode, true);
  if (killtween) killtween->Kill();
  // A punch cut short may leave the banner at another scale, so the next one starts from 1.
  BroadCastNode->SetLocalScale(Vec3(1));
  killtween =
      &Animate(*this).PunchScale(*BroadCastNode, kBannerPunch, kBannerSeconds, kBannerVibrato, 0);
  killtween->OnComplete([this] { SetShown(BroadCastNode, false); });
}

void UIFormInGame::ShowKillNumber(const std::vector<int>& actorIds) {
  killNumberList = actorIds;
  for (int i = 0; i < std::ssize(actorIds); ++i) {
    // With actorIds {1, 7}, the first row shows the player's own record and the second that of
    // actor 7.
    const int id = actorIds[i] == kPlayerAlias ? PlayerId() : actorIds[i];
    SceneObject* row = killNumberListPlaceHolder->child(i);
    // Ends the whole list, not just this row: ids after the first one without kills are not shown,
    // and their rows stay as they were.
    if (!row || RecordOf(id).actorKill == 0) return;
    row->SetActive(true);
    SetLabel(*row, "PlayerIDText", NameOf(id));
    SetLabel(*row, "PlayerIDText1", std::to_string(RecordOf(id).actorKill));
  }
}

void UIFormInGame::TryToShowKillInfo() {
  for (int i = 0; i < killListPlaceHolder->childCount() && !killPare.empty(); ++i) {
    SceneObject& row = *killListPlaceHolder->child(i);
    if (row.activeSelf()) continue;
    InitKillPare(row, killPare.front());
    killPare.erase(killPare.begin());
  }
}

void UIFormInGame::InitKillPare(SceneObject& row, Vec2 killerAndKilled) {
  const glm::ivec2 ids = killerAndKilled;
  SetLabel(row, "PlayerIDText", NameOf(ids.x));
  SetLabel(row, "numberPlayerIDText1", NameOf(ids.y));
  row.SetActive(true);
}

void UIFormInGame::InactiveKillPare(SceneObject& row) { row.SetActive(false); }

void UIFormInGame::UpdateActorNumber(int alive) { restAliveActor->SetText(std::to_string(alive)); }

}  // namespace tarsk
