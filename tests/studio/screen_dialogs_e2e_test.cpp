// The per-screen dialogs and the real front end, headless: keys captured in the keys
// manager move the list, a launcher made in the studio is an entry of the selection screen
// that runs its program, a start-up game runs at the front end's start, and a parental code
// set in the studio opens its screen for the right sequence only.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "studio/forms/attach_plugin_dlg.h"
#include "studio/forms/control_parent_dlg.h"
#include "studio/forms/external_launcher_dlg.h"
#include "studio/forms/keys_manager_dlg.h"
#include "studio/forms/password_dlg.h"
#include "studio/forms/startup_game_dlg.h"
#include "studio/model/studio_project.h"
#include "tests/e2e/e2e_support.h"
#include "tests/studio/studio_test_support.h"

namespace {

namespace stdfs = std::filesystem;
using namespace ombrix::studio;
using e2e::ReadFile;
using e2e::WriteFile;

struct FrontEndRun {
  std::string log;
  bool ended = false;
};

FrontEndRun RunFrontEnd(const std::string& home, const std::string& script, const char* maxSeconds,
                        std::map<std::string, std::string> env = {}) {
  WriteFile(home, "input.txt", script);
  env["OMBRIX_INPUT_SCRIPT"] = home + "/input.txt";
  env["OMBRIX_MAX_SECONDS"] = maxSeconds;
  env["OMBRIX_DEBUG_LOG"] = home + "/debug.log";
  FrontEndRun run;
  run.ended = e2e::RunOmbrix(home, "", env).ended;
  run.log = ReadFile(home + "/debug.log");
  return run;
}

size_t Count(const std::string& text, const std::string& needle) {
  size_t n = 0;
  for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++n;
  return n;
}

// The list index saved in a ".mem" list position file: its row (on the page) plus its first
// shown item, two little-endian 32-bit numbers.
int32_t SavedIndex(const std::string& mem) {
  if (mem.size() < 8) return -1;
  const auto at = [&mem](size_t i) {
    return int32_t(uint8_t(mem[i]) | uint8_t(mem[i + 1]) << 8 | uint8_t(mem[i + 2]) << 16 |
                   uint32_t(uint8_t(mem[i + 3])) << 24);
  };
  return at(0) + at(4);
}

TEST(KeysManagerWithTheFrontEnd, KeysCapturedByTheOldMethodDriveTheList) {
  const std::string home = e2e::MakeInstallation("keys_manager");
  stdfs::remove(home + "/Ombrixfe.key");
  stdfs::create_directories(home + "/roms");
  for (const char* rom : {"alpha.zip", "bravo.zip", "charlie.zip", "delta.zip"}) WriteFile(home + "/roms", rom, "");

  // The first use: the old method, DOWN (step 9) given the J key, UP (step 8) the U key.
  TControlDlg dlg;
  dlg.StudioFolder = home;
  dlg.show();
  dlg.Button1->click();
  const Qt::Key keys[] = {Qt::Key_A,  Qt::Key_B,  Qt::Key_C,  Qt::Key_D,      Qt::Key_E,     Qt::Key_F,
                          Qt::Key_Escape, Qt::Key_U, Qt::Key_J, Qt::Key_Right, Qt::Key_Left, Qt::Key_1,
                          Qt::Key_2,  Qt::Key_F1, Qt::Key_F7, Qt::Key_F8,     Qt::Key_F9,    Qt::Key_F6};
  for (Qt::Key key : keys) {
    QTest::keyPress(&dlg, key);
    QTest::keyRelease(&dlg, key);
  }
  dlg.Button2->click();
  const std::string file = ReadFile(home + "/OmbrixFe.key");
  ASSERT_NE(file.find("DOWN=74\r\nUP=85\r\n"), std::string::npos) << file;

  // J moves the list down twice, U once up; the Down arrow is no longer a key of the list.
  const FrontEndRun run = RunFrontEnd(home, "500 key 74\n800 key 74\n1100 key 40\n1400 key 85\n1700 key 74\n2000 key 27\n", "8");
  ASSERT_TRUE(run.ended);
  EXPECT_EQ(Count(run.log, "INPUT:PLAYER1_DOWN"), 3u) << run.log;
  EXPECT_EQ(Count(run.log, "INPUT:PLAYER1_UP"), 1u) << run.log;
  EXPECT_EQ(run.log.find("OMBRIX_MAX_SECONDS reached"), std::string::npos);  // Escape ended it
  EXPECT_EQ(SavedIndex(ReadFile(home + "/Demo.LIST.CFG.mem")), 2);
}

TEST(LauncherWithTheFrontEnd, ALauncherMadeHereIsAnEntryThatRunsItsProgram) {
  studio_test::ScratchFolder studio("e2e_launcher");
  const std::string home = studio.Path();
  const stdfs::path layout = stdfs::path(OMBRIX_SOURCE_DIR) / "demo/Projects/Layouts/default_selection";
  stdfs::create_directories(studio / "Projects/Layouts");
  stdfs::copy(layout, studio / "Projects/Layouts/default_selection", stdfs::copy_options::recursive);
  studio_test::RecordingPrompts prompts;
  StudioProject project(home, prompts);
  ASSERT_EQ(project.CreateProject("Hall"), NewProjectResult::Created);
  const std::string folder = project.ProjectFolder();
  WriteFile(folder, "Menu.SELECTOR.CFG",
            "ISSELECTIONSCREEN=YES\r\nUSEGAMELIST=YES\r\nGAMELIST=Projects\\Hall\\Menu.SELECTOR.CFG.CONFLIST\r\n"
            "ROMDIR=Projects\\Hall\\\r\nROMEXTENSION=CFG\r\nSORTED=NO\r\nSORTED2=NO\r\n"
            "TEMPLATEDIR=Projects\\Layouts\\default_selection\r\nDICTIONNARY=Projects\\Hall\\configdisplaynames.txt\r\n"
            "RESOLUTIONX=640\r\nRESOLUTIONY=480\r\nWINDOWMODE=YES\r\nWINDOWWIDTH=640\r\nWINDOWHEIGHT=480\r\n"
            "MUSICENABLED=NO\r\nSOUNDENABLED=NO\r\nSCREENSAVER=NO\r\nGLOBAL=NO\r\nCREDITS=NO\r\n");
  WriteFile(folder, "Mame.LIST.CFG", "ROMDIR=roms\r\n");

  // The launcher, as the user makes it: a name with a blank, the program chosen with "...".
  TExternalLauncherDlg dlg;
  dlg.SetPrompts(&prompts);
  dlg.SetupNew(folder, home);
  dlg.show();
  dlg.EditName->setText(QStringLiteral("Fake Tool"));
  dlg.EditCommandeLine->setText(QStringLiteral(FAKE_EMULATOR_PATH " --from \"the studio\""));
  dlg.btOk->click();
  ASSERT_TRUE(dlg.Saved());
  ASSERT_EQ(dlg.LauncherFile(), "$run$_Fake Tool.LIST.CFG");

  project.RebuildScreenList();
  const auto menu = project.RowOfText("Menu");
  const auto launcher = project.RowOfText("Fake Tool");
  const auto mame = project.RowOfText("Mame");
  ASSERT_TRUE(menu && launcher && mame);
  HierarchyNode* root = project.AddScreenToHierarchy(*menu, nullptr);
  ASSERT_NE(project.DropOnNode(*mame, root), nullptr);
  ASSERT_NE(project.DropOnNode(*launcher, root), nullptr);
  project.SaveProject();
  ASSERT_EQ(ReadFile(folder + "/Menu.SELECTOR.CFG.CONFLIST"), "Mame.LIST.CFG\r\n$run$_Fake Tool.LIST.CFG\r\n");

  // The front end on the selection screen: the second entry, then PLAYER1_START.
  WriteFile(home, "config.ombrix", "ConfigName=" + folder + "/Menu.SELECTOR.CFG\r\n");
  WriteFile(home, "Ombrixfe.key", "ESCAPE=27\r\nDOWN=40\r\nUP=38\r\nPLAYER1_START=49\r\n");
  const std::string record = studio / "launched.txt";
  const FrontEndRun run = RunFrontEnd(home, "1500 key 40\n2000 key 49\n4000 key 27\n", "8", {{"FAKE_EMU_OUT", record}});
  ASSERT_TRUE(run.ended);
  EXPECT_NE(run.log.find("$run$_fake tool"), std::string::npos) << run.log;
  const std::string launched = ReadFile(record);
  EXPECT_EQ(e2e::FindInOrder(launched, {"arg \"" FAKE_EMULATOR_PATH "\"", "arg \"--from\"", "arg \"the studio\"", "end"}),
            -1)
      << launched;
}

TEST(StartupGameWithTheFrontEnd, TheGameChosenHereRunsAtStart) {
  const std::string home = e2e::MakeInstallation("startup_game");
  stdfs::create_directories(home + "/roms");
  for (const char* rom : {"galaga.zip", "pacman.zip"}) WriteFile(home + "/roms", rom, "");
  WriteFile(home, "Demo.LIST.CFG", ReadFile(home + "/Demo.LIST.CFG") + "MAMEEXE=" FAKE_EMULATOR_PATH "\r\nROMEXTENSION=zip\r\n");
  TStartupgamedlg dlg;
  dlg.Setup("Demo.LIST.CFG", home, home);
  dlg.show();
  ASSERT_EQ(dlg.ListBoxRoms->count(), 2);
  dlg.ListBoxRoms->setCurrentRow(1);
  dlg.CheckBoxRunAtStart->setChecked(true);
  dlg.btOk->click();

  const std::string record = home + "/launched.txt";
  const FrontEndRun run = RunFrontEnd(home, "", "4", {{"FAKE_EMU_OUT", record}});
  ASSERT_TRUE(run.ended);
  const std::string launched = ReadFile(record);
  EXPECT_NE(launched.find("pacman"), std::string::npos) << launched << run.log;
  EXPECT_EQ(launched.find("galaga"), std::string::npos) << launched;
}

TEST(ParentalControlWithTheFrontEnd, TheCodeSetHereOpensTheScreenForTheRightSequenceOnly) {
  // Typed into the password dialog: K, T, Left, 7, numpad 3, F4.
  const std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> typed = {
      {Qt::Key_K, Qt::NoModifier}, {Qt::Key_T, Qt::NoModifier},      {Qt::Key_Left, Qt::NoModifier},
      {Qt::Key_7, Qt::NoModifier}, {Qt::Key_3, Qt::KeypadModifier}, {Qt::Key_F4, Qt::NoModifier}};
  struct Case {
    const char* name;
    std::vector<int> codes;
    bool enters;
  };
  // Upper-cased, numpad 3 ("c") and F4 ("s") would be C and S: another sequence.
  const Case cases[] = {{"right", {75, 84, 37, 55, 99, 115}, true}, {"upper_cased", {75, 84, 37, 55, 67, 83}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string home = e2e::MakeInstallation(std::string("parental_code_") + c.name);
    const std::string screen = ReadFile(home + "/Demo.LIST.CFG") + "REPEATKEYDELAY=100\r\nSELECTCONFENABLED=YES\r\n";
    WriteFile(home, "Demo.LIST.CFG", screen);
    WriteFile(home, "Other.cfg", screen);

    TControlParentDlg dlg;
    dlg.Setup("Other.cfg", "Other", home, home);
    dlg.show();
    dlg.CheckBoxEnabled->setChecked(true);
    auto* capture = dlg.findChild<TPasswordDlg*>();
    ASSERT_NE(capture, nullptr);
    QTimer::singleShot(0, [&] {
      for (const auto& [key, modifiers] : typed) QTest::keyClick(capture, key, modifiers);
    });
    dlg.BtDefinePwd->click();
    dlg.Button1->click();
    ASSERT_TRUE(stdfs::exists(home + "/Other.cfg.access"));

    // The configuration list (PLAYER2_BT1), its second entry, PLAYER1_START, the sequence.
    std::string script = "500 key 65\n800 key 40\n1100 key 49\n";
    int t = 2000;
    for (int code : c.codes) {
      script += std::to_string(t) + " key " + std::to_string(code) + " down\n" + std::to_string(t + 112) + " key " +
                std::to_string(code) + " up\n";
      t += 300;
    }
    const FrontEndRun run = RunFrontEnd(home, script, "10");
    ASSERT_TRUE(run.ended);
    EXPECT_NE(run.log.find("Parental password asked"), std::string::npos) << run.log;
    EXPECT_EQ(run.log.find(" Load:Other.cfg") != std::string::npos, c.enters) << run.log;
    EXPECT_EQ(run.log.find("KT%7"), std::string::npos);  // the code never reaches the log
  }
}

TEST(PluginAttachmentWithTheFrontEnd, APluginAttachedHereRunsOnItsScreen) {
  // A screen of a project whose folder is written natively, as the studio writes new ones,
  // started by its full path as "Activate" names it.
  const std::string home = e2e::MakeInstallation("attached_plugin");
  stdfs::create_directories(home + "/plugins");
  stdfs::copy_file(stdfs::path(OMBRIX_SOURCE_DIR) / "demo/plugins/KeyLogger.ombplug", home + "/plugins/KeyLogger.ombplug");
  const std::string project = home + "/Projects/Hall";
  stdfs::create_directories(project);
  stdfs::copy_file(home + "/Demo.LIST.CFG", project + "/Mame.LIST.CFG");
  WriteFile(home, "config.ombrix", "ConfigName=" + project + "/Mame.LIST.CFG\r\n");

  TAttachPluginDlg dlg;
  dlg.Setup("Mame.LIST.CFG", "Mame", project, home);
  dlg.show();
  ASSERT_EQ(dlg.FileListBoxPlug->count(), 1);
  dlg.FileListBoxPlug->setCurrentRow(0);
  dlg.btTransfertPlug->click();
  dlg.btClose->click();
  ASSERT_EQ(ReadFile(home + "/plugins/Mame.LIST.CFG.plugin.load"), "KeyLogger.ombplug\r\n");

  const FrontEndRun run = RunFrontEnd(home, "500 key 75\n900 key 27\n", "6");
  ASSERT_TRUE(run.ended);
  EXPECT_NE(run.log.find("KeyLogger: key 75"), std::string::npos) << run.log;
}

}  // namespace
