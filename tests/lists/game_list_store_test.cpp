// The growable string array: its operations and its bounds errors.
#include <gtest/gtest.h>

#include "frontend/lists/game_list_store.h"

namespace {

StringArray Make(std::initializer_list<const char*> items) {
  StringArray array;
  for (const char* item : items) array.Add(item);
  return array;
}

TEST(StringArrayTest, OperationsKeepOrder) {
  StringArray array;
  EXPECT_TRUE(array.empty());
  array = Make({"b", "d"});
  EXPECT_FALSE(array.empty());
  array.Insert(0, "a");
  array.Insert(2, "c");
  // Count() is a valid place to insert: index 4 of a four-entry array appends.
  array.Insert(array.Count(), "e");
  EXPECT_EQ(array.Items(), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
  array.Delete(1);
  EXPECT_EQ(array.Items(), (std::vector<std::string>{"a", "c", "d", "e"}));
  array.Set(0, "z");
  EXPECT_EQ(array.Get(0), "z");
  array.Add("c");
  EXPECT_EQ(array.Find("c"), 1);  // the first equal entry
  EXPECT_EQ(array.Find("C"), -1);  // case-sensitive
  array.Clear();
  EXPECT_EQ(array.Count(), 0);
  EXPECT_TRUE(array.empty());
}

TEST(StringArrayTest, IndexErrorsNeitherCrashNorChangeTheArray) {
  StringArray array = Make({"a", "b"});
  // The error count is shared by all arrays and keeps running, so only its growth within this test
  // can be compared.
  const uint32_t before = StringArray::BoundsErrors();
  EXPECT_EQ(array.Get(-1), "");
  EXPECT_EQ(array.Get(2), "");
  EXPECT_EQ(array[5], "");
  // Two entries allow inserting at 0 to 2, so 3 is the first index refused.
  array.Insert(3, "x");
  array.Insert(-1, "x");
  array.Delete(2);
  array.Delete(-1);
  array.Set(2, "x");
  EXPECT_EQ(array.Items(), (std::vector<std::string>{"a", "b"}));
  // Three reads, two inserts, two deletes and one set: each bad index counts once.
  EXPECT_EQ(StringArray::BoundsErrors() - before, 8u);
  // Even index 0 is out of range here; this read comes after the count was compared.
  StringArray empty;
  EXPECT_EQ(empty.Get(0), "");
}

}  // namespace
