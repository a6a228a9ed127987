#pragma once

#include <optional>

#include "game/core/profile/role_info.h"
#include "game/world/config/records.h"
#include "support/game/playtest.h"

namespace tarsk::soak {

// Keeps books of its own: every change of gold and diamonds must follow from a price, a rank's
// reward, or one result that was shown. Raises an Error when one does not.
class Ledger : public Tracked {
 public:
  explicit Ledger(const Playtest& game);

  void Audit();

 private:
  void AuditItems(const RoleInfo::ItemList& before, const RoleInfo::ItemList& now);
  void AuditRankRewards(const RoleInfo& now);
  void AuditResult();
  void Charge(const std::vector<ResItem>& price);
  void OnVideoWatched() { mayDouble_ = true; }

  const Playtest& game_;
  RoleInfo last_;
  OrderedMap<EmRes, int> expected_;
  std::optional<int> unpaidResult_;
  bool mayDouble_ = false;
};

// Raises an Error unless the profile just loaded is the one that was saved, plus the offline
// reward.
void CheckRestoredProfile(RoleInfo saved, int64_t now);

}  // namespace tarsk::soak
