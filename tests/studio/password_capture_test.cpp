// The six-key sequence of the password dialog.
#include "studio/model/password_capture.h"

#include <gtest/gtest.h>

#include "common/virtual_keys.h"

namespace {

using ombrix::studio::PasswordCapture;
namespace vk = ombrix::vk;

// Feeds key codes one by one into a capture of six places, then checks the stored codes, the
// masked text and completeness. Unfilled places read X, so K, T, B give KTBXXX, shown as ***XXX.
TEST(PasswordCapture, KeysAreStoredAsTheirCodesAndShownMasked) {
  struct Case {
    std::vector<int> keys;
    const char* sequence;
    const char* shown;
    bool complete;
  };
  const Case cases[] = {
      {{}, "XXXXXX", "XXXXXX", false},
      {{vk::ForChar('k'), vk::ForChar('t'), vk::ForChar('b')}, "KTBXXX", "***XXX", false},
      {{vk::kLeft, vk::kUp, vk::kControl, vk::kMenu, vk::kSpace, vk::kNumpad0 + 1},
       "%&\x11\x12 a", "******", true},
      // Keys without a code and Return are refused; a seventh key is refused.
      {{0, vk::kReturn, 300, vk::ForChar('1'), vk::ForChar('2'), vk::ForChar('3'),
        vk::ForChar('4'), vk::ForChar('5'), vk::ForChar('6'), vk::ForChar('7')},
       "123456", "******", true},
  };
  for (const Case& c : cases) {
    PasswordCapture capture;
    // The result is ignored because a refused key leaves the sequence as it was: 0, Return and 300
    // take no place before 1 to 6.
    for (int key : c.keys) capture.AddKey(key);
    EXPECT_EQ(capture.Sequence(), c.sequence);
    EXPECT_EQ(capture.ShownText(), c.shown);
    EXPECT_EQ(capture.Complete(), c.complete);
  }
  PasswordCapture capture;
  EXPECT_FALSE(capture.AddKey(vk::kReturn));
  // Escape is a valid key of the sequence, unlike Return.
  EXPECT_TRUE(capture.AddKey(vk::kEscape));
  capture.Reset();
  EXPECT_EQ(capture.Count(), 0);
  EXPECT_EQ(capture.Sequence(), "XXXXXX");
}

}  // namespace
