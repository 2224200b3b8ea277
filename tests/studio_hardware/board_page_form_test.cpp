// The hardware manager's window, its folder page and board page: the settings file, board
// files with the pending-save rule, live sends, and the 10-second test that does not block.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include "studio/forms/folder_browser.h"
#include "studio/hardware/forms/led_run_driver.h"
#include "tests/studio_hardware/hardware_form_support.h"

namespace {

using hardware_test::HardwareWindow;
using studio_test::ReadBytes;
using studio_test::WriteBytes;
using Lines = std::vector<std::string>;

constexpr int kFolderPage = 0, kBoardPage = 1, kGamePage = 2;

void ChooseControl(QComboBox* combo, const char* name) {
  const int index = combo->findText(QString::fromLatin1(name));
  combo->setCurrentIndex(index);
  emit combo->activated(index);  // as the user's choice
}

TEST(HardwareWindowForm, SettingsFileAndTheFolderPage) {
  HardwareWindow w;
  w.dialog().show();
  // Without a settings file the first showing empties the folder field.
  EXPECT_EQ(w.dialog().EditLedWizFolder->text(), QString());
  // Cancelling the folder browser empties the field too.
  ombrix::studio::SetFolderChooser([](QWidget*, const QString& title) {
    EXPECT_EQ(title, QStringLiteral("Please specify a directory"));
    return QString();
  });
  w.dialog().EditLedWizFolder->setText(QStringLiteral("x"));
  w.dialog().Button3->click();
  EXPECT_EQ(w.dialog().EditLedWizFolder->text(), QString());
  ombrix::studio::SetFolderChooser({});
  w.dialog().EditLedWizFolder->setText(QString::fromStdString(w.LedFolder()));
  w.dialog().EditMame->setText(QString::fromStdString(w / "Emu/mame"));
  w.dialog().close();
  EXPECT_EQ(ReadBytes(w / "lamprigmanager.wizcfg"), w.LedFolder() + "\r\n" + (w / "Emu/mame") + "\r\n");

  // The next window reads it; the emulator's XML path follows the field.
  HardwareWindow again;
  WriteBytes(again / "lamprigmanager.wizcfg", again.LedFolder() + "\r\n/nowhere/mame\r\n");
  TLedWizDlg second;
  second.SetPrompts(&again.prompts);
  second.show();
  EXPECT_EQ(second.EditLedWizFolder->text().toStdString(), again.LedFolder());
  EXPECT_EQ(second.FXmlPath, again.Home() + "/OmbrixMame.Xml");  // the folder is missing: installation
  second.close();
}

TEST(HardwareWindowForm, BoardFilesAndThePendingSaveRule) {
  HardwareWindow w;
  w.Open();
  TLedWizDlg& d = w.dialog();
  w.ShowPage(kBoardPage);
  EXPECT_TRUE(w.prompts.messages.empty());
  EXPECT_TRUE(d.btSaveHDW->isEnabled());

  ChooseControl(d.ComboBox[6], "PLAYER 1 START");
  d.SpinEdit[6]->setValue(30);
  d.TrackBar1->setValue(4);
  // Another board: board 1 is saved without a question, the combos reset, the
  // intensities stay.
  d.ComboBoxLedwiz->setCurrentIndex(15);
  EXPECT_EQ(w.prompts.messages, Lines{"Setting Saved for  :LedWiz1"});
  const std::string board1 = ReadBytes(w.LedFolder() + "/LedWiz1.conf");
  EXPECT_NE(board1.find("1/7:PLAYER 1 START,30;4\r\n"), std::string::npos);
  EXPECT_EQ(board1.substr(0, 18), "1/1:<Nothing>,48;4");
  EXPECT_EQ(d.ComboBox[6]->currentText(), QStringLiteral("<Nothing>"));
  EXPECT_EQ(d.SpinEdit[6]->value(), 30);

  // Save with Cancel: nothing written, and no pending save afterwards.
  ChooseControl(d.ComboBox[0], "PLAYER 4 CUSTOM4");
  w.prompts.confirmAnswers = {false};
  d.btSaveHDW->click();
  EXPECT_EQ(w.prompts.confirmations, Lines{"Confirm Save of :" + w.LedFolder() + "/LedWiz16.conf ?"});
  w.ShowPage(kFolderPage);
  EXPECT_EQ(w.prompts.messages.size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(w.LedFolder() + "/LedWiz16.conf"));
  w.ShowPage(kBoardPage);
  d.btSaveHDW->click();
  const std::string board16 = ReadBytes(w.LedFolder() + "/LedWiz16.conf");
  EXPECT_EQ(board16.substr(0, 28), "16/1:PLAYER 4 CUSTOM4,48;4\r\n");
  EXPECT_EQ(std::count(board16.begin(), board16.end(), '\n'), 32);
  d.btSaveHDW->click();  // now it exists: one more question
  EXPECT_EQ(w.prompts.confirmations.back(),
            "File :" + w.LedFolder() + "/LedWiz16.conf already exists. Confirm overwrite ?");

  // Loading: an unknown control selects no item (written empty), "07" is no port.
  WriteBytes(w.LedFolder() + "/LedWiz16.conf", "16/3:PLAYER 9 START,40;2\r\n16/07:PLAYER 1 COIN,12;6\r\n");
  d.ButtonLoadSetting->click();
  EXPECT_EQ(d.ComboBox[2]->currentIndex(), -1);
  EXPECT_EQ(d.SpinEdit[2]->value(), 40);
  EXPECT_EQ(d.ComboBox[6]->currentText(), QStringLiteral("<Nothing>"));
  EXPECT_EQ(d.TrackBar1->value(), 6);
  EXPECT_FALSE(d.FModified);
  d.SaveBoardSettings(15, false);
  EXPECT_NE(ReadBytes(w.LedFolder() + "/LedWiz16.conf").find("16/3:,40;6\r\n"), std::string::npos);

  // A pulse that is not a number: the error, and the lines before it stay applied.
  WriteBytes(w.LedFolder() + "/LedWiz16.conf", "16/1:PLAYER 1 COIN,9;2\r\n16/2:PLAYER 1 START,9;x\r\n");
  d.ButtonLoadSetting->click();
  EXPECT_EQ(w.prompts.errors, Lines{"'x' is not a valid integer value"});
  EXPECT_EQ(d.ComboBox[0]->currentText(), QStringLiteral("PLAYER 1 COIN"));

  // A folder that does not exist disables the board functions.
  w.ShowPage(kFolderPage);
  d.EditLedWizFolder->setText(QString::fromStdString(w / "missing"));
  w.prompts.messages.clear();
  w.ShowPage(kBoardPage);
  EXPECT_EQ(w.prompts.messages,
            Lines{"Ledwiz folder is not specified or does not exist, Setting function are disabled."});
  EXPECT_FALSE(d.btSaveHDW->isEnabled());
  EXPECT_FALSE(d.ButtonTestSelected->isEnabled());
}

TEST(HardwareWindowForm, IntensitiesAreSentLive) {
  HardwareWindow w;
  w.Open();
  TLedWizDlg& d = w.dialog();
  w.ShowPage(kBoardPage);
  d.ComboBoxLedwiz->setCurrentIndex(2);
  w.Calls();
  d.SpinEdit[4]->setValue(49);
  EXPECT_EQ(w.Calls(), (Lines{"PB 242 5 49", "SB 242 5", "APPLY"}));
  EXPECT_TRUE(d.FModified);
  d.CheckBoxRealTime->setChecked(true);
  Lines calls = w.Calls();
  ASSERT_EQ(calls.size(), 1u + 64 + 1);
  EXPECT_EQ(calls[0], "Init 242");
  // Another board unticks the real-time view, which releases the boards.
  d.ComboBoxLedwiz->setCurrentIndex(0);
  EXPECT_FALSE(d.CheckBoxRealTime->isChecked());
  calls = w.Calls();
  EXPECT_EQ(Lines(calls.begin(), calls.begin() + 4), (Lines{"PBCLEAR", "SBCLEAR", "APPLY", "FreeAll"}));
}

TEST(HardwareWindowForm, BoardTestLeavesTheWindowResponsive) {
  HardwareWindow w;
  w.Open();
  TLedWizDlg& d = w.dialog();
  w.ShowPage(kBoardPage);
  w.Calls();
  d.ButtonTestSelected->click();
  EXPECT_TRUE(d.RunDriver().Running());
  EXPECT_TRUE(d.ButtonStopTest->isEnabled());
  EXPECT_FALSE(d.ButtonTestSelected->isEnabled());
  EXPECT_FALSE(d.ComboBox[0]->isEnabled());
  EXPECT_FALSE(d.PageControl->tabBar()->isEnabled());
  QTest::qWait(50);  // the event loop runs during the ten seconds
  EXPECT_TRUE(d.RunDriver().Running());
  d.ButtonStopTest->click();
  EXPECT_FALSE(d.RunDriver().Running());
  const Lines calls = w.Calls();
  ASSERT_EQ(calls.size(), 4u + 64 + 1 + 4);
  EXPECT_EQ(Lines(calls.end() - 4, calls.end()), (Lines{"PBCLEAR", "SBCLEAR", "APPLY", "FreeAll"}));
  EXPECT_TRUE(d.ButtonTestSelected->isEnabled());
  EXPECT_TRUE(d.ComboBox[0]->isEnabled());
  EXPECT_FALSE(d.ButtonStopTest->isEnabled());
  // Played to its end (pauses shortened): the same calls.
  d.RunDriver().SetPauseLimit(0);
  d.ButtonTestSelected->click();
  QTRY_VERIFY(!d.RunDriver().Running());
  EXPECT_EQ(w.Calls(), calls);
}

}  // namespace
