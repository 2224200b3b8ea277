// A project made by the studio's model, then the front end started on its selection screen:
// the entries the hierarchy wrote into the ".CONFLIST" are the entries the front end shows.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/layout_writer.h"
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

// A current-syntax layout: the text list on the left, the snapshot on the right.
void WriteMenuLayout(const std::string& folder) {
  ombrix::LayoutHeader header;
  header.loopMp3 = "NO";
  ombrix::LayoutWriter w(header);
  for (const std::string_view object : ombrix::kLayoutObjectNames) w.AddProperty(object, "visible", 0);
  auto zone = [&w](const char* object, int x, int y, int width, int height) {
    w.AddProperty(object, "visible", -1);
    w.AddProperty(object, "layer", 2);
    w.AddProperty(object, "left", x);
    w.AddProperty(object, "top", y);
    w.AddProperty(object, "width", width);
    w.AddProperty(object, "height", height);
  };
  zone("listtxt", 30, 90, 250, 316);
  w.AddProperty("listtxt", "nbitems", 8);
  w.AddProperty("listtxt", "font_sizey", 30);
  w.AddProperty("listtxt", "fontname", "Arial");
  w.AddProperty("listtxt", "font_color", 0xF0F0F0);
  w.AddProperty("listtxt", "selectionfilename", "selection.png");
  w.AddProperty("listtxt", "alphaselection", 170);
  w.AddProperty("listtxt", "selectionpos", 0);
  w.AddProperty("listtxt", "fixselection", 0);
  w.AddProperty("listtxt", "listfreemode", 0);
  w.AddProperty("listtxt", "offset", 9);
  zone("snap", 336, 74, 278, 192);
  w.AddProperty("snap", "imagefilename", "MissingSnapShot.png");
  w.AddProperty("snap", "usetransparentcolor", 0);
  stdfs::create_directories(folder);
  ASSERT_TRUE(w.WriteFile(folder + "/Layout.cfg"));
  SolidPng(folder + "/MissingSnapShot.png", 128, 128, 128);
  SolidPng(folder + "/selection.png", 0, 160, 0);
}

TEST(StudioProjectE2E, FrontEndShowsTheEntriesOfTheProjectsSelectionScreen) {
  ScratchFolder studio("e2e_studio");
  const std::string home = studio.Path();
  stdfs::create_directories(studio / "Projects");
  WriteMenuLayout(studio / "Layouts/StudioMenu");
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
             "TEMPLATEDIR=Layouts\\StudioMenu\r\n"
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
  const auto snapColour = [&](const char* name) -> uint16_t {
    const auto picture = ombrix::video::LoadPicture(frames + "/" + name + ".png");
    if (!picture || picture->width != 640) return 0;
    return picture->At(336 + 139, 74 + 96);
  };
  EXPECT_EQ(snapColour("first"), kRed);
  EXPECT_EQ(snapColour("second"), kBlue);
  // The text list differs between the two selections (its highlighted row moved).
  const auto first = ombrix::video::LoadPicture(frames + "/first.png");
  const auto second = ombrix::video::LoadPicture(frames + "/second.png");
  ASSERT_TRUE(first && second);
  int differing = 0;
  for (int y = 90; y < 406; ++y)
    for (int x = 30; x < 280; ++x) differing += first->At(x, y) != second->At(x, y);
  EXPECT_GT(differing, 0);
  // Two rows of text (about 40 pixels each from y = 90), nothing under them.
  int drawnBelow = 0, drawnInRows = 0;
  for (int y = 90; y < 406; ++y)
    for (int x = 30; x < 280; ++x) (y < 170 ? drawnInRows : drawnBelow) += first->At(x, y) != 0;
  EXPECT_GT(drawnInRows, 1000);
  EXPECT_EQ(drawnBelow, 0);
}

}  // namespace
