#pragma once

#include <string_view>

namespace tarsk {

// The names of the events on the bus, with the arguments of those that have any.
struct EmEvent {
  static constexpr std::string_view MODULE_COMPLETE = "MODULE_COMPLETE";
  // [EmRes, int value]
  static constexpr std::string_view RES_CHANGE = "RES_CHANGE";
  static constexpr std::string_view CONFIG_COMPLETE = "CONFIG_COMPLETE";
  // [int item type]
  static constexpr std::string_view ITEMSELECT = "ITEMSELECT";
  // [std::optional<ItemInfo>]
  static constexpr std::string_view ITEMDATACHANGE = "ITEMDATACHANGE";
  // [BuyCostConfig]
  static constexpr std::string_view ITEMCLICK = "ITEMCLICK";
  // [int rank, int state]
  static constexpr std::string_view RANKREWARDCHANGE = "RANKREWARDCHANGE";
  // [std::string]
  static constexpr std::string_view SETNAME = "SETNAME";
  // [UItypeEn, then a float or a GuideType for some views]
  static constexpr std::string_view OPENUIVIWBYENUM = "OPENUIVIWBYENUM";
  // [UItypeEn]
  static constexpr std::string_view CLOSEUIVIWBYENUM = "CLOSEUIVIWBYENUM";
  // [Vec2 of the killer's and the victim's actor ids]
  static constexpr std::string_view UPDATEKILLLISTINGAMEVIEW = "UPDATEKILLLISTINGAMEVIEW";
  // [std::vector<int>]
  static constexpr std::string_view UPDATEKILLNUMBERVIEW = "UPDATEKILLNUMBERVIEW";
  static constexpr std::string_view UPDATERESTNUMBEROFACTOR = "UPDATERESTNUMBEROFACTOR";
  // [int step]
  static constexpr std::string_view LOGIN_STEP = "LOGIN_STEP";
  // [EmLoginType, int result, std::string message]
  static constexpr std::string_view LOGIN_RESULT = "LOGIN_RESULT";
  static constexpr std::string_view PLAYERGUIDEEVENT = "PLAYERGUIDEEVENT";
  static constexpr std::string_view GAME_END = "GAME_END";
  static constexpr std::string_view PRELOADADVERTISEMENT = "PRELOADADVERTISEMENT";
  static constexpr std::string_view PLAYADVERTISEMENT = "PLAYADVERTISEMENT";
  static constexpr std::string_view ADVERTISEMENTPLAYCOMPLETE = "ADVERTISEMENTPLAYCOMPLETE";
  static constexpr std::string_view GETPHONEAUTHORIZE = "GETPHONEAUTHORIZE";
  // [int number of the second now running, from 1]
  static constexpr std::string_view TIMESECONDUPDATE = "TIMESECONDUPDATE";
  static constexpr std::string_view FIRSTINITUATION = "FIRSTINITUATION";
  static constexpr std::string_view WINDOWPOP = "WINDOWPOP";
  // [int 1 when doubled, else 0]
  static constexpr std::string_view GOLDARRIVE = "GOLDARRIVE";
  // [int 1 when doubled, else 0]
  static constexpr std::string_view GOLDFLY = "GOLDFLY";
  static constexpr std::string_view POLYCYLOCALSAVE = "POLYCYLOCALSAVE";
};

}  // namespace tarsk
