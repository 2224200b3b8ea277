// Memory surfaces: blits (stretch, key, mirror, fill), clipper, fast blit, lock, lost, flip.
#include <gtest/gtest.h>

#include <thread>

#include "platform/video/surface.h"

using namespace ombrix::video;

namespace {

// A surface whose pixel (x, y) holds y * 100 + x + 1.
std::unique_ptr<Surface> Numbered(int w, int h) {
  // Counting from 1 keeps 0, the content of a new surface, free to mean untouched. Values stay
  // unique up to 100 columns.
  auto s = std::make_unique<Surface>(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) s->Row(y)[x] = static_cast<uint16_t>(y * 100 + x + 1);
  return s;
}

}  // namespace

TEST(Surface, RowsArePitchApartAndLockGivesTheRectangle) {
  Surface s(5, 3);
  EXPECT_GE(s.Pitch(), 10);
  // Five 16-bit pixels need 10 bytes, and rows are padded to a multiple of 16. Code must therefore
  // step by the pitch and not by the width.
  EXPECT_EQ(s.Pitch() % 16, 0);
  LockedRect locked;
  // Right and bottom are exclusive: columns 1 to 3 of rows 1 and 2.
  Rect r{1, 1, 4, 3};
  ASSERT_EQ(s.Lock(&r, locked), DD_OK);
  EXPECT_EQ(locked.pitch, s.Pitch());
  // Rows and columns count from the locked rectangle's corner, so row 1, column 2 is surface pixel
  // (1 + 2, 1 + 1).
  locked.Row(1)[2] = 0xBEEF;  // (3, 2)
  // A thread that waited for its own lock would never wake, so the second lock is refused at once.
  EXPECT_EQ(s.Lock(nullptr, locked), DDERR_SURFACEBUSY);  // same thread, still locked
  EXPECT_EQ(s.Blt(nullptr, &s, nullptr, 0), DDERR_SURFACEBUSY);
  ASSERT_EQ(s.Unlock(), DD_OK);
  EXPECT_EQ(s.Unlock(), DDERR_NOTLOCKED);
  EXPECT_EQ(s.PixelAt(3, 2), 0xBEEF);
  Rect outside{0, 0, 6, 3};
  EXPECT_EQ(s.Lock(&outside, locked), DDERR_INVALIDRECT);
}

TEST(Surface, BlitFromAnotherThreadWaitsForTheUnlock) {
  Surface target(4, 4);
  auto source = Numbered(4, 4);
  LockedRect locked;
  ASSERT_EQ(source->Lock(nullptr, locked), DD_OK);
  // DDBLT_WAIT makes the blit block on the source lock held by the main thread.
  std::thread other([&] { EXPECT_EQ(target.Blt(nullptr, source.get(), nullptr, DDBLT_WAIT), DD_OK); });
  // Gives the other thread time to reach the lock. If it starts later the next check still passes,
  // so a slow machine cannot cause a false failure.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(target.PixelAt(0, 0), 0);  // still waiting
  // Written while the blit waits; finding 7 and not 1 in the target proves that the copy ran after
  // the unlock.
  locked.Row(0)[0] = 7;
  source->Unlock();
  other.join();
  EXPECT_EQ(target.PixelAt(0, 0), 7);
}

TEST(Surface, StretchIsNearestNeighbourAndMirrorsTurnTheSource) {
  auto source = Numbered(2, 2);
  struct Case {
    uint32_t effects;
    uint16_t expected[4][4];
  } cases[] = {
      {0, {{1, 1, 2, 2}, {1, 1, 2, 2}, {101, 101, 102, 102}, {101, 101, 102, 102}}},
      {DDBLTFX_MIRRORLEFTRIGHT, {{2, 2, 1, 1}, {2, 2, 1, 1}, {102, 102, 101, 101}, {102, 102, 101, 101}}},
      {DDBLTFX_MIRRORUPDOWN, {{101, 101, 102, 102}, {101, 101, 102, 102}, {1, 1, 2, 2}, {1, 1, 2, 2}}},
      {DDBLTFX_MIRRORLEFTRIGHT | DDBLTFX_MIRRORUPDOWN,
       {{102, 102, 101, 101}, {102, 102, 101, 101}, {2, 2, 1, 1}, {2, 2, 1, 1}}},
  };
  for (const Case& c : cases) {
    Surface target(4, 4);
    BltFx fx;
    // Takes effect only together with DDBLT_DDFX in the flags of the call. From 2 to 4 pixels,
    // target columns 0 to 3 read source columns 0, 0, 1, 1, and mirrored 1, 1, 0, 0.
    fx.effects = c.effects;
    ASSERT_EQ(target.Blt(nullptr, source.get(), nullptr, DDBLT_DDFX | DDBLT_WAIT, &fx), DD_OK);
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x)
        EXPECT_EQ(target.PixelAt(x, y), c.expected[y][x]) << "effects " << c.effects << " at " << x << "," << y;
  }
  // Shrinking takes every other pixel.
  auto big = Numbered(6, 4);
  Surface small(3, 2);
  ASSERT_EQ(small.Blt(nullptr, big.get(), nullptr, 0), DD_OK);
  EXPECT_EQ(small.PixelAt(0, 0), 1);
  EXPECT_EQ(small.PixelAt(1, 0), 3);
  // Target (2, 1) reads source (4, 2), which holds 2 * 100 + 4 + 1.
  EXPECT_EQ(small.PixelAt(2, 1), 205);
}

TEST(Surface, SourceColourKeyIsARangeOfRawValues) {
  auto source = Numbered(4, 1);  // 1 2 3 4
  Surface target(4, 1);
  target.Fill(9);
  // Both ends belong to the key: 2 and 3 are skipped and the 9 beneath stays, while 1 and 4 are
  // copied.
  ColorKey key{2, 3};
  ASSERT_EQ(source->SetColorKey(DDCKEY_SRCBLT, &key), DD_OK);
  ASSERT_EQ(target.Blt(nullptr, source.get(), nullptr, DDBLT_KEYSRC | DDBLT_WAIT), DD_OK);
  EXPECT_EQ(target.PixelAt(0, 0), 1);
  EXPECT_EQ(target.PixelAt(1, 0), 9);
  EXPECT_EQ(target.PixelAt(2, 0), 9);
  EXPECT_EQ(target.PixelAt(3, 0), 4);
  // Without the flag the key is not used; BltFast uses it with its own flag.
  target.Fill(9);
  target.Blt(nullptr, source.get(), nullptr, 0);
  EXPECT_EQ(target.PixelAt(1, 0), 2);
  target.Fill(9);
  ASSERT_EQ(target.BltFast(0, 0, source.get(), nullptr, DDBLTFAST_SRCCOLORKEY), DD_OK);
  EXPECT_EQ(target.PixelAt(1, 0), 9);
  ColorKey read;
  EXPECT_EQ(source->GetColorKey(DDCKEY_SRCBLT, read), DD_OK);
  EXPECT_EQ(read.high, 3u);
  // A null key removes the key, after which reading it reports an error.
  source->SetColorKey(DDCKEY_SRCBLT, nullptr);
  EXPECT_NE(source->GetColorKey(DDCKEY_SRCBLT, read), DD_OK);
}

TEST(Surface, ClipperCutsTheDestinationAndTheSourceInProportion) {
  auto source = Numbered(4, 4);
  Surface target(8, 8);
  auto clipper = std::make_shared<Clipper>();
  clipper->SetClipList({Rect{0, 0, 6, 6}});
  target.SetClipper(clipper);
  // Twice the size, half of it off the clip: the part shown is the source's top-left 3 x 3.
  Rect dest{-2, -2, 6, 6};
  ASSERT_EQ(target.Blt(&dest, source.get(), nullptr, DDBLT_WAIT), DD_OK);
  // The destination is 8 x 8 for a 4 x 4 source and starts at -2. Target 0 is thus 2 pixels in,
  // and 2 / 2 gives source 1; target 5 is 7 pixels in and gives source 3.
  EXPECT_EQ(target.PixelAt(0, 0), 102);  // source (1, 1)
  EXPECT_EQ(target.PixelAt(5, 5), 304);  // source (3, 3)
  EXPECT_EQ(target.PixelAt(6, 0), 0);    // outside the clip list
  Rect fill{4, 4, 8, 8};
  // The fill is clipped as well: only columns and rows 4 and 5 change, so (7, 7) stays 0.
  target.Fill(5, &fill);
  EXPECT_EQ(target.PixelAt(5, 5), 5);
  EXPECT_EQ(target.PixelAt(7, 7), 0);
  // BltFast ignores the clipper; it must fit the surface.
  EXPECT_EQ(target.BltFast(6, 6, source.get(), nullptr, 0), DDERR_INVALIDRECT);
  // 4 + 4 just fits the 8 pixels, whereas 6 + 4 above did not. It also writes (7, 7), which lies
  // outside the clip list.
  EXPECT_EQ(target.BltFast(4, 4, source.get(), nullptr, 0), DD_OK);
  EXPECT_EQ(target.PixelAt(7, 7), 304);
}

TEST(Surface, RectanglesOutsideAreRefusedWithoutAClipper) {
  auto source = Numbered(4, 4);
  Surface target(4, 4);
  // One rectangle starts left of the surface, one has no width, and one is a column wider than the
  // source.
  Rect off{-1, 0, 3, 4}, empty{2, 2, 2, 4}, bigSource{0, 0, 5, 4};
  EXPECT_EQ(target.Blt(&off, source.get(), nullptr, 0), DDERR_INVALIDRECT);
  EXPECT_EQ(target.Blt(&empty, source.get(), nullptr, 0), DDERR_INVALIDRECT);
  EXPECT_EQ(target.Blt(nullptr, source.get(), &bigSource, 0), DDERR_INVALIDRECT);
  EXPECT_EQ(target.Blt(nullptr, nullptr, nullptr, 0), DDERR_INVALIDPARAMS);
  // The fill colour travels in the BltFx, so a colour fill without one is refused.
  EXPECT_EQ(target.Blt(nullptr, nullptr, nullptr, DDBLT_COLORFILL, nullptr), DDERR_INVALIDPARAMS);
}

TEST(Surface, MirrorInPlaceReadsTheUnchangedPicture) {
  auto s = Numbered(3, 2);
  BltFx fx;
  fx.effects = DDBLTFX_MIRRORLEFTRIGHT;
  ASSERT_EQ(s->Blt(nullptr, s.get(), nullptr, DDBLT_DDFX | DDBLT_WAIT, &fx), DD_OK);
  EXPECT_EQ(s->PixelAt(0, 0), 3);
  // Copying pixel by pixel within the row would read the 3 already written at column 0 and give 3
  // 2 3 instead of 3 2 1.
  EXPECT_EQ(s->PixelAt(2, 0), 1);
  EXPECT_EQ(s->PixelAt(1, 1), 102);
}

TEST(Surface, LostSurfacesRefuseWorkUntilRestoredAndKeepTheirPixels) {
  auto source = Numbered(2, 2);
  Surface target(2, 2);
  source->MarkLost();
  EXPECT_EQ(source->IsLost(), DDERR_SURFACELOST);
  EXPECT_EQ(target.Blt(nullptr, source.get(), nullptr, 0), DDERR_SURFACELOST);
  LockedRect locked;
  EXPECT_EQ(source->Lock(nullptr, locked), DDERR_SURFACELOST);
  EXPECT_EQ(source->Restore(), DD_OK);
  EXPECT_EQ(source->IsLost(), DD_OK);
  EXPECT_EQ(target.Blt(nullptr, source.get(), nullptr, 0), DD_OK);
  // Restoring gives back the old picture here, not a blank surface.
  EXPECT_EQ(target.PixelAt(1, 1), 102);
}

TEST(Surface, FlipExchangesFrontAndBackAndTellsTheSink) {
  // Declared before the surface that points to it, so it is still alive when that surface is
  // destroyed.
  struct Counter : FrameSink {
    int frames = 0;
    uint16_t first = 0;
    void FrameChanged(const Surface& s) override {
      ++frames;
      first = s.PixelAt(0, 0);
    }
  } sink;
  Surface primary(4, 4, DDSCAPS_PRIMARYSURFACE | DDSCAPS_FLIP);
  // The flip capability alone is not enough; a back buffer has to be attached first.
  EXPECT_EQ(primary.Flip(nullptr, 0), DDERR_NOTFLIPPABLE);
  primary.AttachBackBuffer(std::make_unique<Surface>(4, 4));
  primary.SetFrameSink(&sink);
  // A borrowed pointer: the primary owns the buffer through the unique_ptr handed over above.
  Surface* back = nullptr;
  ASSERT_EQ(primary.GetAttachedSurface(DDSCAPS_BACKBUFFER, back), DD_OK);
  primary.Fill(1);
  back->Fill(2);
  EXPECT_EQ(sink.frames, 1);  // the fill of the primary
  // The pictures change places but the two objects do not, so back stays valid and now reads the
  // old front value.
  ASSERT_EQ(primary.Flip(nullptr, 0), DD_OK);
  EXPECT_EQ(sink.frames, 2);
  EXPECT_EQ(sink.first, 2);
  EXPECT_EQ(primary.PixelAt(3, 3), 2);
  EXPECT_EQ(back->PixelAt(3, 3), 1);
}

TEST(Surface, GdiColoursMapTo565AndBack) {
  // A COLORREF keeps red in its low byte and blue in its high one, the reverse of the order in
  // 565.
  EXPECT_EQ(ColorRefTo565(0x0000FF), 0xF800);  // red
  EXPECT_EQ(ColorRefTo565(0x00FF00), 0x07E0);
  EXPECT_EQ(ColorRefTo565(0xFF0000), 0x001F);  // blue
  EXPECT_EQ(ColorRefTo565(0xFFFFFF), 0xFFFF);
  // Full 5-bit and 6-bit channels widen to 255, not to 248 or 252, so white stays white.
  EXPECT_EQ(Rgb565ToColorRef(0xFFFF), 0xFFFFFFu);
  EXPECT_EQ(Rgb565ToColorRef(0xF800), 0x0000FFu);
  // Widening and narrowing again must return the same 16 bits for mixed values too.
  for (uint32_t p : {0x0000u, 0x1234u, 0xABCDu, 0x7BEFu})
    EXPECT_EQ(ColorRefTo565(Rgb565ToColorRef(static_cast<uint16_t>(p))), p);
}

TEST(Surface, RectangleHasABorderInThePenAndTheInsideInTheBrush) {
  Surface s(6, 6);
  DrawRectangle(s, Rect{1, 1, 5, 5}, 0x0000FF, 1, 0xFFFFFF);
  EXPECT_EQ(s.PixelAt(0, 0), 0);
  EXPECT_EQ(s.PixelAt(1, 1), 0xF800);
  // The right and bottom edges are exclusive, so the border's last pixel is (4, 4) and (5, 5)
  // stays untouched.
  EXPECT_EQ(s.PixelAt(4, 4), 0xF800);
  EXPECT_EQ(s.PixelAt(2, 2), 0xFFFF);
  EXPECT_EQ(s.PixelAt(5, 5), 0);
}
