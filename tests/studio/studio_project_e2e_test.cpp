// A project made by the studio's model, then the front end started on its selection screen:
// the entries the hierarchy wrote into the ".CONFLIST" are the entries the front end shows.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/video/picture.h"
#include "studio/model/studio_project.h"
#include "tests/e2e/e2e_support.h"
#include "tests/studio/studio_test_support.h"

namespace {

namespace stdfs = std::filesystem;
using namespace ombrix::studio;
using studio_test::ReadBytes;
using studio_test::RecordingPrompts;
using studio_test::ScratchFolder;
using studio_test::WriteBytes;

constexpr uint16_t kRed = 0xF800, kBlue = 0x001F;

void SolidPng(const std::string& path, uint8_t r, uint8_t g, uint8_t b) {
  ombrix::video::RgbImage image{64, 48, {}};
  for (int i = 0; i < 64 * 48; ++i) image.rgb.insert(image.rgb.end(), {r, g, b});
  stdfs::create_directories(stdfs::path(path).parent_path());
  ASSERT_TRUE(ombrix::video::SavePng(path, image));
}

TEST(StudioProjectE2E, FrontEndShowsTheEntriesOfTheProjectsSelectionScreen) {
  ScratchFolder studio("e2e_studio");
  const std::string home = studio.Path();
  // The installation's own layout of selection screens: text list on the left (rows of 40
  // pixels from y = 70), the listed screen's picture in the snapshot zone on the right.
  const stdfs::path layout = stdfs::path(OMBRIX_SOURCE_DIR) / "demo/Projects/Layouts/default_selection";
  stdfs::create_directories(studio / "Projects/Layouts");
  stdfs::copy(layout, studio / "Projects/Layouts/default_selection", stdfs::copy_options::recursive);
  WriteBytes(studio / "metadata/fulllist.txt", "Name:     Description:\r\n");
  WriteBytes(studio / "metadata/clonelist.txt", "");
  RecordingPrompts prompts;
  StudioProject project(home, prompts);
  ASSERT_EQ(project.CreateProject("Arcade Hall"), NewProjectResult::Created);
  const std::string folder = project.ProjectFolder();

  // The screen files, as the properties dialogs would write them.
  WriteBytes(folder + "/Menu.SELECTOR.CFG",
             "ISSELECTIONSCREEN=YES\r\nUSEGAMELIST=YES\r\n"
             "GAMELIST=Projects\\Arcade Hall\\Menu.SELECTOR.CFG.CONFLIST\r\n"
             "ROMDIR=Projects\\Arcade Hall\\\r\nROMEXTENSION=CFG\r\nSORTED=NO\r\nSORTED2=NO\r\n"
             "SNAPDIR=Projects\\Arcade Hall\\images\r\nSNAPEXTENSION=png\r\n"
             "TEMPLATEDIR=Projects\\Layouts\\default_selection\r\n"
             "DICTIONNARY=Projects\\Arcade Hall\\configdisplaynames.txt\r\n"
             "RESOLUTIONX=640\r\nRESOLUTIONY=480\r\nWINDOWMODE=YES\r\nWINDOWWIDTH=640\r\n"
             "WINDOWHEIGHT=480\r\nMUSICENABLED=NO\r\nSOUNDENABLED=NO\r\nSCREENSAVER=NO\r\n"
             "GLOBAL=NO\r\nCREDITS=NO\r\n");
  WriteBytes(folder + "/Mame.LIST.CFG", "ROMDIR=roms\r\n");
  WriteBytes(folder + "/Puzzle.LIST.CFG", "ROMDIR=puzzle\r\n");
  WriteBytes(folder + "/Puzzle.LIST.CFG.access", "1212\r\n");
  project.RebuildScreenList();
  ASSERT_EQ(project.ListTexts(), (std::vector<std::string>{"Mame", "Menu", "Puzzle"}));
  HierarchyNode* menu = project.AddScreenToHierarchy(1, nullptr);
  ASSERT_NE(project.DropOnNode(0, menu), nullptr);
  ASSERT_NE(project.DropOnNode(2, menu), nullptr);
  SolidPng(studio / "pictures/red.png", 255, 0, 0);
  SolidPng(studio / "pictures/blue.png", 0, 0, 255);
  project.AssociateImage(0, studio / "pictures/red.png");
  project.AssociateImage(2, studio / "pictures/blue.png");
  project.SaveProject();
  ASSERT_EQ(ReadBytes(folder + "/Menu.SELECTOR.CFG.CONFLIST"), "Mame.LIST.CFG\r\nPuzzle.LIST.CFG\r\n");
  ASSERT_TRUE(prompts.messages.empty());

  e2e::WriteFile(home, "config.ombrix", "ConfigName=" + folder + "/Menu.SELECTOR.CFG\r\n");
  e2e::WriteFile(home, "Ombrixfe.key", "ESCAPE=27\r\nDOWN=40\r\nUP=38\r\n");
  const std::string frames = studio / "frames";
  stdfs::create_directories(frames);
  e2e::WriteFile(home, "input.txt",
                 "1900 snap first\n2000 key 40\n3900 snap second\n4000 key 27\n");
  const auto run = e2e::RunOmbrix(home, "",
                                  {{"OMBRIX_INPUT_SCRIPT", studio / "input.txt"},
                                   {"OMBRIX_FRAME_DUMP", frames},
                                   {"OMBRIX_MESSAGE_LOG", studio / "messages.log"}});
  ASSERT_TRUE(run.started);
  ASSERT_TRUE(run.ended);
  EXPECT_EQ(ReadBytes(studio / "messages.log"), "");
  // The snapshot zone shows the selected entry's associated picture: the first entry, then
  // the second.
  const auto first = ombrix::video::LoadPicture(frames + "/first.png");
  const auto second = ombrix::video::LoadPicture(frames + "/second.png");
  const auto background = ombrix::video::LoadPicture(layout.string() + "/background.png");
  ASSERT_TRUE(first && second && background);
  ASSERT_EQ(first->width, 640);
  EXPECT_EQ(first->At(470, 175), kRed);
  EXPECT_EQ(second->At(470, 175), kBlue);
  // Two rows of the text list hold a title and move the selection bar; below them the
  // background shows through: the list has exactly the two entries.
  int rowsChanged = 0, drawnBelow = 0;
  for (int y = 70; y < 430; ++y) {
    for (int x = 30; x < 290; ++x) {
      if (y < 150) rowsChanged += first->At(x, y) != second->At(x, y);
      else drawnBelow += first->At(x, y) != background->At(x, y);
    }
  }
  EXPECT_GT(rowsChanged, 1000);
  EXPECT_EQ(drawnBelow, 0);
}

}  // namespace
