// The studio's own data in the demo installation: icons in icon order with their small
// twins, the two default layouts, the emulator template, the help pages, no project.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/layout_scramble.h"
#include "common/text_lines.h"
#include "platform/fs/fs.h"
#include "platform/video/picture.h"
#include "studio/model/file_utilities.h"
#include "studio/model/key_value_file.h"
#include "studio/model/project_list.h"

namespace {

const std::string kDemo = std::string(OMBRIX_SOURCE_DIR) + "/demo";

TEST(InstallationData, IconsComeInIconOrderWithSmallTwins) {
  std::vector<std::string> names;
  for (const auto& found : ombrix::fs::FindFiles(kDemo + "/projects/icones/*.BMP"))
    if (!found.isDirectory) names.push_back(found.name);
  ASSERT_EQ(names, (std::vector<std::string>{"00_Selection.BMP", "01_GameList.BMP",
                                             "02_PlugAndPlay.BMP", "03_Jukebox.BMP",
                                             "04_VideoJukebox.BMP", "05_Launcher.BMP"}));
  for (const auto& name : names) {
    const auto large = ombrix::video::LoadPicture(kDemo + "/Projects/icones/" + name);
    const auto small = ombrix::video::LoadPicture(kDemo + "/Projects/icones/small/" + name);
    ASSERT_TRUE(large && small) << name;
    EXPECT_EQ(large->width, 32);
    EXPECT_EQ(large->height, 32);
    EXPECT_EQ(small->width, 16);
    EXPECT_EQ(small->height, 16);
  }
}

TEST(InstallationData, DefaultLayoutsAreCurrentSyntaxLayoutsWithTheirPictures) {
  for (const char* layout : {"default_selection", "default_list"}) {
    const std::string folder = kDemo + "/Projects/Layouts/" + layout;
    std::vector<std::string> lines;
    ASSERT_TRUE(ombrix::ReadTextLines(folder + "/Layout.cfg", lines)) << layout;
    ASSERT_GT(lines.size(), 6u);
    EXPECT_EQ(lines[0], "ZKR=" + std::string(ombrix::kLayoutMarkerValue));
    EXPECT_EQ(ombrix::studio::DeCrypte(lines[1], 1, 2), "RESOLUTIONX=640");
    for (size_t i = 1; i < lines.size(); ++i) {
      const std::string plain = ombrix::studio::DeCrypte(lines[i], static_cast<int>(i), 2);
      const size_t eq = plain.find("imagefilename=");
      if (eq == std::string::npos || plain.size() == eq + 14) continue;
      EXPECT_TRUE(ombrix::video::LoadPicture(folder + "/" + plain.substr(eq + 14))) << plain;
    }
  }
}

TEST(InstallationData, TemplateHelpAndNoProjectYet) {
  EXPECT_EQ(ombrix::studio::GetExtLines(kDemo + "/Projects/EmulatorTemplates/MAME.emutpl"),
            (std::vector<std::string>{"EXT=zip", "EXT=7z"}));
  EXPECT_EQ(ombrix::studio::GetKeyFromFile(kDemo + "/Projects/EmulatorTemplates/MAME.emutpl",
                                           "COMMANDLINE"),
            "-rompath [ROMDIR] [ROMNAME]");
  EXPECT_TRUE(ombrix::fs::FileExists(kDemo + "/Projects/helps/English/index.html"));
  // The ini conversion writes the filters there; the list editors read them from there.
  EXPECT_TRUE(ombrix::fs::IsDirectory(kDemo + "/Projects/Filters"));
  EXPECT_TRUE(ombrix::studio::ListProjectFolders(kDemo).empty());
}

}  // namespace
