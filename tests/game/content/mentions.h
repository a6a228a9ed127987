#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/data_node.h"

namespace tarsk {

// A text that content or code holds, and where.
struct Mention {
  std::string text;
  // In content the member that holds it, or whose list does; in code the function it is passed to.
  std::string key;
  std::string file;
  // The JSON object that has that member; none in code.
  std::optional<engine::DataNode> holder;

  // The text of another member of the holder; empty without one.
  std::string Beside(std::string_view member) const;
  bool IsAddress() const;
};

std::vector<Mention> MentionsInContent(const engine::DataNode& document);
// The string literals of the sources below the folder.
std::vector<Mention> MentionsInCode(const std::string& folder);
// As paths below the folder, sorted.
std::vector<std::string> FilesBelow(const std::string& folder);

}  // namespace tarsk
