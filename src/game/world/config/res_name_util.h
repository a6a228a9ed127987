#pragma once

#include <string>

#include "game/world/enums.h"

namespace tarsk {

struct ResNameUtil {
  // What the player reads for the number of an EmRes.
  static std::string GetName(int id) {
    switch (const auto type = static_cast<EmRes>(id)) {
      case EmRes::Gold: return "金币";
      case EmRes::Diamond: return "钻石";
      case EmRes::Rank: return "段位";
      case EmRes::Star: return "星数";
      default: return engine::EnumName(type);
    }
  }

  // The same in the English caption, as it reads within a sentence.
  static std::string GetCaption(int id) {
    switch (const auto type = static_cast<EmRes>(id)) {
      case EmRes::Gold: return "gold";
      case EmRes::Diamond: return "diamonds";
      case EmRes::Rank: return "rank";
      case EmRes::Star: return "stars";
      default: return engine::EnumName(type);
    }
  }
};

}  // namespace tarsk
