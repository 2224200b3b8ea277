// The per-screen LED-Wiz and GP-Wiz49 option dialogs.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "studio/forms/folder_browser.h"
#include "studio/hardware/forms/file_dialogs.h"
#include "studio/hardware/forms/gp49_dlg.h"
#include "studio/hardware/forms/ledwiz_options_dlg.h"
#include "tests/studio/studio_test_support.h"

namespace {

using studio_test::ReadBytes;
using studio_test::RecordingPrompts;
using studio_test::ScratchFolder;
using studio_test::WriteBytes;

TEST(LedWizOptionsForm, LoadsTicksAndWritesTheScreensKeys) {
  ScratchFolder dir("ledwiz_options");
  // The keys are chosen to be incomplete: a game-list mode without a button, and a high delay
  // without a low one.
  WriteBytes(dir / "Games.cfg", "LEDWIZMODESELECT=8\r\nLEDWIZMODEJEU=7\r\nLEDWIZEVENT2=YES\r\n"
                                "LEDWIZEVENT2SCRIPT=load.seq\r\nLEDWIZSCREENSAVERDELAYHIGH=2500\r\n");
  TLedWizOptionsDlg dialog;
  RecordingPrompts prompts;
  dialog.SetPrompts(&prompts);
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("LEDWIZ Options"));
  dialog.Setup("Games.cfg", "Games", dir.Path(), "/studio");
  EXPECT_EQ(dialog.Frame->FileName(), dir / "Games.cfg");
  ASSERT_TRUE(dialog.LoadSettings());
  TLedWizConfFrame& f = *dialog.Frame;
  for (QRadioButton* b : f.SelectModes) EXPECT_FALSE(b->isChecked());  // "8": no button
  // Modes count from 1 and the buttons from 0, so mode 7 is button 6; event 2 is box 1 in the same
  // way.
  EXPECT_TRUE(f.GameModes[6]->isChecked());
  EXPECT_TRUE(f.EventBoxes[1]->isChecked());
  EXPECT_EQ(f.EditEvent[1]->text(), QStringLiteral("load.seq"));
  // The file has no low delay, so the spin keeps the value it had.
  EXPECT_EQ(f.SpinDelayLow->value(), 100);
  EXPECT_EQ(f.SpinDelayHigh->value(), 2500);

  // The chooser stands in for the folder dialog, which would otherwise wait for a user and block
  // the test.
  ombrix::studio::SetFolderChooser([](QWidget*, const QString& title) {
    EXPECT_EQ(title, QStringLiteral("Select a folder:"));
    return QStringLiteral("/cab/LedWiz");
  });
  f.btLedWizFolder->click();
  // The chooser is shared by the whole process, so it is cleared before it can answer for another
  // test.
  ombrix::studio::SetFolderChooser({});
  ombrix::hardware::SetFileChooser([](QWidget*, const ombrix::hardware::FileDialogRequest& r) {
    EXPECT_EQ(r.filter, QStringLiteral("Animated Sequence (*.seq)"));
    return QStringLiteral("/cab/coin.seq");
  });
  f.BtEvent[0]->click();
  ombrix::hardware::SetFileChooser({});
  // The tick is needed for the chosen script to be saved, since an unticked event's script is not
  // written.
  f.EventBoxes[0]->setChecked(true);
  f.EventBoxes[1]->setChecked(false);
  f.SelectModes[6]->setChecked(true);
  f.CheckBoxEnabled->setChecked(true);
  dialog.btOk->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  // Keys already in the file change in place and new ones are appended. Event 2 turns to NO but
  // keeps its script, and no screen-saver mode was selected, so no key for it appears.
  EXPECT_EQ(ReadBytes(dir / "Games.cfg"),
            "LEDWIZMODESELECT=7\r\nLEDWIZMODEJEU=7\r\nLEDWIZEVENT2=NO\r\nLEDWIZEVENT2SCRIPT=load.seq\r\n"
            "LEDWIZSCREENSAVERDELAYHIGH=2500\r\nLEDWIZDIR=/cab/LedWiz\r\nLEDWIZEVENT1=YES\r\n"
            "LEDWIZEVENT1SCRIPT=/cab/coin.seq\r\nLEDWIZEVENT3=NO\r\nLEDWIZEVENT4=NO\r\nLEDWIZEVENT5=NO\r\n"
            "LEDWIZENABLED=YES\r\nLEDWIZSCREENSAVERDELAYLOW=100\r\n");

  // A delay that is not a number: the error, and the dialog is not to be shown.
  WriteBytes(dir / "Games.cfg", "LEDWIZSCREENSAVERDELAYLOW=soon\r\n");
  // The same dialog loads the changed file again. The conversion error does not reach the caller:
  // it becomes a prompt and a false result.
  EXPECT_FALSE(dialog.LoadSettings());
  EXPECT_EQ(prompts.errors, std::vector<std::string>{"'soon' is not a valid integer value"});
}

TEST(Gp49OptionsForm, ShowLoadsAndOkWritesTheModeAndItsIndex) {
  ScratchFolder dir("gp49_options");
  // There is no index key, so the item has to be found from the mode itself.
  WriteBytes(dir / "Games.cfg", "GPWIZENABLED=YES\r\nGPWIZFRONTENDMODE=4\r\n");
  TGP49Dlg dialog;
  RecordingPrompts prompts;
  dialog.SetPrompts(&prompts);
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("GP49 Wiz options"));
  // Before any file is loaded the box stands on its first item.
  EXPECT_EQ(dialog.Frame->ComboBoxGPWizMode->currentText(), QStringLiteral("1"));
  EXPECT_EQ(dialog.Frame->ComboBoxGPWizMode->count(), 18);
  dialog.Setup("Games.cfg", "Games", dir.Path(), "/studio");
  // Showing this dialog loads the settings, so Setup must come first to name the file. The LED-Wiz
  // dialog is loaded by an explicit LoadSettings instead.
  dialog.show();
  EXPECT_TRUE(dialog.Frame->CheckBoxGP49->isChecked());
  EXPECT_EQ(dialog.Frame->ComboBoxGPWizMode->currentText(), QStringLiteral("4"));
  dialog.Frame->ComboBoxGPWizMode->setCurrentText(QStringLiteral("10"));
  dialog.btOk->click();
  // The mode is saved both as text and as an index from 0: "10" is item 9. The index key was not
  // in the file, so it goes to the end.
  EXPECT_EQ(ReadBytes(dir / "Games.cfg"), "GPWIZENABLED=YES\r\nGPWIZFRONTENDMODE=10\r\nGPWIZFRONTENDMODEIDX=9\r\n");
  EXPECT_TRUE(prompts.errors.empty());
}

}  // namespace
