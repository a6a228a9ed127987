/*
 * Runs ten names through one filter and compares each result with the expected text.
 */
#include <gtest/gtest.h>

#include "game/ui/name_filter/bad_words_filter.h"

namespace tarsk {
namespace {

TEST(NameFilter, MasksListedWordsWithTheAsciiAroundThem) {
  BadWordsFilter filter;
  filter.InitFilter({"坏蛋", "坏蛋人", "bad", ""});
  // Letters before or inside a match are masked with it, while a space or ~ breaks it. The shorter
  // 坏蛋 wins over 坏蛋人, and the listed "bad" stays as it is.
  const std::pair<const char*, const char*> cases[] = {{"坏蛋", "**"},       {"坏a蛋", "***"},
                                                       {"Hi坏蛋!", "****!"}, {"坏蛋人", "**人"},
                                                       {"坏蛋蛋", "***"},    {"坏 蛋", "坏 蛋"},
                                                       {"坏~蛋", "坏~蛋"},   {"坏坏蛋", "坏**"},
                                                       {"bad", "bad"},       {"", ""}};
  for (const auto& [text, masked] : cases) EXPECT_EQ(filter.StringCheckAndReplace(text), masked);
}

}  // namespace
}  // namespace tarsk
