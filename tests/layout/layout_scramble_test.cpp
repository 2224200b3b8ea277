// Line scrambling rules, their constants and the layout writer's output.
#include <gtest/gtest.h>

#include "common/layout_scramble.h"
#include "common/layout_writer.h"
#include "common/text_lines.h"

namespace {

using namespace ombrix;

TEST(LayoutScramble, ConstantsAgreeWithTheMarker) {
  EXPECT_EQ(kLayoutMarkerValue.size(), 10u);
  EXPECT_EQ(kLayoutSyntaxTag.size(), 2u);
  EXPECT_TRUE(IsCurrentSyntaxMarker(kLayoutMarkerValue));
  EXPECT_FALSE(IsCurrentSyntaxMarker("1234567890"));
  EXPECT_FALSE(IsCurrentSyntaxMarker("4"));
  EXPECT_FALSE(IsCurrentSyntaxMarker(""));
  EXPECT_GT(kLayoutScramblePeriod, 0);
}

TEST(LayoutScramble, ShiftsFollowTheRules) {
  // Rule A: (n + K) mod 256, n in one byte; rule B: ((n mod M) + K) mod 256.
  for (uint32_t n = 1; n < 600; ++n) {
    EXPECT_EQ(LayoutShift(LayoutScrambleRule::A, n), uint8_t((n % 256) + kLayoutScrambleBase));
    EXPECT_EQ(LayoutShift(LayoutScrambleRule::B, n),
              uint8_t(n % kLayoutScramblePeriod + kLayoutScrambleBase));
  }
  EXPECT_EQ(LayoutShiftB(1), LayoutShiftB(1 + kLayoutScramblePeriod));
}

TEST(LayoutScramble, UnscrambleUndoesScrambleForEveryByte) {
  // The string includes the zero byte and both line-break bytes, so the round trip must go by
  // length and not stop at a terminator.
  std::string all;
  for (int c = 0; c < 256; ++c) all.push_back(static_cast<char>(c));
  for (uint8_t shift : {uint8_t{0}, uint8_t{1}, uint8_t{200}, uint8_t{255}}) {
    std::string line = all;
    ScrambleLine(line, shift);
    // A shift of 0 leaves the line as it was, so a difference is expected only for the other
    // shifts.
    if (shift != 0) {
      EXPECT_NE(line, all);
    }
    UnscrambleLine(line, shift);
    EXPECT_EQ(line, all);
  }
}

TEST(LayoutScramble, RuleBNeverStoresALineBreakForText) {
  // Every byte from 0x20 up, and the tab, can be stored on any line.
  for (uint32_t n = 1; n <= uint32_t(kLayoutScramblePeriod); ++n) {
    EXPECT_FALSE(IsUnstorableInLineB('\t', n));
    for (int c = 0x20; c < 256; ++c) EXPECT_FALSE(IsUnstorableInLineB(char(c), n)) << c;
  }
}

TEST(LayoutScramble, PictureBytesComeBackByAddingTheConstant) {
  std::string bytes = "\x89PNG\r\n\x1a\n";
  std::string scrambled = bytes;
  // The subtraction wraps in one byte, and adding the same constant wraps it back. The line-break
  // bytes in the sample are treated like the others.
  for (char& c : scrambled) c = char(uint8_t(c) - kPictureScrambleConstant);
  UnscramblePictureBytes(scrambled.data(), scrambled.size());
  EXPECT_EQ(scrambled, bytes);
}

TEST(LayoutWriter, WritesMarkerHeaderAndScrambledLines) {
  LayoutHeader header;
  header.resolutionX = 1024;
  header.transparentColor = 16711935;
  header.controlType = 2;
  LayoutWriter writer(header);
  for (int kind = 0; kind < kLayoutObjectCount; ++kind) {
    for (std::string_view key : kLayoutPropertyKeys) {
      writer.AddProperty(kLayoutObjectNames[kind], key, "\xE9t\xE9 value");
    }
  }
  // Six header lines plus 39 objects with 98 properties each make 6 + 3822 = 3828 lines.
  ASSERT_EQ(writer.Lines().size(), 3828u);
  EXPECT_EQ(writer.Lines()[0], "ZKR=" + std::string(kLayoutMarkerValue));
  EXPECT_EQ(writer.Lines()[1], "RESOLUTIONX=1024");
  // The height and the loop setting were not assigned above, so these two lines show the header's
  // defaults.
  EXPECT_EQ(writer.Lines()[2], "RESOLUTIONY=480");
  EXPECT_EQ(writer.Lines()[3], "LOOPMP3=YES");
  EXPECT_EQ(writer.Lines()[4], "Transparent_color=16711935");
  EXPECT_EQ(writer.Lines()[5], "Control_type=2");
  EXPECT_EQ(writer.Lines()[6], "snap_imagefilename=\xE9t\xE9 value");
  EXPECT_EQ(writer.Lines()[3827], "reflection7_sel_font_size_diff=\xE9t\xE9 value");

  // The file splits back into the same number of lines, line 0 plain, the others shifted.
  std::vector<std::string> lines = SplitTextLines(writer.FileBytes());
  ASSERT_EQ(lines.size(), 3828u);
  EXPECT_EQ(lines[0], writer.Lines()[0]);
  for (std::size_t n = 1; n < lines.size(); ++n) {
    EXPECT_NE(lines[n], writer.Lines()[n]);
    // The shift comes from the position in the file, so one line too many or too few would garble
    // the lines after it.
    UnscrambleLine(lines[n], LayoutShiftB(uint32_t(n)));
    ASSERT_EQ(lines[n], writer.Lines()[n]) << n;
  }
}

TEST(LayoutWriter, ControlBytesThatCannotBeStoredBecomeBlanks) {
  LayoutWriter writer(LayoutHeader{});
  std::string value;
  for (int c = 1; c < 0x20; ++c) value.push_back(char(c));
  writer.AddLine(value);  // line 6
  std::vector<std::string> lines = SplitTextLines(writer.FileBytes());
  // Six header lines and the added one: a stored byte that looked like a line break would have
  // raised this count.
  ASSERT_EQ(lines.size(), 7u);
  UnscrambleLine(lines[6], LayoutShiftB(6));
  ASSERT_EQ(lines[6].size(), value.size());
  for (std::size_t i = 0; i < value.size(); ++i) {
    const char expected = IsUnstorableInLineB(value[i], 6) ? ' ' : value[i];
    EXPECT_EQ(lines[6][i], expected) << i;
  }
  // At least one control byte must really have been replaced, otherwise the loop above would have
  // compared only unchanged bytes.
  EXPECT_NE(lines[6], value);
}

}  // namespace
