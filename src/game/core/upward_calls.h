#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "game/world/fwd.h"

// The little that this layer needs of those above it. A behaviour that implements one of these
// announces itself when it is created: `Current<ITipDisplay>() = this`. While there is none, the
// call is left out.
namespace tarsk {

// The toast under the top bar.
class ITipDisplay {
 public:
  virtual void ShowTips(const std::string& text) = 0;

 protected:
  ~ITipDisplay() = default;
};

// Lets the screens' controls be used, once actors have been set up.
class IScreenHub {
 public:
  virtual void registUIListener() = 0;

 protected:
  ~IScreenHub() = default;
};

// The warning that the circle is shrinking.
class ICircleNotice {
 public:
  virtual void ShowCircleNotice() = 0;

 protected:
  ~ICircleNotice() = default;
};

// Whose save file to open.
class IAccount {
 public:
  virtual std::string GetFileName() const = 0;

 protected:
  ~IAccount() = default;
};

// The behaviour on the main camera that follows the player.
class IFollowCamera {
 public:
  virtual float distance() const = 0;

 protected:
  ~IFollowCamera() = default;
};

// Unlike the others, a service: the game adds it as it is built.
class IAnalytics {
 public:
  using Argument = std::variant<int, std::string>;

  virtual void RecordEvent(std::string_view eventName, const std::vector<Argument>& args) = 0;

 protected:
  ~IAnalytics() = default;
};

// The ids of the analytics events.
struct YouMengEvent {
  static constexpr std::string_view eventLogin = "tarsk_Login";
  static constexpr std::string_view eventLogout = "tarsk_Logout";
  static constexpr std::string_view eventTutorial = "tarsk_Tutorial_Step";
  static constexpr std::string_view eventADPlay = "tarsk_AD_Play";
  static constexpr std::string_view eventUnlock = "tarsk_Unlock_Item";
  static constexpr std::string_view eventBattleResult = "tarsk_BattleResult";
};

}  // namespace tarsk
