/*
 * Sends game events to the analytics service as named text attributes. RecordEvent starts from the
 * player's id, the time and the player's wealth, then pairs the caller's arguments by position
 * with the keys that KeysOf lists for that event. The quit handler uses the same path for the
 * logout event before it tells the anti-addiction service that the player has left.
 */
#include "game/platform/analytics.h"

#include <ctime>

#include "engine/base/log.h"
#include "engine/base/services.h"
#include "game/core/profile/module_manager.h"
#include "game/platform/login_platforms.h"
#include "game/platform/outside_services.h"

namespace tarsk {
namespace {

// The attribute that each of the event's arguments is sent as.
std::vector<std::string> KeysOf(std::string_view event) {
  if (event == YouMengEvent::eventLogin || event == YouMengEvent::eventLogout) return {"Level"};
  if (event == YouMengEvent::eventTutorial) return {"TutorialStep", "TutorialStatus"};
  if (event == YouMengEvent::eventUnlock) return {"ItemId", "TargetLevel"};
  if (event == YouMengEvent::eventBattleResult) return {"Rank", "KillNumber", "Reward", "Title"};
  if (event == YouMengEvent::eventADPlay) return {"AdType", "Status"};
  // An event without keys of its own still goes out with the common attributes.
  return {};
}

// An argument that is not an int must be a string; std::get throws for anything else.
std::string TextOf(const IAnalytics::Argument& argument) {
  const int* number = std::get_if<int>(&argument);
  return number ? std::to_string(*number) : std::get<std::string>(argument);
}

std::string LocalTimeNow() {
  const std::time_t now = RoleModule::GetNowTimeSceond();
  std::tm local{};
  localtime_r(&now, &local);
  char text[128];
  // strftime returns the number of characters written, which sets the string's length; the format
  // follows the current C locale.
  return std::string(text, std::strftime(text, sizeof(text), "%x %X", &local));
}

}  // namespace

YouMengDispatchUtil& YouMengDispatchUtil::GetInstance() {
  return LazyService<YouMengDispatchUtil>();
}

void YouMengDispatchUtil::RecordEvent(std::string_view eventName,
                                      const std::vector<Argument>& args) {
  const RoleModule* profile = FindProfile();
  if (!profile) return;

  const std::string player = TaptapLogin::playerOpid();
  IAnalyticsService::Attributes attributes{
      {"User_ID", player.empty() ? "defaultPlayer" : player},
      {"Time", LocalTimeNow()},
      {"Coin", std::to_string(profile->GetResData(EmRes::Gold))},
      {"Diamond", std::to_string(profile->GetResData(EmRes::Diamond))},
  };
  const std::vector<std::string> keys = KeysOf(eventName);
  // With fewer arguments than keys, none of them is sent, but the event still goes out. Surplus
  // arguments are ignored. For eventADPlay, {3, 2} becomes AdType "3" and Status "2".
  if (args.size() >= keys.size()) {
    for (size_t i = 0; i < keys.size(); ++i) attributes[keys[i]] = TextOf(args[i]);
  }

  LogError("event dispatch{}", eventName);
  Service<OutsideServices>().analytics->Send(std::string(eventName), attributes);
}

void ApplicationNode::OnApplicationQuit() {
  const RoleModule* profile = FindProfile();
  // Without a profile both the logout event and LeaveGame are left out.
  if (!profile) return;
  YouMengDispatchUtil::GetInstance().RecordEvent(
      YouMengEvent::eventLogout, {static_cast<int>(profile->GetResData(EmRes::Rank))});
  Service<OutsideServices>().antiAddiction->LeaveGame();
}

}  // namespace tarsk
