// The window-surface copy: nearest-neighbour scaling, colours widened, bars left alone.
#include "platform/video/scaled_copy.h"

#include <gtest/gtest.h>

#include <vector>

namespace video = ombrix::video;

namespace {

// Checks the copy of a 16-bit frame into a 32-bit window surface held in a plain vector. Each case
// fills the vector with a bar colour, copies a 2 x 2 frame into a destination rectangle and
// compares the whole vector, so a stray write outside the rectangle shows up too. SetFormat must
// run before Copy, since it builds the colour table from the function it is given; this helper
// serves as that function and also makes the expected values.
uint32_t Xrgb(uint8_t r, uint8_t g, uint8_t b) { return 0xFF000000u | (uint32_t{r} << 16) | (uint32_t{g} << 8) | b; }

video::Frame TwoByTwo() {
  video::Frame frame;
  frame.width = 2;
  frame.height = 2;
  // red, green / blue, white
  frame.pixels = {0xF800, 0x07E0, 0x001F, 0xFFFF};
  return frame;
}

TEST(ScaledCopy, ScalesToTheNearestPixelWithFullColoursAndLeavesTheRestAlone) {
  const uint32_t red = Xrgb(255, 0, 0), green = Xrgb(0, 255, 0), blue = Xrgb(0, 0, 255), white = Xrgb(255, 255, 255);
  // Equals none of the four colours, so untouched pixels are recognisable.
  constexpr uint32_t kBar = 0x12345678;
  struct Case {
    const char* name;
    // Right and bottom are exclusive: {1, 0, 3, 2} covers columns 1 and 2.
    video::Rect dest;
    int32_t surfaceWidth, surfaceHeight;
    std::vector<uint32_t> expected;
  } cases[] = {
      {"same size", {0, 0, 2, 2}, 2, 2, {red, green, blue, white}},
      {"doubled", {0, 0, 4, 4}, 4, 4,
       {red, red, green, green, red, red, green, green, blue, blue, white, white, blue, blue, white, white}},
      {"fitted between bars", {1, 0, 3, 2}, 4, 2, {kBar, red, green, kBar, kBar, blue, white, kBar}},
      {"tripled across, once down", {0, 0, 6, 2}, 6, 2,
       {red, red, red, green, green, green, blue, blue, blue, white, white, white}},
  };
  video::ScaledCopy copy;
  copy.SetFormat(1, [](uint8_t r, uint8_t g, uint8_t b) { return Xrgb(r, g, b); });
  for (const Case& c : cases) {
    std::vector<uint32_t> surface(static_cast<std::size_t>(c.surfaceWidth * c.surfaceHeight), kBar);
    // The last argument is the row pitch in bytes, four for each pixel.
    copy.Copy(TwoByTwo(), c.dest, reinterpret_cast<uint8_t*>(surface.data()), c.surfaceWidth * 4);
    EXPECT_EQ(surface, c.expected) << c.name;
  }
}

TEST(ScaledCopy, ANewFormatRebuildsTheColourTable) {
  video::ScaledCopy copy;
  copy.SetFormat(1, [](uint8_t r, uint8_t g, uint8_t b) { return Xrgb(r, g, b); });
  // Another surface format (BGR) replaces the table.
  copy.SetFormat(2, [](uint8_t r, uint8_t g, uint8_t b) { return Xrgb(b, g, r); });
  std::vector<uint32_t> surface(4);
  copy.Copy(TwoByTwo(), {0, 0, 2, 2}, reinterpret_cast<uint8_t*>(surface.data()), 8);
  // Red now sits in the low byte; a table kept from format 1 would still give Xrgb(255, 0, 0).
  EXPECT_EQ(surface[0], Xrgb(0, 0, 255));
  EXPECT_EQ(surface[2], Xrgb(255, 0, 0));
}

}  // namespace
