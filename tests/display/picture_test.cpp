// Pictures: PNG, JPEG and BMP read into RGB565, the writers, missing and damaged files.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include <jpeglib.h>

#include "platform/video/picture.h"

namespace video = ombrix::video;
namespace stdfs = std::filesystem;

namespace {

// The folder outlives the run, and create_directories accepts one that is already there, so tests
// must cope with files left by an earlier run.
stdfs::path Folder() {
  stdfs::path folder = stdfs::path(OMBRIX_TEST_BINARY_DIR) / "display_pictures";
  stdfs::create_directories(folder);
  return folder;
}

// A picture with distinct colours: red from x, green from y, blue fixed.
video::RgbImage Gradient(int w, int h) {
  video::RgbImage image;
  image.width = w;
  image.height = h;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // The divisor is at least 1, so a picture one pixel wide does not divide by zero. For a
      // width of 37, x 1 gives 7 and x 36 gives 255.
      image.rgb.push_back(static_cast<uint8_t>(x * 255 / std::max(1, w - 1)));
      image.rgb.push_back(static_cast<uint8_t>(y * 255 / std::max(1, h - 1)));
      image.rgb.push_back(0x80);
    }
  return image;
}

void WriteBytes(const stdfs::path& path, const std::vector<uint8_t>& bytes) {
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before a test reads it back.
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<std::streamsize>(bytes.size()));
}

std::vector<uint8_t> ReadBytes(const stdfs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Low byte first, as BMP stores its numbers; bits above the sixteenth are dropped.
void Put16(std::vector<uint8_t>& b, uint32_t v) {
  b.push_back(v & 0xFF);
  b.push_back((v >> 8) & 0xFF);
}
void Put32(std::vector<uint8_t>& b, uint32_t v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}

// A BMP with a 40-byte header, the given palette or masks, and pixel bytes as stored.
std::vector<uint8_t> Bmp(int32_t w, int32_t h, uint16_t bpp, uint32_t compression,
                         const std::vector<uint8_t>& extra, const std::vector<uint8_t>& pixels) {
  std::vector<uint8_t> b = {'B', 'M'};
  Put32(b, static_cast<uint32_t>(54 + extra.size() + pixels.size()));
  Put32(b, 0);
  // The pixels start after the 14-byte file header, the 40-byte picture header and the palette or
  // masks, so the offset grows with extra.
  Put32(b, static_cast<uint32_t>(54 + extra.size()));
  Put32(b, 40);
  Put32(b, static_cast<uint32_t>(w));
  // A negative height, meaning rows stored top-down, keeps its two's complement bits: -1 is
  // written as four 0xFF bytes.
  Put32(b, static_cast<uint32_t>(h));
  Put16(b, 1);
  Put16(b, bpp);
  // 0 is uncompressed, 1 is RLE8 and 3 means that colour masks follow the header.
  Put32(b, compression);
  for (int i = 0; i < 5; ++i) Put32(b, 0);
  b.insert(b.end(), extra.begin(), extra.end());
  b.insert(b.end(), pixels.begin(), pixels.end());
  return b;
}

// Drops the low bits without rounding: pure red gives 0xF800 and pure blue 0x001F.
uint16_t Rgb565(int r, int g, int b) { return static_cast<uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3)); }

}  // namespace

TEST(Picture, PngAndBmpWrittenAreReadBackToTheSamePixels) {
  const video::RgbImage image = Gradient(37, 21);
  const video::Picture expected = video::ToPicture(image);
  for (const char* name : {"gradient.png", "gradient.bmp"}) {
    const stdfs::path path = Folder() / name;
    const bool png = std::string(name).ends_with(".png");
    ASSERT_TRUE(png ? video::SavePng(path.string(), image) : video::SaveBmp(path.string(), image));
    auto picture = video::LoadPicture(path.string());
    ASSERT_TRUE(picture.has_value()) << name;
    EXPECT_EQ(picture->width, 37);
    EXPECT_EQ(picture->height, 21);
    EXPECT_EQ(picture->pixels, expected.pixels) << name;
  }
  // The BMP writer's file: 24 bits, rows padded to 4 bytes, bottom-up.
  const std::vector<uint8_t> bmp = ReadBytes(Folder() / "gradient.bmp");
  // A row is 37 * 3 = 111 bytes, padded to 112, so 21 rows after the 54 header bytes make 2406.
  EXPECT_EQ(bmp.size(), 54u + 21 * 112);
  // Byte 28 is the low byte of the bits per pixel: 14 bytes of file header and 14 into the picture
  // header.
  EXPECT_EQ(bmp[28], 24);
  // BMP stores blue, green, red, so red is the third byte. It is 0 at x 0, whereas colours left in
  // RGB order would put the blue 0x80 here.
  EXPECT_EQ(bmp[54 + 2], image.rgb[(20 * 37) * 3]);  // first stored pixel: bottom row, red
}

TEST(Picture, FormatComesFromTheContentAndWindowsPathsResolve) {
  const stdfs::path folder = Folder() / "Mixed Case";
  stdfs::create_directories(folder);
  ASSERT_TRUE(video::SavePng((folder / "Snap.PNG").string(), Gradient(4, 4)));
  // Overwriting lets the test run again in the same folder, where the copy would otherwise fail on
  // the existing file.
  stdfs::copy_file(folder / "Snap.PNG", folder / "really_a_png.jpg", stdfs::copy_options::overwrite_existing);
  EXPECT_TRUE(video::LoadPicture((folder / "really_a_png.jpg").string()).has_value());
  // Folder and file name both differ in case from what is on disk, and the separator is a
  // backslash, so a plain open on a case-sensitive file system would not find it.
  const std::string windowsStyle = (Folder() / "MIXED CASE").string() + "\\snap.png";
  EXPECT_TRUE(video::LoadPicture(windowsStyle).has_value());
}

TEST(Picture, MissingEmptyAndDamagedFilesGiveNothing) {
  EXPECT_FALSE(video::LoadPicture("").has_value());
  EXPECT_FALSE(video::LoadPicture((Folder() / "nothing_here.png").string()).has_value());
  ASSERT_TRUE(video::SavePng((Folder() / "whole.png").string(), Gradient(30, 30)));
  // A whole PNG to cut short: 8 bytes are just its signature, while 60 also hold the 25-byte IHDR
  // chunk and stop before the end of the file.
  std::vector<uint8_t> bytes = ReadBytes(Folder() / "whole.png");
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"empty", {}},
      {"text", {'h', 'e', 'l', 'l', 'o'}},
      {"truncated png", std::vector<uint8_t>(bytes.begin(), bytes.begin() + 60)},
      {"png signature only", std::vector<uint8_t>(bytes.begin(), bytes.begin() + 8)},
      {"jpeg start only", {0xFF, 0xD8, 0xFF, 0xE0, 0, 16}},
      {"bmp header only", {'B', 'M', 0, 0, 0, 0}},
      {"bmp without pixels", Bmp(100, 100, 24, 0, {}, {1, 2, 3})},
      {"bmp huge", Bmp(1 << 20, 1 << 20, 24, 0, {}, {})},
      {"bmp zero width", Bmp(0, 10, 24, 0, {}, {})},
      {"bmp unknown bits", Bmp(2, 2, 7, 0, {}, std::vector<uint8_t>(16))},
  };
  // The sizes claimed by the headers matter too: 100 x 100 at 24 bits needs 30000 bytes but has 3,
  // and the huge picture would need 3 * 2^40 bytes, more than 32 bits can count.
  for (const Case& c : cases) {
    const stdfs::path path = Folder() / "damaged.bin";
    WriteBytes(path, c.bytes);
    EXPECT_FALSE(video::LoadPicture(path.string()).has_value()) << c.name;
  }
}

TEST(Picture, BmpVariantsAreRead) {
  // 8 bits with a palette (blue, green, red, reserved), bottom-up, rows padded.
  std::vector<uint8_t> palette = {0, 0, 255, 0, /* red */ 255, 0, 0, 0 /* blue */};
  auto pal8 = Bmp(3, 2, 8, 0, palette, {0, 1, 0, 0, /* bottom row */ 1, 1, 0, 0});
  // 1 bit: row of 10 pixels 1011000000.
  auto mono = Bmp(10, 1, 1, 0, palette, {0xB0, 0x00, 0, 0});
  // 16 bits 555 by default, top-down (negative height).
  auto five = Bmp(2, -1, 16, 0, {}, {0x00, 0x7C, 0x1F, 0x00});
  // 32 bits with bit fields (red in the low byte).
  std::vector<uint8_t> masks;
  // The masks go red, green, blue. With red in the low byte, the pixel bytes FF 00 00 00 read as
  // 0x000000FF, which is full red.
  Put32(masks, 0x000000FF);
  Put32(masks, 0x0000FF00);
  Put32(masks, 0x00FF0000);
  auto fields = Bmp(1, 1, 32, 3, masks, {0xFF, 0x00, 0x00, 0x00});
  // RLE8: a run of 3 of index 1, end of line, 2 absolute pixels 0 1 (padded), end of picture.
  auto rle = Bmp(3, 2, 8, 1, palette, {3, 1, 0, 0, 0, 3, 0, 1, 1, 0, 0, 1});

  // EXPECT is used because the ASSERT macros return without a value, which a lambda that returns a
  // picture cannot do.
  auto load = [](const std::vector<uint8_t>& bytes) {
    auto picture = video::DecodePicture(bytes.data(), bytes.size());
    EXPECT_TRUE(picture.has_value());
    return picture.value_or(video::Picture{});
  };
  const uint16_t red = Rgb565(255, 0, 0), blue = Rgb565(0, 0, 255);
  video::Picture p = load(pal8);
  ASSERT_EQ(p.width, 3);
  EXPECT_EQ(p.At(0, 1), red);   // stored first: the bottom row
  EXPECT_EQ(p.At(1, 1), blue);
  EXPECT_EQ(p.At(0, 0), blue);
  EXPECT_EQ(p.At(2, 0), red);
  // The highest bit is the leftmost pixel: 0xB0 is 10110000, so x 0, 2 and 3 take index 1, blue.
  // Pixels 8 and 9 come from the second byte, and two more bytes pad the row to 4.
  p = load(mono);
  EXPECT_EQ(p.At(0, 0), blue);
  EXPECT_EQ(p.At(1, 0), red);
  EXPECT_EQ(p.At(3, 0), blue);
  EXPECT_EQ(p.At(9, 0), red);
  // The stored bytes 00 7C are 0x7C00, the top five colour bits, red; 1F 00 is 0x001F, blue.
  p = load(five);
  EXPECT_EQ(p.At(0, 0), red);
  EXPECT_EQ(p.At(1, 0), blue);
  p = load(fields);
  EXPECT_EQ(p.At(0, 0), red);
  // The pair 0, 3 starts three literal indexes, 0 1 1, followed by a zero byte that makes their
  // length even. The upper row is therefore red, blue, blue.
  p = load(rle);
  EXPECT_EQ(p.At(0, 1), blue);  // first stored row is the bottom one
  EXPECT_EQ(p.At(2, 1), blue);
  EXPECT_EQ(p.At(0, 0), red);
  EXPECT_EQ(p.At(1, 0), blue);
}

TEST(Picture, JpegIsRead) {
  // A 16 x 8 JPEG: left half red, right half blue.
  jpeg_compress_struct info;
  jpeg_error_mgr errors;
  // The error manager has to be set before the compressor is created and must live as long as
  // info, which keeps a pointer to it.
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  // With a null buffer and size 0 the library allocates the memory itself and leaves it to the
  // caller to free.
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = 16;
  info.image_height = 8;
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // The defaults depend on the input colour space, so that is set first; the quality then replaces
  // a default and has to come after.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 95, TRUE);
  jpeg_start_compress(&info, TRUE);
  std::vector<uint8_t> row(16 * 3);
  for (int x = 0; x < 16; ++x) {
    row[x * 3] = x < 8 ? 255 : 0;
    row[x * 3 + 2] = x < 8 ? 0 : 255;
  }
  // jpeg_write_scanlines advances next_scanline, which ends the loop after the same row has been
  // written 8 times.
  while (info.next_scanline < 8) {
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  // Finishing flushes the last data and sets the final buffer and size, so the copy below must
  // wait for it.
  jpeg_finish_compress(&info);
  std::vector<uint8_t> bytes(buffer, buffer + size);
  jpeg_destroy_compress(&info);
  std::free(buffer);

  WriteBytes(Folder() / "halves.jpg", bytes);
  auto picture = video::LoadPicture((Folder() / "halves.jpg").string());
  ASSERT_TRUE(picture.has_value());
  ASSERT_EQ(picture->width, 16);
  // The points 2 and 13 lie well away from the colour edge at x 8, where compression mixes red and
  // blue. The result has red in its low byte and blue in bits 16 to 23.
  const uint32_t left = video::Rgb565ToColorRef(picture->At(2, 4));
  const uint32_t right = video::Rgb565ToColorRef(picture->At(13, 4));
  // The bounds are loose because JPEG is lossy and RGB565 keeps just five bits of red and blue.
  EXPECT_GT(left & 0xFF, 0xE0u);           // red
  EXPECT_LT((left >> 16) & 0xFF, 0x30u);
  EXPECT_GT((right >> 16) & 0xFF, 0xE0u);  // blue
  EXPECT_LT(right & 0xFF, 0x30u);
}

TEST(Picture, CopyToASurfaceIsCutToBothSides) {
  video::Picture picture = video::ToPicture(Gradient(4, 4));
  video::Surface surface(3, 3);
  // Picture (1, 1) goes to surface (-1, 0), so surface (x, y) shows picture (x + 2, y + 1). The
  // requested 10 x 10 exceeds both sides and has to be cut to what they share.
  video::CopyPictureToSurface(picture, 1, 1, surface, -1, 0, 10, 10);
  // Destination x -1 is cut: surface (0, 0) shows picture (2, 1).
  EXPECT_EQ(surface.PixelAt(0, 0), picture.At(2, 1));
  EXPECT_EQ(surface.PixelAt(1, 2), picture.At(3, 3));
  // This would be picture x 4, one past the last column, so the pixel keeps the 0 of the new
  // surface.
  EXPECT_EQ(surface.PixelAt(2, 0), 0);  // past the picture's right edge
}
