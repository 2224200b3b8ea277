// The hardware manager's game page, the making of the emulator's XML list from the folder
// page, and the GP-Wiz49 page.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <filesystem>

#include "platform/fs/fs.h"
#include "studio/hardware/forms/file_dialogs.h"
#include "tests/studio_hardware/hardware_form_support.h"

namespace {

using hardware_test::HardwareWindow;
using studio_test::ReadBytes;
using studio_test::WriteBytes;
using Lines = std::vector<std::string>;
namespace stdfs = std::filesystem;

constexpr int kFolderPage = 0, kGamePage = 2, kGpWizPage = 4;
const std::string kFixture = std::string(HARDWARE_TEST_DATA) + "/listxml_0251_trimmed.xml";

// Matches the caption exactly. A miss is recorded as a failure, and the first box is returned so
// that the caller still has a valid pointer; later checks then look at the wrong box.
QCheckBox* Box(TLedWizDlg& d, const char* caption) {
  for (QCheckBox* box : d.ControlBoxes)
    if (box->text() == QString::fromLatin1(caption)) return box;
  ADD_FAILURE() << caption;
  return d.ControlBoxes.front();
}

Lines Entries(const QListWidget* list) {
  Lines out;
  for (int i = 0; i < list->count(); ++i) out.push_back(list->item(i)->text().toStdString());
  return out;
}

// Wants exactly one match, so a doubled entry fails too. ASSERT_EQ leaves just this helper: the
// test goes on with the former game current.
void Select(QListWidget* list, const char* entry) {
  const auto found = list->findItems(QString::fromLatin1(entry), Qt::MatchExactly);
  ASSERT_EQ(found.size(), 1) << entry;
  list->setCurrentItem(found.front());
}

// A line reads board/port:control,intensity;2, so 1/2:PLAYER 1 BUTTON 1,30;2 later turns up as
// PB:1,2;30. START and player 2's controls have no line here and serve as the unwired case.
void WriteCabinet(const HardwareWindow& w) {
  WriteBytes(w.LedFolder() + "/LedWiz1.conf",
             "1/1:PLAYER 1 COIN,48;2\r\n1/2:PLAYER 1 BUTTON 1,30;2\r\n1/3:PLAYER 1 JOYUP,48;2\r\n"
             "1/4:PLAYER 1 JOYDOWN,48;2\r\n1/5:PLAYER 1 JOYLEFT,48;2\r\n1/6:PLAYER 1 JOYRIGHT,48;2\r\n");
  WriteBytes(w.LedFolder() + "/LedWiz2.conf", "2/9:PLAYER 1 BUTTON 1,12;2\r\n");
}

TEST(GamePageForm, TickedControlsBecomeTheGamesLedFile) {
  HardwareWindow w;
  WriteCabinet(w);
  // Port 7 differs from the wired port 3 and START is not wired at all, so lines copied from this
  // file can be told from lines made anew.
  WriteBytes(w.LedFolder() + "/pacman.led", "PLAYER 1 JOYUP/PB:1,7;48\r\nPLAYER 1 START/SB:1,8\r\n");
  WriteBytes(w.LedFolder() + "/dkong.LED", "");
  stdfs::create_directories(w / "metadata");
  WriteBytes(w / "metadata/fulllist.txt", "Name \"Title\"\r\npacman \"Pac-Man (Midway)\"\r\n");
  w.Open();
  TLedWizDlg& d = w.dialog();
  w.ShowPage(kGamePage);
  // No XML path is set in this test, so showing the page warns once and leaves BtMameXml disabled.
  EXPECT_EQ(w.prompts.messages, Lines{"XML Mame file is no found. autogenerate function disabled!"});
  EXPECT_FALSE(d.BtMameXml->isEnabled());
  EXPECT_EQ(Entries(d.ListBoxGameList), (Lines{"_Default", "dkong", "pacman"}));
  EXPECT_TRUE(Box(d, "PLAYER 1 BUTTON 1")->isEnabled());
  EXPECT_FALSE(Box(d, "PLAYER 2 BUTTON 1")->isEnabled());

  // A game's file ticks its controls; the lines follow the present wiring, a control no
  // longer wired adds none.
  Select(d.ListBoxGameList, "pacman");
  EXPECT_TRUE(Box(d, "PLAYER 1 JOYUP")->isChecked());
  EXPECT_TRUE(Box(d, "PLAYER 1 START")->isChecked());
  // The file's port 7 has become port 3 with intensity 48, as LedWiz1.conf says. START is ticked
  // but has no port, so it adds no line.
  EXPECT_EQ(d.GameLines, (Lines{"PLAYER 1 JOYUP/PB:1,3;48", "PLAYER 1 JOYUP/SB:1,3"}));
  EXPECT_EQ(d.ListBoxGameList->toolTip(), QStringLiteral("Pac-Man (Midway)"));
  Box(d, "PLAYER 1 BUTTON 1")->setChecked(true);  // wired on two boards
  // Unticking takes both JOYUP lines away. BUTTON 1 remains with a PB and SB pair for each of its
  // two boards, four lines, board 1 first.
  Box(d, "PLAYER 1 JOYUP")->setChecked(false);
  EXPECT_EQ(d.GameLines, (Lines{"PLAYER 1 BUTTON 1/PB:1,2;30", "PLAYER 1 BUTTON 1/SB:1,2",
                                "PLAYER 1 BUTTON 1/PB:2,9;12", "PLAYER 1 BUTTON 1/SB:2,9"}));
  // Saving copies one set of lines to every selected game.
  d.ListBoxGameList->item(0)->setSelected(true);
  d.ListBoxGameList->item(2)->setSelected(true);
  d.btsavegamecfg->click();
  EXPECT_EQ(w.prompts.messages.back(), "Done!");
  const std::string saved = "PLAYER 1 BUTTON 1/PB:1,2;30\r\nPLAYER 1 BUTTON 1/SB:1,2\r\n"
                            "PLAYER 1 BUTTON 1/PB:2,9;12\r\nPLAYER 1 BUTTON 1/SB:2,9\r\n";
  EXPECT_EQ(ReadBytes(w.LedFolder() + "/_Default.led"), saved);
  EXPECT_EQ(ReadBytes(w.LedFolder() + "/pacman.led"), saved);
  // Another game: the boxes are cleared first.
  Select(d.ListBoxGameList, "dkong");
  // dkong was row 1, between the two saved rows, so its file is still empty and a tick here could
  // only be left over from pacman.
  EXPECT_FALSE(Box(d, "PLAYER 1 BUTTON 1")->isChecked());
  EXPECT_TRUE(d.GameLines.empty());
  EXPECT_EQ(d.FPreviousGame, "pacman");
  d.CheckBoxRomToTitle->setChecked(true);
  EXPECT_EQ(Entries(d.ListBoxGameList), (Lines{"_Default", "dkong", "Pac-Man (Midway)"}));

  // A user's game list.
  WriteBytes(w / "mine.GAMELIST", "pacman.zip\r\nzipzap\r\n../up.zip\r\n");
  // The chooser stays installed until it is replaced and this one refers to locals of the test, so
  // it is cleared right after the click.
  ombrix::hardware::SetFileChooser([&](QWidget*, const ombrix::hardware::FileDialogRequest& r) {
    EXPECT_EQ(r.filter, QStringLiteral("Game List (*.GAMELIST)"));
    return QString::fromStdString(w / "mine.GAMELIST");
  });
  d.btLoadGame->click();
  ombrix::hardware::SetFileChooser({});
  d.CheckBoxRomToTitle->setChecked(false);
  // The loaded list replaces the games from the folder, behind _Default. pacman.zip loses its
  // extension and turns to capitals, while zipzap, which has no extension, stays as written.
  EXPECT_EQ(Entries(d.ListBoxGameList), (Lines{"_Default", "../UP", "PACMAN", "zipzap"}));
  d.ListBoxGameList->item(1)->setSelected(true);
  d.btsavegamecfg->click();
  EXPECT_EQ(w.prompts.errors, Lines{"Not a file name, not saved: ../UP"});
  // Joined to the LED folder, ../UP.led would land here, one level up in the installation folder.
  EXPECT_FALSE(stdfs::exists(w / "UP.led"));
}

TEST(GamePageForm, AutogenerationFromTheEmulatorsList) {
  HardwareWindow w;
  WriteCabinet(w);
  stdfs::copy_file(kFixture, w / "OmbrixMame.Xml");
  WriteBytes(w.LedFolder() + "/sf2.led", "mine\r\n");
  w.Open();
  TLedWizDlg& d = w.dialog();
  d.FXmlPath = w / "OmbrixMame.Xml";
  w.ShowPage(kGamePage);
  EXPECT_TRUE(d.BtMameXml->isEnabled());
  // One scripted refusal: the first click leaves the list as it was, and the second, with no
  // answer left in the queue, counts as agreed.
  w.prompts.confirmAnswers = {false};
  d.BtGameListFromXML->click();
  EXPECT_EQ(w.prompts.confirmations, Lines{"Confirm building list from :" + d.FXmlPath + " ?"});
  EXPECT_EQ(d.ListBoxGameList->count(), 2);  // "_Default" and "sf2"
  d.BtGameListFromXML->click();
  EXPECT_EQ(d.ListBoxGameList->count(), 13);
  EXPECT_EQ(d.windowTitle(), QStringLiteral("OmbrixFE Hardware Manager"));  // not a name of the list

  d.CheckBoxNewRomsOnly->setChecked(true);
  d.BtMameXml->click();
  EXPECT_EQ(w.prompts.messages.back(),
            "All Settings for game have been done! You can use as is or if you need modify for some game.");
  EXPECT_EQ(ReadBytes(w.LedFolder() + "/sf2.led"), "mine\r\n");
  // Five controls, two lines each. The game has two coins and two players, but only player 1 is
  // wired; BUTTON 1 is wired yet missing here because the game uses no button.
  EXPECT_EQ(ReadBytes(w.LedFolder() + "/pacman.led"),
            "PLAYER 1 COIN/PB:1,1;48\r\nPLAYER 1 COIN/SB:1,1\r\nPLAYER 1 JOYUP/PB:1,3;48\r\nPLAYER 1 JOYUP/SB:1,3\r\n"
            "PLAYER 1 JOYDOWN/PB:1,4;48\r\nPLAYER 1 JOYDOWN/SB:1,4\r\nPLAYER 1 JOYLEFT/PB:1,5;48\r\n"
            "PLAYER 1 JOYLEFT/SB:1,5\r\nPLAYER 1 JOYRIGHT/PB:1,6;48\r\nPLAYER 1 JOYRIGHT/SB:1,6\r\n");
  EXPECT_EQ(d.ListBoxGameList->currentRow(), 0);
  EXPECT_FALSE(d.Gauge1->isVisible());
  EXPECT_EQ(d.windowTitle(), QStringLiteral("OmbrixFE Hardware Manager"));
  stdfs::remove(w / "OmbrixMame.Xml");
  d.BtMameXml->click();
  EXPECT_EQ(w.prompts.messages.back(), d.FXmlPath + " not found!");
}

TEST(GamePageForm, WithoutAnExistingLedFolderNothingIsSavedOrGenerated) {
  HardwareWindow w;
  WriteCabinet(w);
  WriteBytes(w.LedFolder() + "/pacman.led", "");
  stdfs::copy_file(kFixture, w / "OmbrixMame.Xml");
  stdfs::create_directories(w / "Projects/Arcade");
  // The current folder belongs to the whole process and is put back at the end. A file written by
  // a relative path would show up in the is_empty check.
  const std::string before = ombrix::fs::GetCurrentFolder();
  ombrix::fs::SetCurrentFolder(w / "Projects/Arcade");  // a project is open
  w.Open();
  TLedWizDlg& d = w.dialog();
  d.FXmlPath = w / "OmbrixMame.Xml";
  w.ShowPage(kGamePage);
  ASSERT_EQ(d.ListBoxGameList->count(), 2);
  const std::string refusal = "Ledwiz folder is not specified or does not exist, Setting function are disabled.";
  for (const std::string& folder : {std::string(), w / "no such folder"}) {
    SCOPED_TRACE(folder);
    d.EditLedWizFolder->setText(QString::fromStdString(folder));
    d.ListBoxGameList->item(0)->setSelected(true);
    w.prompts.messages.clear();
    d.btsavegamecfg->click();
    EXPECT_EQ(w.prompts.messages, Lines{refusal});
    w.prompts.messages.clear();
    d.BtMameXml->click();
    EXPECT_EQ(w.prompts.messages, Lines{refusal});
    EXPECT_TRUE(w.prompts.confirmations.empty());  // refused before the question
  }
  EXPECT_TRUE(stdfs::is_empty(w / "Projects/Arcade"));
  EXPECT_FALSE(stdfs::exists(w / "no such folder"));
  ombrix::fs::SetCurrentFolder(before);
}

void WriteProgram(const std::string& path, const std::string& body) {
  WriteBytes(path, "#!/bin/sh\n" + body);
  stdfs::permissions(path, stdfs::perms::owner_all);
}

TEST(FolderPageForm, TheEmulatorsListIsMadeWithAWaitThatCanBeCancelled) {
  HardwareWindow w;
  // A folder named in UTF-8, as Linux names them.
  const std::string emu = w / "\xc3\xa9mulateurs";
  stdfs::create_directories(emu);
  WriteProgram(emu + "/quick", "echo '<machine name=\"pacman\">'\n");
  // exec puts sleep in the shell's own process, so ending that process leaves no sleep running
  // behind it. The thirty seconds keep the job alive until it is cancelled.
  WriteProgram(emu + "/endless", "echo '<machine name=\"x\">'\nexec sleep 30\n");
  WriteBytes(emu + "/OmbrixMame.Xml", "an older list\n");
  w.Open();
  TLedWizDlg& d = w.dialog();
  d.SetXmlScript(LEDWIZ_MAKE_XML, std::chrono::seconds(60));
  // The chooser holds this string by reference, so assigning to it later changes the answer of the
  // same chooser.
  std::string program = emu + "/quick";
  ombrix::hardware::SetFileChooser([&](QWidget*, const ombrix::hardware::FileDialogRequest& r) {
    EXPECT_TRUE(r.executables);
    return QString::fromStdString(program);
  });
  d.Button4->click();
  EXPECT_EQ(d.EditMame->text().toStdString(), program);
  // The click has returned with the job still running; QTRY_COMPARE_WITH_TIMEOUT runs the event
  // loop until the closing message arrives.
  EXPECT_TRUE(d.ButtonCancelXml->isVisible());
  QTRY_COMPARE_WITH_TIMEOUT(w.prompts.messages.size(), size_t{1}, 10000);
  EXPECT_EQ(w.prompts.messages[0], "Process completed. You are now ready to configure your LED-Wiz");
  // Made in the installation folder, read there over an older one beside the emulator.
  EXPECT_EQ(d.FXmlPath, w / "OmbrixMame.Xml");
  EXPECT_EQ(ReadBytes(d.FXmlPath), "<machine name=\"pacman\">\n");
  EXPECT_EQ(ReadBytes(emu + "/OmbrixMame.Xml"), "an older list\n");
  EXPECT_FALSE(d.LabelPleaseWait->isVisible());

  program = emu + "/endless";
  d.Button4->click();
  // The output gathers in the .part file until the list is complete, so its presence shows that
  // there is a running job to cancel.
  QTRY_VERIFY(stdfs::exists(w / "OmbrixMame.Xml.part"));
  d.ButtonCancelXml->click();
  ombrix::hardware::SetFileChooser({});
  // Checked without waiting: by the time the click returns, the error is reported and the partial
  // file is removed.
  EXPECT_EQ(w.prompts.errors, Lines{"The XML game list was not made: Cancelled."});
  EXPECT_FALSE(stdfs::exists(w / "OmbrixMame.Xml.part"));
  EXPECT_FALSE(d.ButtonCancelXml->isVisible());
}

TEST(GpWizPageForm, ModeFileIsWrittenInTheInstallationFolder) {
  HardwareWindow w;
  stdfs::copy_file(kFixture, w / "OmbrixMame.Xml");
  stdfs::create_directories(w / "Projects/Arcade");
  const std::string before = ombrix::fs::GetCurrentFolder();
  ombrix::fs::SetCurrentFolder(w / "Projects/Arcade");  // a project is open
  w.Open();
  TLedWizDlg& d = w.dialog();
  w.ShowPage(kGpWizPage);
  EXPECT_EQ(w.prompts.messages, Lines{"Mame Emulator is not specified! It is necessary to use automatic generation!"});
  EXPECT_FALSE(d.btGenerateGPWiz->isEnabled());
  d.FXmlPath = w / "OmbrixMame.Xml";
  // Setting the tab that is already current changes nothing, so the test leaves the page and comes
  // back to have the XML path looked at again.
  w.ShowPage(kFolderPage);
  w.ShowPage(kGpWizPage);
  EXPECT_TRUE(d.btGenerateGPWiz->isEnabled());
  // Type 2 gives the modes from 11 up: pacman, a 4-way game, gets 14 where the other base gives 4.
  d.RadioButtonType2->setChecked(true);
  d.btGenerateGPWiz->click();
  EXPECT_EQ(d.windowTitle(), QStringLiteral("OmbrixFE Hardware Manager"));
  const std::string file = ReadBytes(w / "control.gpwiz");
  // 4roses=11 and 500gp=17 take 11 and 10 bytes with their line ends; four more reach 25 and show
  // that arkanoid follows.
  EXPECT_EQ(file.substr(0, 25), "4roses=11\r\n500gp=17\r\narka");
  EXPECT_NE(file.find("\r\npacman=14\r\n"), std::string::npos);
  EXPECT_FALSE(stdfs::exists(w / "Projects/Arcade/control.gpwiz"));
  EXPECT_FALSE(d.btSaveGPWIZ->isEnabled());
  // An edit, saved only on OK.
  d.MemoGPWiz->setPlainText(QStringLiteral("pacman=3\nmine=7"));
  EXPECT_TRUE(d.btSaveGPWIZ->isEnabled());
  w.prompts.confirmAnswers = {false};
  d.btSaveGPWIZ->click();
  EXPECT_EQ(w.prompts.confirmations.back(), "Confirm save to control.gpwiz file?");
  EXPECT_TRUE(d.btSaveGPWIZ->isEnabled());
  EXPECT_EQ(ReadBytes(w / "control.gpwiz"), file);
  d.btSaveGPWIZ->click();
  // The text's single line feeds are saved as CR LF, and the last line gets an ending too.
  EXPECT_EQ(ReadBytes(w / "control.gpwiz"), "pacman=3\r\nmine=7\r\n");
  EXPECT_FALSE(d.btSaveGPWIZ->isEnabled());
  ombrix::fs::SetCurrentFolder(before);
}

}  // namespace
