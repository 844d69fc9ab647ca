/*
 * Checks that OrderedMap walks its entries in the order their keys first arrived, through
 * overwriting, erasing and adding again. KeysOf turns a walk into a list, so order can be compared
 * apart from values. One map has grid cells for keys, the other strings.
 */
#include "engine/core/OrderedMap.h"

#include "tests/support/Testing.h"

namespace Testing {
namespace {

template <class Key, class Value>
std::vector<Key> KeysOf(const OrderedMap<Key, Value>& map) {
  std::vector<Key> keys;
  for (const auto& [key, value] : map) keys.push_back(key);
  return keys;
}

// Cells of a grid go in out of any order a hash would give, as a board of jigsaw pieces stores them.
TEST(OrderedMap, WalksInTheOrderKeysFirstCameWhateverIsSetOrErased) {
  OrderedMap<Vec2i, std::string> cells;
  const std::vector<Vec2i> order{{2, 1}, {0, 0}, {1, 0}, {0, 1}, {2, 0}, {1, 1}};
  // Set answers true for a new key and false when it only replaces a value, as the second {0, 0}
  // does.
  for (const Vec2i& cell : order) EXPECT_TRUE(cells.Set(cell, fmt::format("{}{}", cell.x, cell.y)));
  EXPECT_EQ(KeysOf(cells), order);

  EXPECT_FALSE(cells.Set({0, 0}, "again"));
  EXPECT_EQ(cells.size(), 6u);
  EXPECT_EQ(KeysOf(cells), order) << "a value set again keeps its place";
  EXPECT_EQ(cells.at({0, 0}), "again");
  EXPECT_EQ(*cells.Find({2, 1}), "21");
  EXPECT_EQ(cells.Find({3, 3}), nullptr);
  EXPECT_THROW((void)cells.at({3, 3}), std::out_of_range);

  EXPECT_TRUE(cells.Erase({1, 0}));
  EXPECT_FALSE(cells.Erase({1, 0}));
  EXPECT_THAT(KeysOf(cells), ElementsAre(Vec2i{2, 1}, Vec2i{0, 0}, Vec2i{0, 1}, Vec2i{2, 0}, Vec2i{1, 1}));
  EXPECT_EQ(cells.at({1, 1}), "11") << "what came after the erased key is still found";
  // The erased key counts as new: it starts from an empty string and joins at the back, not in its
  // old third place.
  cells[{1, 0}] += "back";
  EXPECT_EQ(cells.back(), (std::pair<Vec2i, std::string>{{1, 0}, "back"}));

  OrderedMap<std::string, int> words;
  for (int i = 0; i < 100; ++i) words[std::to_string(99 - i)] = i;
  int expected = 0;
  for (const auto& [word, value] : words) EXPECT_EQ(value, expected++) << word;
  words.clear();
  EXPECT_TRUE(words.empty());
  EXPECT_FALSE(words.Contains("1"));
}

}  // namespace
}  // namespace Testing
