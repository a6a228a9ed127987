#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/behaviour.h"
#include "game/world/fwd.h"

namespace tarsk {

// The two word lists, one word a line. One that is missing is empty.
struct BadWordsDictionaryConfig : Asset {
  BadWordsDictionaryConfig();

  std::vector<std::string> badWords_c;
  std::vector<std::string> badWords_e;
};

// Masks the words of the Chinese list. Printable ASCII inside or before a word does not hide it,
// and is masked with it.
class BadWordsFilter : public Behaviour {
 public:
  void DeclareFields(Fields& f) override;

  void InitFilter(const std::vector<std::string>& words);
  std::string StringCheckAndReplace(std::string_view targetStr) const;
  // In characters; 0 when no word begins there.
  size_t SensitiveWordsLength(std::u32string_view targetStr, size_t beginIndex) const;

  std::shared_ptr<BadWordsDictionaryConfig> bdwCfg;
  std::vector<std::string> filterList_c;
  std::vector<std::string> filterList_e;

 private:
  struct Node {
    std::map<char32_t, Node> children;
    bool IsEnd = false;
  };

  void OnStart() override;

  Node hashtable_c;
  // Never built: ASCII letters are skipped, so no English word could match.
  Node hashtable_e;
};

}  // namespace tarsk
