// Pictures decoded ahead: what LoadPicture gives is what the file holds when it is loaded.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/video/picture.h"
#include "platform/video/picture_prefetch.h"

namespace video = ombrix::video;
namespace stdfs = std::filesystem;

namespace {

stdfs::path Folder() {
  stdfs::path folder = stdfs::path(OMBRIX_TEST_BINARY_DIR) / "display_prefetch";
  stdfs::create_directories(folder);
  return folder;
}

// A w x h PNG of one colour.
std::string WritePng(const std::string& name, int w, int h, uint8_t red) {
  video::RgbImage image;
  image.width = w;
  image.height = h;
  for (int i = 0; i < w * h; ++i) image.rgb.insert(image.rgb.end(), {red, 0x40, 0x80});
  const std::string path = (Folder() / name).string();
  EXPECT_TRUE(video::SavePng(path, image));
  return path;
}

}  // namespace

TEST(PicturePrefetch, LoadsTakeWhatTheFileHoldsWhenLoaded) {
  const std::string same = WritePng("same.png", 64, 48, 0xF8);
  const std::string rewritten = WritePng("rewritten.png", 16, 16, 0x00);
  const std::string appears = (Folder() / "appears.png").string();
  const std::string damaged = (Folder() / "damaged.png").string();
  stdfs::remove(appears);
  std::ofstream(damaged, std::ios::binary) << "\x89PNG not really";
  const std::string unused = WritePng("unused.png", 8, 8, 0x10);

  video::PrefetchPictures({same, rewritten, appears, damaged, same, unused});
  // Written again after it was read ahead: the new bytes count.
  const std::optional<video::Picture> before = video::LoadPicture(same);
  WritePng("rewritten.png", 20, 10, 0xF8);
  WritePng("appears.png", 4, 4, 0xF8);

  ASSERT_TRUE(before);
  EXPECT_EQ(before->width, 64);
  EXPECT_EQ(before->At(63, 47), 0xFA10);
  const std::optional<video::Picture> now = video::LoadPicture(rewritten);
  ASSERT_TRUE(now);
  EXPECT_EQ(now->width, 20);
  EXPECT_EQ(now->At(0, 0), 0xFA10);
  const std::optional<video::Picture> appeared = video::LoadPicture(appears);
  ASSERT_TRUE(appeared);
  EXPECT_EQ(appeared->width, 4);
  EXPECT_FALSE(video::LoadPicture(damaged));
  // A path taken once loads again from the file; dropped ones too.
  EXPECT_EQ(video::LoadPicture(same)->pixels, before->pixels);
  video::DropPrefetchedPictures();
  EXPECT_EQ(video::LoadPicture(unused)->width, 8);
  // A new prefetch replaces what nobody took.
  video::PrefetchPictures({unused});
  video::PrefetchPictures({same});
  EXPECT_EQ(video::LoadPicture(unused)->width, 8);
  EXPECT_EQ(video::LoadPicture(same)->width, 64);
}
