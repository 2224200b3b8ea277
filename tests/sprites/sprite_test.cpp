// Sprite: loading, placeholder, colour keys, mirror, mask, alpha, rotation, scroll, collisions.
#include "frontend/display/sprite.h"

#include "platform/video/direct_draw.h"
#include "platform/video/display.h"
#include "tests/sprites/sprite_test_support.h"

namespace {

using namespace sprite_test;
namespace video = ombrix::video;

// 4 x 3 picture: pixel (x, y) = 0x0100 * (y + 1) + x + 1.
uint16_t Pixel43(int x, int y) { return static_cast<uint16_t>(0x0100 * (y + 1) + x + 1); }

// Checks Sprite by writing small PNG pictures, loading them, drawing onto an in-memory surface and
// comparing single 16-bit pixels. A test calls Init with the path and usually a back surface, sets
// colour key, position, angle or mask, then calls Draw or DrawAlpha and reads the target. The
// sprite gets the back surface as a raw pointer, so that surface must be alive at every draw. The
// debug log is one per process, so tests search it for their own text instead of comparing it
// whole.
class SpriteLoad : public SpriteTest {};

TEST_F(SpriteLoad, PictureFilePartsFixedSizeAndBorder) {
  const std::string path = WritePicture("pic.png", 4, 3, Pixel43);
  {
    Sprite s;
    s.Init(nullptr, path, nullptr, false, true);
    ASSERT_TRUE(s.Surface);
    EXPECT_FALSE(s.IsLoadFailed());
    EXPECT_EQ(s.ImageRect.width, 4);
    EXPECT_EQ(s.ShownHeight, 3);
    EXPECT_EQ(s.SourceRect, (DDRect{0, 0, 4, 3}));
    EXPECT_EQ(s.Surface->PixelAt(3, 2), Pixel43(3, 2));
  }
  {
    // A preset ImageRect (a frame of a strip) loads that part.
    Sprite s;
    // ImageRect holds x, y, width and height and must be set before Create, which then cuts from
    // (1, 1): surface pixel (0, 0) is 0x0202.
    s.ImageRect = {1, 1, 2, 2};
    EXPECT_TRUE(s.Create(path));
    ASSERT_TRUE(s.Surface);
    EXPECT_EQ(s.Surface->Width(), 2);
    EXPECT_EQ(s.Surface->PixelAt(0, 0), Pixel43(1, 1));
    EXPECT_EQ(s.Surface->PixelAt(1, 1), Pixel43(2, 2));
  }
  {
    // FixedSize crops or pads without scaling.
    Sprite s;
    s.FixedSize = true;
    s.FixedWidth = 6;
    s.FixedHeight = 2;
    s.Init(nullptr, path, nullptr, false, true);
    ASSERT_TRUE(s.Surface);
    EXPECT_EQ(s.Surface->Width(), 6);
    EXPECT_EQ(s.Surface->Height(), 2);
    // Four columns become six and three rows two: row 2 is dropped, columns 4 and 5 are filled
    // with 0, and (3, 1) keeps its place. Scaling to six columns would have moved it.
    EXPECT_EQ(s.Surface->PixelAt(3, 1), Pixel43(3, 1));
    EXPECT_EQ(s.Surface->PixelAt(5, 0), 0);
  }
  {
    const std::string big = WritePicture("big.png", 20, 16, [](int x, int y) { return Rgb(x, y, 1); });
    Sprite s;
    s.FrameBorder = true;
    s.FrameColor = 0x00FF00;  // green
    s.Init(nullptr, big, nullptr, false, true);
    ASSERT_TRUE(s.Surface);
    // The border is five pixels thick: columns 0 to 4 and 15 to 19 of 20, and rows 11 to 15 of 16.
    // Full 24-bit green is 0x07E0 in 5-6-5.
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(s.Surface->PixelAt(i, 8), 0x07E0) << i;
      EXPECT_EQ(s.Surface->PixelAt(19 - i, 8), 0x07E0) << i;
      EXPECT_EQ(s.Surface->PixelAt(8, 15 - i), 0x07E0) << i;
    }
    // The picture is cut, not scaled: its top-left pixel is at (5, 5).
    EXPECT_EQ(s.Surface->PixelAt(5, 5), Rgb(0, 0, 1));
    EXPECT_EQ(s.Surface->PixelAt(14, 10), Rgb(9, 5, 1));
  }
}

TEST_F(SpriteLoad, MissingPictureIsThePlaceholderInACapturedFrame) {
  Sprite s;
  const std::string missing = (dir_ / "nothere.png").string();
  s.Init(nullptr, missing, nullptr, false, true);
  EXPECT_TRUE(s.IsLoadFailed());
  ASSERT_TRUE(s.Surface);
  EXPECT_EQ(s.Surface->Width(), 320);
  EXPECT_EQ(s.Surface->Height(), 50);

  // Draw it onto a back surface and put that on the screen.
  video::Display& display = video::GetDisplay();
  display.CreateMainWindow({});
  video::DirectDraw dd(display);
  ASSERT_EQ(dd.SetCooperativeLevel(video::DDSCL_NORMAL), video::DD_OK);
  ASSERT_EQ(dd.SetDisplayMode(640, 480, 16, 0, 0), video::DD_OK);
  std::unique_ptr<DDSurface> primary;
  video::SurfaceDesc desc;
  desc.caps = video::DDSCAPS_PRIMARYSURFACE;
  ASSERT_EQ(dd.CreateSurface(desc, primary), video::DD_OK);
  auto back = MakeBack(640, 480, 0);
  s.BackTarget = back.get();
  s.SetColorKey(0x1234, 0, false);
  s.SetPosition(100, 200);
  s.Draw();
  ASSERT_EQ(primary->BltFast(0, 0, back.get(), nullptr, video::DDBLTFAST_WAIT), video::DD_OK);
  const video::Frame& frame = display.LastPresentedFrame();
  ASSERT_EQ(frame.width, 640);
  // Black frame, white inside, red name in the middle, nothing outside the 320 x 50.
  EXPECT_EQ(frame.At(100, 200), 0x0000);
  EXPECT_EQ(frame.At(419, 249), 0x0000);
  EXPECT_EQ(frame.At(101, 201), 0xFFFF);
  EXPECT_EQ(frame.At(418, 248), 0xFFFF);
  EXPECT_EQ(frame.At(99, 200), 0x0000);
  EXPECT_EQ(frame.At(420, 220), 0x0000);
  int red = 0, redLeft = 640, redRight = 0, redTop = 480, redBottom = 0;
  for (int y = 200; y < 250; ++y)
    for (int x = 100; x < 420; ++x) {
      const uint16_t p = frame.At(x, y);
      // Splits the 5-6-5 value and accepts strong red with little green and blue. White 0xFFFF
      // fails on green (63) and black on red (0), so the frame and the ground do not count.
      if ((p >> 11) >= 24 && ((p >> 5) & 63) < 16 && (p & 31) < 8) {
        ++red;
        redLeft = std::min(redLeft, x), redRight = std::max(redRight, x);
        redTop = std::min(redTop, y), redBottom = std::max(redBottom, y);
      }
    }
  ASSERT_GT(red, 20);
  // Centred both ways (within a few pixels).
  EXPECT_NEAR((redLeft + redRight) / 2.0, 259.5, 4);
  EXPECT_NEAR((redTop + redBottom) / 2.0, 224.5, 4);
  EXPECT_TRUE(display.SaveLastPresentedFrame((dir_ / "placeholder.png").string()));
}

class SpriteDraw : public SpriteTest {};

TEST_F(SpriteDraw, ColourKeyRangeAndOffScreen) {
  const uint16_t k1 = Rgb(31, 0, 31), k2 = Rgb(31, 1, 31), other = Rgb(1, 2, 3);
  const uint16_t row[4] = {k1, other, k2, Rgb(31, 2, 31)};
  const std::string path = WritePicture("k.png", 4, 1, [&](int x, int) { return row[x]; });
  auto back = MakeBack(8, 4, 0x5555);
  // A high of 0 makes k1 alone transparent, not a range ending at 0. With k2 = 0xF83F as high both
  // ends count, while the fourth pixel, 0xF85F, lies just above. With use = false even k1 is
  // copied.
  struct Case {
    int32_t key, high;
    bool use;
    uint16_t want[4];
  } cases[] = {
      {k1, 0, true, {0x5555, other, k2, row[3]}},
      {k1, k2, true, {0x5555, other, 0x5555, row[3]}},
      {k1, k2, false, {k1, other, k2, row[3]}},
  };
  for (const Case& c : cases) {
    back->Fill(0x5555);
    Sprite s;
    s.Init(nullptr, path, back.get(), false, true);
    s.SetColorKey(c.key, c.high, c.use);
    s.SetPosition(2, 1);
    s.Draw();
    for (int x = 0; x < 4; ++x) EXPECT_EQ(back->PixelAt(2 + x, 1), c.want[x]) << x;
  }
  // Hanging off every side: clipped by the back surface's clipper.
  Sprite s;
  s.Init(nullptr, path, back.get(), false, true);
  s.SetColorKey(k1, 0, true);
  // (-3, 0) leaves only the fourth pixel, at x = 0; (6, 0) leaves the first two, the first of them
  // keyed out. The other positions lie wholly outside. The target is not refilled between draws,
  // so both visible results can be checked after the loop.
  for (auto [x, y] : {std::pair{-3, 0}, {6, 0}, {0, -1}, {0, 4}, {-100, -100}}) {
    s.SetPosition(x, y);
    s.Draw();
  }
  EXPECT_EQ(back->PixelAt(0, 0), row[3]);
  EXPECT_EQ(back->PixelAt(7, 0), other);
}

TEST_F(SpriteDraw, MirrorAndFlipAreAppliedOnce) {
  const std::string path = WritePicture("m.png", 4, 3, Pixel43);
  auto back = MakeBack(4, 3);
  Sprite s;
  s.Init(nullptr, path, back.get(), false, true);
  s.UseColorKey = false;
  s.MirrorLeftRight = true;
  s.FlipUpDown = true;
  // Both together are a half turn: (0, 0) shows source (3, 2), 0x0304, and (3, 2) shows 0x0101.
  // Draw changes the sprite's own surface and records it in MirroredLeftRight and FlippedUpDown;
  // without that record a second Draw would turn it back.
  s.Draw();
  EXPECT_EQ(back->PixelAt(0, 0), Pixel43(3, 2));
  EXPECT_EQ(back->PixelAt(3, 2), Pixel43(0, 0));
  s.Draw();  // not mirrored again
  EXPECT_EQ(back->PixelAt(0, 0), Pixel43(3, 2));
  s.MirrorLeftRight = false;  // clearing the flag does not undo it
  s.Draw();
  EXPECT_EQ(back->PixelAt(0, 0), Pixel43(3, 2));
  EXPECT_TRUE(s.MirroredLeftRight && s.FlippedUpDown);
  s.Init(nullptr, path, back.get(), false, true);  // a reload clears the done flags
  EXPECT_FALSE(s.MirroredLeftRight || s.FlippedUpDown);
}

TEST_F(SpriteDraw, MaskStampsItsNonWhitePixels) {
  const std::string pic = WritePicture("p.png", 3, 1, [](int, int) { return Rgb(5, 5, 5); });
  const std::string mask = WritePicture("mask.png", 3, 1, [](int x, int) { return x == 1 ? Rgb(0, 0, 0) : 0xFFFF; });
  auto back = MakeBack(3, 1, 0x7777);
  Sprite s;
  s.Init(nullptr, pic, back.get(), false, true);
  // The key has to equal the mask's black, because that value is copied into the picture at x = 1.
  // The mask's white pixels leave the picture alone.
  s.SetColorKey(0, 0, true);  // black: the stamped pixel becomes transparent
  ASSERT_TRUE(s.LoadMask(mask));
  EXPECT_TRUE(s.HasMask);
  s.Draw();
  EXPECT_EQ(back->PixelAt(0, 0), Rgb(5, 5, 5));
  EXPECT_EQ(back->PixelAt(1, 0), 0x7777);
  EXPECT_EQ(back->PixelAt(2, 0), Rgb(5, 5, 5));
  EXPECT_NE(ReadDebugLog().find("\nLOAD MASK:" + mask), std::string::npos);
  EXPECT_FALSE(s.LoadMask((dir_ / "none.png").string()));
  EXPECT_TRUE(s.IsLoadFailed());
}

TEST_F(SpriteDraw, AlphaNeedsTheResizeSurfaceAndFollowsGrowth) {
  const std::string path = WritePicture("a.png", 4, 2, [](int, int) { return 0xFFFF; });
  auto back = MakeBack(16, 8, 0);
  Sprite s;
  s.Init(nullptr, path, back.get(), false, true);
  s.SetColorKey(1, 0, true);
  s.DrawAlpha(back.get(), 256);  // without CreateResizedSurface: nothing
  EXPECT_EQ(back->PixelAt(0, 0), 0);
  s.CreateResizedSurface(4, 2);
  s.DrawAlpha(back.get(), 256);  // alpha's low 8 bits: 0, leaves the target
  EXPECT_EQ(back->PixelAt(0, 0), 0);
  s.DrawAlpha(back.get(), 255);
  EXPECT_EQ(back->PixelAt(0, 0), Rgb(31, 63, 31));  // pair formula
  // A trajectory grows the sprite past its resize surface: the surface is made again.
  back->Fill(0);
  // 40 x 20 at (-2, -1) covers the whole 16 x 8 target, while the resize surface is still 4 x 2.
  // Both opposite corners must be lit.
  s.SetRect(-2, -1, 40, 20);
  s.DrawAlpha(back.get(), 255);
  EXPECT_GE(s.ResizeSurface->Width(), 40);
  EXPECT_EQ(back->PixelAt(15, 7), Rgb(31, 63, 31));
  EXPECT_EQ(back->PixelAt(0, 0), Rgb(31, 63, 31));
  // A reload drops the resize surface while Resized stays set.
  s.Init(nullptr, path, back.get(), false, true);
  // Columns 10 to 17 and rows 5 to 8 are asked for, but the target ends at (15, 7). DrawAlpha has
  // to remake the dropped surface by itself, as CreateResizedSurface is not called again.
  s.SetRect(10, 5, 8, 4);
  back->Fill(0);
  s.DrawAlpha(back.get(), 255);
  EXPECT_EQ(back->PixelAt(15, 7), Rgb(31, 63, 31));
  EXPECT_EQ(back->PixelAt(9, 5), 0);
}

TEST_F(SpriteDraw, GradualMaskBlendThroughTheMaskTable) {
  const std::string pic = WritePicture("g.png", 3, 1, [](int, int) { return 0xFFFF; });
  // Mask blue 0, 16 and 31: alpha 0, 131, 255.
  const std::string mask = WritePicture("gm.png", 3, 1, [](int x, int) { return Rgb(0, 0, x == 0 ? 0 : x == 1 ? 16 : 31); });
  auto back = MakeBack(6, 3, 0);
  Sprite s;
  s.Init(nullptr, pic, back.get(), false, true);
  // Set before LoadMask: the mask then becomes one alpha per pixel in MaskAlpha instead of being
  // stamped. For blue 16, 16 * 255 / 31 = 131.6 is cut to 131.
  s.GradualMask = true;
  ASSERT_TRUE(s.LoadMask(mask));
  EXPECT_EQ(s.MaskAlpha, (std::vector<uint8_t>{0, 131, 255}));
  s.CreateResizedSurface(3, 1);
  s.ClipWidth = 6;
  s.ClipHeight = 3;
  s.SetPosition(1, 1);
  // The argument 10 plays no part once MaskAlpha is used, else the third pixel could not come out
  // full white.
  s.DrawAlpha(back.get(), 10);
  EXPECT_EQ(back->PixelAt(1, 1), 0);
  // 31 * 131 / 256 = 15.9 and 63 * 131 / 256 = 32.2, both cut.
  EXPECT_EQ(back->PixelAt(2, 1), Rgb(15, 32, 15));  // 131/256 of white, floored
  // Alpha 255 copies in full; 31 * 255 / 256 cut down would give 30, not 31.
  EXPECT_EQ(back->PixelAt(3, 1), 0xFFFF);
}

TEST_F(SpriteDraw, RotationThroughDrawAndItsClip) {
  // 3 x 3, only (0, 0) opaque (key 0).
  const std::string path = WritePicture("r.png", 3, 3, [](int x, int y) { return (x == 0 && y == 0) ? 0x1111 : 0; });
  auto back = MakeBack(20, 20, 0);
  Sprite s;
  s.Init(nullptr, path, back.get(), false, true);
  s.SetColorKey(0, 0, true);
  s.ClipWidth = s.ClipHeight = 20;
  s.SetPosition(10, 10);
  // A quarter turn clockwise takes the corner (0, 0) to (2, 0), on the target at 10 + 2 = 12. The
  // other eight pixels hold the key and stay out.
  s.Angle = 90;
  s.Draw();
  EXPECT_EQ(back->PixelAt(12, 10), 0x1111);
  EXPECT_EQ(back->PixelAt(10, 10), 0);
  EXPECT_FALSE(s.RotationSurface);
  // Angle 360 goes through the rotation path at 0 once: the last row and column are not drawn.
  const std::string full = WritePicture("f.png", 3, 3, [](int, int) { return 0x2222; });
  Sprite t;
  t.Init(nullptr, full, back.get(), false, true);
  t.SetColorKey(0, 0, true);
  t.ClipWidth = t.ClipHeight = 20;
  t.SetPosition(4, 4);
  t.Angle = 360;
  back->Fill(0);
  t.Draw();
  EXPECT_EQ(t.Angle, 0);
  EXPECT_EQ(back->PixelAt(4, 4), 0x2222);
  EXPECT_EQ(back->PixelAt(7, 5), 0);  // x = 6 + 1 is a stamp neighbour; 7 is not
  EXPECT_EQ(back->PixelAt(6, 7), 0);
  // Partly off screen, with a clip larger than the target and a big sprite.
  t.SetRect(-30, 10, 60, 60);
  // The clip alone does not bound these draws: the target is 20 x 20, and the 60 x 60 sprite spans
  // columns -30 to 29 and rows 10 to 69 before turning. Drawing must also stop at the target's own
  // edges.
  t.ClipWidth = 1920;
  t.ClipHeight = 1080;
  for (float a : {1.0f, 45.0f, 200.0f, 359.9f}) {
    t.Angle = a;
    t.Draw();
  }
  t.DrawRotated(back.get(), 725.0f);  // brought into the tables
  t.DrawRotated(back.get(), -90.0f);
}

TEST_F(SpriteDraw, AlphaBlendPartlyOffScreenStaysInside) {
  const std::string path = WritePicture("o.png", 9, 7, [](int x, int y) { return Rgb(x, y, 3); });
  auto back = MakeBack(10, 6, 0);
  Sprite s;
  s.Init(nullptr, path, back.get(), false, true);
  s.SetColorKey(0xFFFF, 0, true);
  s.CreateResizedSurface(9, 7);
  // On the 10 x 6 target (8, -6) leaves two pixels of the last picture row and (-8, 5) a single
  // pixel; the last two positions leave none.
  for (auto [x, y] : {std::pair{-4, -3}, {5, 2}, {8, -6}, {-8, 5}, {20, 20}, {-20, -20}}) {
    s.SetPosition(x, y);
    s.DrawAlpha(back.get(), 200);
    s.GradualMask = true;  // no mask: cleared again
    s.DrawAlpha(back.get(), 200);
  }
  back->Fill(0);
  s.SetPosition(-4, -3);
  s.DrawAlpha(back.get(), 255);
  EXPECT_EQ(back->PixelAt(0, 0) >> 11, 4);  // source (4, 3)
  EXPECT_EQ((back->PixelAt(0, 0) >> 5) & 63, 3);
}

TEST_F(SpriteDraw, ScrollWrapTable) {
  // 3 x 2 picture "abc / def".
  const uint16_t px[2][3] = {{1, 2, 3}, {4, 5, 6}};
  const std::string path = WritePicture("s.png", 3, 2, [&](int x, int y) { return px[y][x]; });
  // Directions 0 and 1 move right and left, 2 and 3 vertically, which look alike with two rows.
  // Right by 2 of 3 columns equals left by 1. The last four cases change nothing: a count of 0, a
  // count past the width, a negative one and an unknown direction. 5 is not reduced to 5 - 3 = 2.
  struct Case {
    int dir, n;
    uint16_t want[2][3];
  } cases[] = {
      {0, 1, {{3, 1, 2}, {6, 4, 5}}}, {1, 1, {{2, 3, 1}, {5, 6, 4}}}, {2, 1, {{4, 5, 6}, {1, 2, 3}}},
      {3, 1, {{4, 5, 6}, {1, 2, 3}}}, {0, 2, {{2, 3, 1}, {5, 6, 4}}}, {0, 0, {{1, 2, 3}, {4, 5, 6}}},
      {0, 5, {{1, 2, 3}, {4, 5, 6}}}, {1, -1, {{1, 2, 3}, {4, 5, 6}}}, {9, 1, {{1, 2, 3}, {4, 5, 6}}},
  };
  for (const Case& c : cases) {
    Sprite s;
    s.Init(nullptr, path, nullptr, false, true);
    s.ScrollWrap(c.dir, c.n);
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 3; ++x) EXPECT_EQ(s.Surface->PixelAt(x, y), c.want[y][x]) << c.dir << "/" << c.n;
  }
}

TEST(SpriteCollision, MarginsAndGaps) {
  Sprite a, b;
  a.SetRect(0, 0, 10, 10);
  b.SetRect(11, 0, 10, 10);  // a gap of one pixel
  // By default the left and right edges reach one pixel further: a ends at 10 + 1 = 11 and b
  // begins at 11 - 1 = 10, so they overlap.
  EXPECT_TRUE(a.CollidesWith(b));
  EXPECT_EQ(a.GetCollisionLeft(), -1);
  EXPECT_EQ(a.GetCollisionRight(), 11);
  a.CollisionMargins = b.CollisionMargins = {0, 0, 0, 0};
  EXPECT_FALSE(a.CollidesWith(b));
  // Both edges are at 10, and equal edges do not collide, so the comparison is strict.
  b.SetRect(10, 0, 10, 10);  // touching
  EXPECT_FALSE(a.CollidesWith(b));
  b.SetRect(9, 9, 10, 10);  // one pixel of overlap
  EXPECT_TRUE(a.CollidesWith(b));
  EXPECT_TRUE(b.CollidesWith(a));
}

TEST_F(SpriteDraw, LostSurfacesAreRestoredAndLogged) {
  const std::string path = WritePicture("l.png", 2, 2, [](int, int) { return 0x4444; });
  auto back = MakeBack(4, 4, 0);
  Sprite s;
  s.Init(nullptr, path, back.get(), false, true);
  s.UseColorKey = false;
  s.Name = "lostsprite";
  back->MarkLost();
  s.Surface->MarkLost();
  // One Draw has to restore both surfaces and still put the picture on the target. Name is set
  // beforehand because it ends the heading of both log entries.
  s.Draw();
  EXPECT_EQ(back->IsLost(), video::DD_OK);
  EXPECT_EQ(back->PixelAt(1, 1), 0x4444);
  const std::string log = ReadDebugLog();
  EXPECT_NE(log.find("SURFACE LOST lpDDSurface:lostsprite\r\n0\r\nThe method succeeded.\r\n"), std::string::npos);
  EXPECT_NE(log.find("SURFACE LOST m_pDDSurface:lostsprite\r\n"), std::string::npos);
  // Released or never loaded sprites draw nothing.
  s.Release();
  s.Draw();
  EXPECT_EQ(s.DrawToBackBuffer(), video::DDERR_INVALIDOBJECT);
  Sprite empty;
  empty.Draw();
  empty.DrawAlpha(back.get(), 100);
  empty.ScrollWrap(0, 1);
}

TEST(DirectDrawErrorText, TellingRows) {
  EXPECT_STREQ(DirectDrawErrorDescription(0), "The request completed successfully. ");
  EXPECT_STREQ(DirectDrawErrorDescription(video::DDERR_WASSTILLDRAWING),
               "The previous blit operation that is transferring information to or from this surface is incomplete. ");
  EXPECT_STREQ(DirectDrawErrorDescription(video::DDERR_SURFACELOST),
               "Access to the surface is refused because the surface memory is gone. Call the "
               "IDirectDrawSurface7::Restore method on this surface to restore the memory associated with it. ");
  EXPECT_STREQ(DirectDrawErrorDescription(static_cast<int32_t>(0x88760037u)),
               "An exception was encountered while performing the requested operation. ");
  EXPECT_EQ(std::string(DirectDrawErrorDescription(static_cast<int32_t>(0x887602B3u))).rfind("New for DirectX 7.0. ", 0), 0u);
  // An unknown code gives a null pointer, so a caller must test the result before using it as
  // text.
  EXPECT_EQ(DirectDrawErrorDescription(12345), nullptr);
}

}  // namespace
