// Filter files: their names, and the ini conversion on the bytes it writes.
#include "studio/model/filter_files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "studio/model/file_error.h"
#include "tests/studio/studio_test_support.h"

namespace {

using namespace ombrix::studio;
using studio_test::NamesIn;
using studio_test::ReadBytes;
using studio_test::RecordingPrompts;
using studio_test::ScratchFolder;
using studio_test::WriteBytes;

class RecordingGauge : public Gauge {
 public:
  void Start(size_t maximum) override { steps.push_back("max " + std::to_string(maximum)); }
  void Step(size_t position) override { steps.push_back(std::to_string(position)); }
  std::vector<std::string> steps;
};

TEST(FilterFiles, FileNamesFromIniHeaders) {
  struct Case {
    const char* ini;
    const char* header;
    const char* file;
  } cases[] = {
      {"Genre.ini", "[Shooter]", "(Genre)[Shooter].fil"},
      {"catver.v2.ini", "[Beat'em up/Fighter]", "(catver.v2)[Beat'em up-Fighter].fil"},
      {"Genre.ini", "  [What?*\\] x", "(Genre)  [What---] x.fil"},
      {"noext", "[a]", "(noext)[a].fil"},
  };
  for (const auto& c : cases) EXPECT_EQ(FilterFileNameFor(c.ini, c.header), c.file) << c.header;
}

TEST(FilterFiles, IniConversionWritesOneFilterPerSectionWithGames) {
  ScratchFolder studio("ini_convert");
  std::filesystem::create_directories(studio / "projects/filters");
  WriteBytes(studio / "metadata/Genre.ini",
             "[FOLDER_SETTINGS]\r\nRootFolderIcon=mame\r\nSubFolderIcon=folder\r\n[ROOT_FOLDER]\r\n\r\n"
             "[Shooter]\r\n1942\r\ngalaga\r\n   \r\nxevious\r\n[Beat'em up/Fighter]\nsf2\n[What?*]\r\n");
  // Lines before the first header of the next file belong to the last filter of the one before.
  WriteBytes(studio / "metadata/Players.INI", "pacman\r\n[2P]\r\ndkong\r\nmappy");
  WriteBytes(studio / "metadata/Unused.ini", "[Other]\r\nqbert\r\n");
  EXPECT_EQ(IniFiles(studio / "metadata"), (std::vector<std::string>{"Genre.ini", "Players.INI", "Unused.ini"}));
  // An old filter of one of the names, in another case, is replaced.
  WriteBytes(studio / "projects/filters/(genre)[shooter].FIL", "old\r\n");

  RecordingPrompts prompts;
  RecordingGauge gauge;
  ASSERT_TRUE(ConvertIniFiles(studio.Path(), studio / "metadata", {"Genre.ini", "Players.INI"}, prompts, gauge));
  EXPECT_EQ(prompts.messages, (std::vector<std::string>{"Done!"}));
  EXPECT_EQ(gauge.steps, (std::vector<std::string>{"max 0", "max 1", "1", "2"}));
  const std::string filters = studio / "projects/filters";
  EXPECT_EQ(NamesIn(filters), (std::vector<std::string>{"(Genre)[Beat'em up-Fighter].fil",
                                                            "(Genre)[What--].fil", "(Players)[2P].fil",
                                                            "(genre)[shooter].FIL"}));
  EXPECT_EQ(ReadBytes(filters + "/(genre)[shooter].FIL"), "1942\r\ngalaga\r\nxevious\r\n");
  EXPECT_EQ(ReadBytes(filters + "/(Genre)[Beat'em up-Fighter].fil"), "sf2\r\n");
  EXPECT_EQ(ReadBytes(filters + "/(Genre)[What--].fil"), "pacman\r\n");
  EXPECT_EQ(ReadBytes(filters + "/(Players)[2P].fil"), "dkong\r\nmappy\r\n");
  // The studio's filter list: the names without extension.
  auto names = FilterNames(studio.Path());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"(Genre)[Beat'em up-Fighter]", "(Genre)[What--]",
                                             "(Players)[2P]", "(genre)[shooter]"}));
  EXPECT_EQ(ReadFilter(studio.Path(), "(Players)[2P]"), (std::vector<std::string>{"dkong", "mappy"}));
}

TEST(FilterFiles, IniConversionRefusals) {
  ScratchFolder studio("ini_refuse");
  WriteBytes(studio / "metadata/Genre.ini", "[Shooter]\r\ngalaga\r\n");
  RecordingPrompts prompts;
  RecordingGauge gauge;
  EXPECT_FALSE(ConvertIniFiles(studio.Path(), studio / "metadata", {}, prompts, gauge));
  EXPECT_EQ(prompts.messages, (std::vector<std::string>{"You must select some ini files!"}));
  EXPECT_FALSE(std::filesystem::exists(studio / "Projects"));
  EXPECT_THROW(ReadFilter(studio.Path(), "missing"), FileError);
  // A filter file that cannot be written (a folder of its name) fails with the file
  // system's message; the filters written before stay.
  std::filesystem::create_directories(studio / "Projects/Filters/(Genre)[Shooter].fil");
  WriteBytes(studio / "metadata/Aaa.ini", "[Maze]\r\npacman\r\n");
  prompts.messages.clear();
  try {
    ConvertIniFiles(studio.Path(), studio / "metadata", {"Aaa.ini", "Genre.ini"}, prompts, gauge);
    ADD_FAILURE() << "no error";
  } catch (const FileError& e) {
    EXPECT_NE(std::string(e.what()).find("Cannot create file"), std::string::npos) << e.what();
  }
  EXPECT_TRUE(prompts.messages.empty());
  EXPECT_EQ(ReadBytes(studio / "Projects/Filters/(Aaa)[Maze].fil"), "pacman\r\n");
}

// A studio without its filters folder (an installation from before it was shipped) gets it
// with the first filter; lines before the first header of the conversion go to the first
// filter that opens.
TEST(FilterFiles, IniConversionMakesTheFiltersFolderAndKeepsLinesBeforeTheFirstHeader) {
  ScratchFolder studio("ini_first");
  WriteBytes(studio / "metadata/Genre.ini", "; made by hand\r\n1942\r\n\r\n[Shooter]\r\ngalaga\r\n[Maze]\r\npacman\r\n");
  RecordingPrompts prompts;
  RecordingGauge gauge;
  ASSERT_TRUE(ConvertIniFiles(studio.Path(), studio / "metadata", {"Genre.ini"}, prompts, gauge));
  EXPECT_EQ(NamesIn(studio / "Projects/Filters"), (std::vector<std::string>{"(Genre)[Maze].fil", "(Genre)[Shooter].fil"}));
  EXPECT_EQ(ReadBytes(studio / "Projects/Filters/(Genre)[Shooter].fil"), "; made by hand\r\n1942\r\ngalaga\r\n");
  EXPECT_EQ(ReadBytes(studio / "Projects/Filters/(Genre)[Maze].fil"), "pacman\r\n");
}

// The folder field names a folder under the studio folder, whatever folder is current.
TEST(FilterFiles, IniFolderOfTheDialogsField) {
  EXPECT_EQ(IniFolder("/opt/cab", "metadata"), "/opt/cab/metadata");
  EXPECT_EQ(IniFolder("/opt/cab", "/srv/ini"), "/srv/ini");
  EXPECT_EQ(IniFolder("/opt/cab", ""), "");
}

}  // namespace
