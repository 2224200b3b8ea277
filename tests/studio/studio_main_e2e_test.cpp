// The studio's main form with the real programs: a project activated and run, one of its
// screens tested, and the layout editor started on a screen's layout. The front end runs
// headless; a stand-in editor records how it was started.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidget>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "platform/video/picture.h"
#include "platform/win/process.h"
#include "studio/forms/project_dialogs.h"
#include "studio/forms/screen_properties_dlg.h"
#include "studio/forms/studio_dialogs.h"
#include "tests/studio/studio_main_fixture.h"

namespace {

namespace stdfs = std::filesystem;
using namespace ombrix::studio;
using studio_test::ReadBytes;
using studio_test::StudioMainFixture;
using studio_test::WriteBytes;

// 255, 0, 0 in 5-6-5 bits: the red value keeps its top five bits, 255 >> 3 = 31, and 31 << 11 =
// 0xF800 with green and blue at 0.
constexpr uint16_t kRed = 0xF800;

// Waits until every program the form started has ended.
bool ChildrenEnded() {
  // At most 3000 waits of 10 ms, so about 30 seconds; the loop ends early as soon as no child is
  // left.
  for (int i = 0; i < 3000 && ombrix::win::AnyChildRunning(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  // Asked again after the loop, so running out of time gives false and fails the caller's ASSERT
  // instead of hanging the test.
  return !ombrix::win::AnyChildRunning();
}

// Returns void because ASSERT_TRUE needs it. A failed save leaves only this helper; the calling
// test is marked failed but goes on.
void SolidPng(const std::string& path, uint8_t r, uint8_t g, uint8_t b) {
  ombrix::video::RgbImage image{64, 48, {}};
  for (int i = 0; i < 64 * 48; ++i) image.rgb.insert(image.rgb.end(), {r, g, b});
  stdfs::create_directories(stdfs::path(path).parent_path());
  ASSERT_TRUE(ombrix::video::SavePng(path, image));
}

// Window and resolution are both 640 by 480, which the width check and the pixel positions of the
// tests rely on. The text ends with a line end, so it can be put after other keys as it is.
std::string ScreenSettings() {
  return "RESOLUTIONX=640\r\nRESOLUTIONY=480\r\nWINDOWMODE=YES\r\nWINDOWWIDTH=640\r\nWINDOWHEIGHT=480\r\n"
         "MUSICENABLED=NO\r\nSOUNDENABLED=NO\r\nSCREENSAVER=NO\r\nGLOBAL=NO\r\nCREDITS=NO\r\n";
}

// The started programs are steered through environment variables, which they inherit from this
// process. They must therefore be set before a button starts a program, and are taken away again
// so that later tests in the same process don't see them.
class StudioMainE2E : public ::testing::Test {
 protected:
  void SetUp() override {
    const stdfs::path layouts = stdfs::path(OMBRIX_SOURCE_DIR) / "demo/Projects/Layouts";
    // The recursive copies below create only the last folder of their target, so its parents have
    // to exist first.
    stdfs::create_directories(f_.studio / "Projects/Layouts");
    stdfs::copy(layouts / "default_selection", f_.studio / "Projects/Layouts/default_selection",
                stdfs::copy_options::recursive);
    // The copy gets a name with a space, so a layout path that is split at spaces on its way to a
    // program shows up in the tests.
    stdfs::copy(layouts / "default_list", f_.studio / "Projects/Layouts/Neon Blue", stdfs::copy_options::recursive);
    // The programs' folder: the real front end and a stand-in editor.
    stdfs::create_directories(bin_);
    // Links under the program names the studio starts, in a folder whose own name holds a space.
    stdfs::create_symlink(OMBRIX_BINARY, bin_ + "/ombrix");
    stdfs::create_symlink(FAKE_EMULATOR_PATH, bin_ + "/OmbrixLayoutEditor");
    for (const auto& [name, value] :
         std::initializer_list<std::pair<const char*, std::string>>{
             {"OMBRIX_VIDEO", "headless"}, {"OMBRIX_AUDIO", "none"}, {"OMBRIX_CLOCK", "virtual"},
             {"OMBRIX_MAX_SECONDS", "3"}, {"OMBRIX_FRAME_DUMP", frames_},
             {"OMBRIX_INPUT_SCRIPT", f_.studio / "input.txt"}, {"OMBRIX_MESSAGE_LOG", f_.studio / "messages.log"},
             {"FAKE_EMU_OUT", f_.studio / "editor.txt"}, {"FAKE_EMU_ENV", "OMBRIX_HOME"}})
      ::setenv(name, value.c_str(), 1);
    stdfs::create_directories(frames_);
    WriteBytes(f_.studio / "Ombrixfe.key", "ESCAPE=27\r\nDOWN=40\r\nUP=38\r\n");
    // The name after "snap" becomes the picture's file name: ShownFrame looks for shown.png in the
    // frames folder.
    WriteBytes(f_.studio / "input.txt", "1900 snap shown\n");
    // Comes after the folders and the environment are complete; the project is made through the
    // form, so it needs Start first.
    f_.Start(bin_);
    f_.NewProject("Arcade Hall");
  }
  void TearDown() override {
    for (const char* name : {"OMBRIX_VIDEO", "OMBRIX_AUDIO", "OMBRIX_CLOCK", "OMBRIX_MAX_SECONDS", "OMBRIX_FRAME_DUMP",
                             "OMBRIX_INPUT_SCRIPT",
                             "OMBRIX_MESSAGE_LOG", "FAKE_EMU_OUT", "FAKE_EMU_ENV"})
      ::unsetenv(name);
  }
  // The frame the front end showed after its start (a "snap" of its input script).
  std::optional<ombrix::video::Picture> ShownFrame() {
    auto frame = ombrix::video::LoadPicture(frames_ + "/shown.png");
    // Deleted once loaded, so a later run that shows nothing yields no picture instead of the one
    // from the run before. Removing a file that isn't there is no error.
    stdfs::remove(frames_ + "/shown.png");
    return frame;
  }

  // Declared before bin_ and frames_, whose initial values are built from its folder; members are
  // initialised in the order of declaration.
  StudioMainFixture f_{"main_e2e"};
  std::string bin_ = f_.studio / "programs dir";
  std::string frames_ = f_.studio / "frames";
};

TEST_F(StudioMainE2E, ActivateAndRunThenTestScreenStartTheFrontEnd) {
  TOmbrixStudioMain& form = *f_.form;
  const std::string folder = form.Project().ProjectFolder();
  f_.AddScreens({{"Menu.SELECTOR.CFG",
                  "ISSELECTIONSCREEN=YES\r\nUSEGAMELIST=YES\r\nGAMELIST=" + folder + "/Menu.SELECTOR.CFG.CONFLIST\r\n"
                  "ROMDIR=" + folder + "/\r\nROMEXTENSION=CFG\r\nSORTED=NO\r\nSNAPDIR=" + folder + "/images\r\n"
                  "SNAPEXTENSION=png\r\nTEMPLATEDIR=Projects\\Layouts\\default_selection\r\n" + ScreenSettings()},
                 {"Mame.LIST.CFG", "ROMDIR=roms\r\nTEMPLATEDIR=" + f_.studio / "Projects/Layouts/Neon Blue/" + "\r\n" +
                                       ScreenSettings()},
                 {"Puzzle.LIST.CFG", "ROMDIR=puzzle\r\n" + ScreenSettings()}});
  form.TreeScreensDragDrop(1, nullptr);  // Menu
  // A plain pointer into the tree, which keeps ownership. Menu had to be dropped on the root first
  // for this node to exist.
  HierarchyNode* menu = form.Project().Tree().Roots().front().get();
  // Rows 0 and 2 are Mame and Puzzle. Mame goes in first and so becomes the first entry of Menu's
  // CONFLIST, the file that GAMELIST names above.
  form.TreeScreensDragDrop(0, menu);
  form.TreeScreensDragDrop(2, menu);
  SolidPng(f_.studio / "pictures/red.png", 255, 0, 0);
  // Row 0 is Mame, so the red picture belongs to the entry that is selected when the front end
  // opens Menu.
  form.Project().AssociateImage(0, f_.studio / "pictures/red.png");
  WriteBytes(f_.studio / "plugnplay/Sports.pnp", "ConfigName=plugnplay\\sports.cfg\r\n");

  form.btRunOmbrix->click();
  // The frame, the log and config.ombrix can only be judged once the front end has ended.
  ASSERT_TRUE(ChildrenEnded());
  EXPECT_EQ(ReadBytes(f_.studio / "config.ombrix"), "ConfigName=" + folder + "/Menu.SELECTOR.CFG\r\n");
  EXPECT_TRUE(stdfs::exists(f_.studio / "plugnplay/Sports.pnx"));
  const auto selection = ShownFrame();
  ASSERT_TRUE(selection);
  // Stops the test on a frame of another width, for which position 470, 175 would mean nothing.
  ASSERT_EQ(selection->width, 640);
  EXPECT_EQ(selection->At(470, 175), kRed);  // the first entry's picture in the snapshot zone

  // The list screen tested on its own: its layout, not the selection screen's; its parental
  // lock is not asked for, and the studio says so first.
  WriteBytes(form.Project().ProjectPath("Mame.LIST.CFG.access"), "ABCDEF\r\n");
  // Leaves only what the test run itself says for the exact comparison below.
  f_.prompts.messages.clear();
  f_.SelectRowOf("Mame");
  form.Button(QStringLiteral("Test Screen"))->click();
  EXPECT_EQ(f_.prompts.messages, (std::vector<std::string>{"This screen is normally protected by parental control , "
                                                           "In test mode it is temporary disabled to run the screen."}));
  ASSERT_TRUE(ChildrenEnded());
  const auto list = ShownFrame();
  const auto listBackground = ombrix::video::LoadPicture(f_.studio / "Projects/Layouts/Neon Blue/background.png");
  const auto menuBackground = ombrix::video::LoadPicture(f_.studio / "Projects/Layouts/default_selection/background.png");
  ASSERT_TRUE(list && listBackground && menuBackground);
  // The two layouts must differ at this pixel, otherwise the next check would pass with the wrong
  // layout too.
  ASSERT_NE(listBackground->At(5, 5), menuBackground->At(5, 5));
  EXPECT_EQ(list->At(5, 5), listBackground->At(5, 5));
  EXPECT_EQ(ReadBytes(f_.studio / "messages.log"), "");
  // Testing Mame alone leaves the activation as it was: the file still names Menu.
  EXPECT_EQ(ReadBytes(f_.studio / "config.ombrix"), "ConfigName=" + folder + "/Menu.SELECTOR.CFG\r\n");
  EXPECT_TRUE(f_.prompts.errors.empty());
}

TEST_F(StudioMainE2E, TheEditorGetsTheLayoutPathAsOneArgument) {
  TOmbrixStudioMain& form = *f_.form;
  // "/" binds tighter than "+", so the path is joined first and the key and line end are put
  // around it. The folder ends with a slash, and the editor's argument must still hold just one
  // before Layout.cfg.
  f_.AddScreens({{"Mame.LIST.CFG", "TEMPLATEDIR=" + f_.studio / "Projects/Layouts/Neon Blue/" + "\r\n"},
                 {"Bare.LIST.CFG", "ROMDIR=roms\r\n"}});
  f_.SelectRowOf("Mame");
  form.ListEntry(ScreenCommand::OpenInEditor)->trigger();
  ASSERT_TRUE(ChildrenEnded());
  const std::string record = ReadBytes(f_.studio / "editor.txt");
  // One unbroken run of lines: program, single argument, working folder, OMBRIX_HOME. A path split
  // at "Neon Blue" would give two "arg" lines and no match. Searching instead of comparing lets
  // the record hold more text around it.
  const std::string expected = "arg \"" + bin_ + "/OmbrixLayoutEditor\"\narg \"" + f_.studio /
                               "Projects/Layouts/Neon Blue/Layout.cfg" + "\"\ncwd \"" + form.Project().ProjectFolder() +
                               "\"\nenv OMBRIX_HOME \"" + f_.studio.Path() + "\"\n";
  EXPECT_NE(record.find(expected), std::string::npos) << record;

  // A screen without a layout folder starts nothing.
  stdfs::remove(f_.studio / "editor.txt");
  // The first record was deleted above, so a file found after this command could only come from a
  // second start.
  f_.SelectRowOf("Bare");
  form.ListEntry(ScreenCommand::OpenInEditor)->trigger();
  ASSERT_TRUE(ChildrenEnded());
  EXPECT_FALSE(stdfs::exists(f_.studio / "editor.txt"));
  EXPECT_EQ(f_.prompts.messages, (std::vector<std::string>{"This screen has no layout folder (TEMPLATEDIR)."}));
}

// A project and a screen named with accents in the studio's own dialogs: the folder and the
// screen file are named in UTF-8 on disk, the files that name them hold the same bytes, the
// studio shows the names as typed, and the front end opens the screen of the activated project.
TEST_F(StudioMainE2E, AProjectAndAScreenNamedWithAccentsAreUtf8OnDiskAndOpenInTheFrontEnd) {
  TOmbrixStudioMain& form = *f_.form;
  // SetUp has this layout only under the name "Neon Blue". The screen made below is expected to
  // show its background, so it is needed under its own name as well.
  stdfs::copy(stdfs::path(OMBRIX_SOURCE_DIR) / "demo/Projects/Layouts/default_list",
              f_.studio / "Projects/Layouts/default_list", stdfs::copy_options::recursive);
  // Puts the real dialogs in place of the scripted New Project answer that SetUp left registered.
  InstallStudioDialogs(form);
  // The literal is split after \x89 because a hex escape takes all hex digits that follow:
  // "\x89cran" would read the c as part of the number.
  const std::string project = "Caf\xC3\xA9 Hall", screen = "\xC3\x89" "cran R\xC3\xA9tro";
  // Queued before the call that opens the dialog: that call blocks in the dialog's own event loop,
  // and the timer fires there. Queued afterwards, it would never be reached.
  QTimer::singleShot(0, [] {
    auto* dialog = qobject_cast<TNewProjectDlg*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    dialog->EditName->setText(QStringLiteral(u"Caf\u00E9 Hall"));
    dialog->OKBtn->click();
  });
  form.BtNewProjectClick();
  const std::string folder = f_.studio / ("Projects/" + project);
  ASSERT_EQ(form.Project().ProjectFolder(), folder);
  EXPECT_TRUE(stdfs::is_directory(folder + "/images"));

  QTimer::singleShot(0, [] {
    auto* dialog = qobject_cast<TNewScreenDlg*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    dialog->EditName->setText(QStringLiteral(u"\u00C9cran R\u00E9tro"));
    dialog->RadioGameList->setChecked(true);
    // Queued before OK is clicked, since the click leads on to the properties dialog, whose event
    // loop then runs this inner step.
    QTimer::singleShot(0, [] {
      auto* properties = qobject_cast<TSimplePropertiesDlg*>(QApplication::activeModalWidget());
      ASSERT_NE(properties, nullptr);
      properties->btOk->click();
    });
    dialog->OKBtn->click();
  });
  form.Button(QStringLiteral("New Screen"))->click();
  // The ending .LIST.CFG follows from the game list choice in the dialog; the accented name is
  // kept byte for byte.
  const std::string screenFile = folder + "/" + screen + ".LIST.CFG";
  ASSERT_TRUE(stdfs::is_regular_file(screenFile));
  const std::string keys = ReadBytes(screenFile);
  EXPECT_NE(keys.find("CONFIGNAME=" + screen + "\r\n"), std::string::npos) << keys;
  EXPECT_NE(keys.find("SNAPDIR=" + folder + "/images"), std::string::npos) << keys;

  ASSERT_EQ(form.ListBoxScreens->count(), 1);
  EXPECT_EQ(form.ListBoxScreens->item(0)->text(), QStringLiteral(u"\u00C9cran R\u00E9tro"));
  // Row 0 becomes the root of the hierarchy, which makes its screen the one that activation writes
  // to config.ombrix.
  form.TreeScreensDragDrop(0, nullptr);
  ASSERT_EQ(form.TreeScreens->topLevelItemCount(), 1);
  EXPECT_EQ(form.TreeScreens->topLevelItem(0)->text(0), QStringLiteral(u"\u00C9cran R\u00E9tro"));

  form.btRunOmbrix->click();
  ASSERT_TRUE(ChildrenEnded());
  EXPECT_EQ(ReadBytes(f_.studio / "config.ombrix"), "ConfigName=" + screenFile + "\r\n");
  EXPECT_NE(ReadBytes(folder + "/tree.sav").find(screen), std::string::npos);
  EXPECT_EQ(ReadBytes(f_.studio / "messages.log"), "");
  const auto shown = ShownFrame();
  const auto background =
      ombrix::video::LoadPicture(f_.studio / "Projects/Layouts/default_list/background.png");
  ASSERT_TRUE(shown && background);
  EXPECT_EQ(shown->At(5, 5), background->At(5, 5));
  EXPECT_TRUE(f_.prompts.errors.empty());
}

}  // namespace
