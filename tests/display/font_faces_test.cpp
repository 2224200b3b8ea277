// Face names looked up through fontconfig, under a private configuration that gives two
// installed faces names holding accents, written in UTF-8 as fontconfig's names are.
#include "platform/video/font_faces.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace stdfs = std::filesystem;
using ombrix::video::FindFaceFile;

class FaceNames : public ::testing::Test {
 protected:
  // Before the first lookup: fontconfig reads its configuration once.
  static void SetUpTestSuite() {
    const stdfs::path folder = stdfs::path(OMBRIX_TEST_BINARY_DIR) / "font_faces_test";
    stdfs::create_directories(folder);
    const std::string file = (folder / "fonts.conf").string();
    std::ofstream(file, std::ios::binary)
        << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n<fontconfig>\n"
           "<include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>\n"
           "<alias binding=\"strong\"><family>Caf\xC3\xA9 Sans</family>"
           "<prefer><family>DejaVu Serif</family></prefer></alias>\n"
           "<alias binding=\"strong\"><family>\xC5\x92uvre \xE2\x82\xAC</family>"
           "<prefer><family>Liberation Mono</family></prefer></alias>\n"
           "</fontconfig>\n";
    ::setenv("FONTCONFIG_FILE", file.c_str(), 1);
  }
};

// A face name in Windows-1252 (as older layouts store it) finds the face its UTF-8 form
// names; a UTF-8 name is looked up as it is.
TEST_F(FaceNames, AWindows1252NameFindsTheFaceOfItsUtf8Form) {
  struct Case {
    const char* installed;
    const char* utf8;
    const char* cp1252;
  };
  const Case cases[] = {
      {"DejaVu Serif", "Caf\xC3\xA9 Sans", "Caf\xE9 Sans"},
      {"Liberation Mono", "\xC5\x92uvre \xE2\x82\xAC", "\x8Cuvre \x80"},
  };
  const std::string fallback = FindFaceFile("No Such Face Anywhere", 400, false, 0).file;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.installed);
    for (const bool italic : {false, true}) {
      const std::string installed = FindFaceFile(c.installed, 400, italic, 0).file;
      ASSERT_FALSE(installed.empty());
      ASSERT_NE(installed, fallback);
      EXPECT_EQ(FindFaceFile(c.utf8, 400, italic, 0).file, installed);
      EXPECT_EQ(FindFaceFile(c.cp1252, 400, italic, 0).file, installed);
      EXPECT_EQ(FindFaceFile(c.cp1252, 400, italic, 0).family, c.installed);
    }
  }
}

}  // namespace
