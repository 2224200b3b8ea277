// The keys manager's two methods and the key file each writes.
#include "studio/model/keys_manager.h"

#include <gtest/gtest.h>

#include "tests/studio/studio_test_support.h"

namespace {

using namespace ombrix::studio;
using studio_test::ReadBytes;
using studio_test::ScratchFolder;
using studio_test::WriteBytes;

TEST(KeysManager, NewMethodEditsRowsAndKeepsTheOthersAsRead) {
  ScratchFolder studio("keys_new");
  WriteBytes(studio / "Ombrixfe.key", "PLAYER1_BT1=17\r\n// mine\r\nDOWN=40\r\nUP =38\r\nF11=122\r\n");
  KeysManager keys;
  ASSERT_TRUE(keys.Open(studio.Path()));
  ASSERT_EQ(keys.Rows().size(), 5u);
  EXPECT_EQ(keys.Rows()[3].key, "UP ");
  EXPECT_EQ(KeyFunctionText(keys.Rows()[3].key), "Move list selection up");
  EXPECT_EQ(KeyFunctionText("F11"), std::nullopt);
  // 17 is PLAYER1_BT1's already: the warning names it, and the code is still taken.
  EXPECT_EQ(keys.Assign(2, 17), "WARNING:Key already affected to at least one function :\nPLAYER1_BT1");
  EXPECT_EQ(keys.Assign(0, 74), "");
  keys.Clear(4);
  keys.SaveRows();
  // The existing file is replaced under its own name.
  EXPECT_EQ(ReadBytes(studio / "Ombrixfe.key"), "PLAYER1_BT1=74\r\n// mine\r\nDOWN=17\r\nUP =38\r\nF11=0\r\n");
}

TEST(KeysManager, OldMethodWritesTheEighteenKeysInTheFrontEndsOrder) {
  ScratchFolder studio("keys_old");
  KeysManager keys;
  EXPECT_FALSE(keys.Open(studio.Path()));
  EXPECT_TRUE(keys.Rows().empty());
  EXPECT_FALSE(keys.TakeReleasedKey(65));  // not started
  keys.Start();
  EXPECT_FALSE(keys.TakeReleasedKey(0));  // a key without a code
  for (int step = 0; step < 18; ++step) {
    EXPECT_EQ(keys.Step(), static_cast<size_t>(step));
    EXPECT_FALSE(keys.Complete());
    EXPECT_TRUE(keys.TakeReleasedKey(100 + step));
  }
  EXPECT_TRUE(keys.Complete());
  EXPECT_FALSE(keys.Capturing());
  EXPECT_FALSE(keys.TakeReleasedKey(65));
  keys.SaveSequence();
  // Step n (0-based) was code 100 + n: UP is step 7, DOWN step 8, FILTER_KEY step 13,
  // CUSTOM_KEY3 step 16, RANDOMRUN_KEY step 17; no F11.
  EXPECT_EQ(ReadBytes(studio / "OmbrixFe.key"),
            "PLAYER1_BT1=100\r\nPLAYER1_BT2=101\r\nPLAYER1_BT3=102\r\nPLAYER2_BT1=103\r\nPLAYER2_BT2=104\r\n"
            "PLAYER2_BT3=105\r\nESCAPE=106\r\nDOWN=108\r\nUP=107\r\nRIGHT=109\r\nLEFT=110\r\n"
            "PLAYER2_START=112\r\nPLAYER1_START=111\r\nCUSTOM_KEY1=114\r\nCUSTOM_KEY2=115\r\n"
            "CUSTOM_KEY3=116\r\nFILTER_KEY=113\r\nRANDOMRUN_KEY=117\r\n");
  // The new method then edits that file; reopening resets the old method.
  EXPECT_TRUE(keys.Open(studio.Path()));
  EXPECT_EQ(keys.Rows().size(), 18u);
  EXPECT_FALSE(keys.Complete());
}

}  // namespace
