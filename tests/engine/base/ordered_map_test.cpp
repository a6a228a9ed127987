#include "engine/base/ordered_map.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

// Across the size at which the map starts to keep an index, every key is found where it is, in
// the order of first addition, after additions, repeated keys and erasures alike.
TEST(OrderedMap, FindsEveryKeyInOrderAsItGrowsAndShrinks) {
  constexpr int kKeys = 3 * OrderedMap<std::string, int>::kIndexedFrom;
  OrderedMap<std::string, int> map;
  for (int i = 0; i < kKeys; ++i) {
    map[std::to_string(i)] = i;
    EXPECT_FALSE(map.TryAdd(std::to_string(i / 2), -1));
  }
  for (int i = 0; i < kKeys; i += 3) EXPECT_TRUE(map.erase(std::to_string(i)));
  EXPECT_FALSE(map.erase("0"));
  map["0"] = 100;

  int position = 0;
  for (const auto& [key, value] : map) {
    ASSERT_EQ(map.Find(key), &map.begin()[position++].second) << key;
    EXPECT_EQ(value, key == "0" ? 100 : std::stoi(key));
  }
  EXPECT_EQ(map.begin()->first, "1");
  EXPECT_EQ((map.end() - 1)->first, "0");
  EXPECT_EQ(map.size(), kKeys - kKeys / 3 + 1);
  for (int i = 3; i < kKeys; i += 3) EXPECT_EQ(map.Find(std::to_string(i)), nullptr);
  EXPECT_EQ(*map.Find(std::string_view("31")), 31);

  const OrderedMap<std::string, int> copy = map;
  EXPECT_EQ(*copy.Find("52"), 52);
  map.clear();
  EXPECT_EQ(map.Find("52"), nullptr);
  map["52"] = 1;
  EXPECT_EQ(*map.Find("52"), 1);
}

}  // namespace
}  // namespace engine
