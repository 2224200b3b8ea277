// The per-screen dialogs offscreen: what they show, the keys and clicks they take, the files
// their buttons write.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <thread>

#include <unistd.h>

#include "platform/fs/fs.h"
#include "studio/forms/attach_plugin_dlg.h"
#include "studio/forms/check_config_dlg.h"
#include "studio/forms/control_parent_dlg.h"
#include "studio/forms/display_order_dlg.h"
#include "studio/forms/exception_dlg.h"
#include "studio/forms/external_launcher_dlg.h"
#include "studio/forms/folder_browser.h"
#include "studio/forms/help_dlgs.h"
#include "studio/forms/keys_manager_dlg.h"
#include "studio/forms/list_editor_widgets.h"
#include "studio/forms/password_dlg.h"
#include "studio/forms/plugin_editor_dlgs.h"
#include "studio/forms/startup_game_dlg.h"
#include "studio/forms/studio_dialogs.h"
#include "studio/forms/studio_main.h"
#include "studio/model/daily_help.h"
#include "studio/model/help_pages.h"
#include "tests/studio/studio_main_fixture.h"
#include "tests/studio/studio_test_support.h"

namespace {

using namespace ombrix::studio;
using studio_test::ReadBytes;
using studio_test::RecordingPrompts;
using studio_test::ScratchFolder;
using studio_test::WriteBytes;

// Takes the texts in row order, so comparing the result with a whole QStringList checks the count
// and order of the lines as well as their wording.
QStringList Items(const QListWidget* list) {
  QStringList texts;
  for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
  return texts;
}

// Sends one half of a keystroke, so a test can hold a key down or mark it as auto-repeat.
// sendEvent delivers before it returns and takes no ownership, so the event can live on the stack
// and its effect can be checked on the next line.
void Key(QWidget* target, QEvent::Type type, Qt::Key key, bool autoRepeat = false) {
  QKeyEvent event(type, key, Qt::NoModifier, QString(), autoRepeat);
  QApplication::sendEvent(target, &event);
}

// Waits up to 4 s for the fake emulator's record to end; returns it.
std::string WaitForRecord(const std::string& record) {
  // 200 rounds of 20 ms make the 4 s. After a timeout the text read so far is returned, so the
  // caller's own expectation fails instead of the test hanging.
  std::string text;
  for (int i = 0; i < 200 && text.find("end") == std::string::npos; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    text = ReadBytes(record);
  }
  return text;
}

TEST(CheckconfigDlg, ReportInItsColoursAndSaved) {
  // The files are picked to give each kind of line: nowhere/mame does not exist (E), pacman.zip
  // and layout.cfg do (S), and roms holds a zip but no png for the marquee (W). The relative paths
  // in the screen file count from the studio folder, not from Projects/Arcade.
  ScratchFolder studio("form_check");
  WriteBytes(studio / "roms/pacman.zip", "");
  WriteBytes(studio / "Layouts/Arcade/layout.cfg", "marquee_visible=-1\r\n");
  WriteBytes(studio / "Projects/Arcade/Mame.LIST.CFG",
             "MAMEEXE=nowhere/mame\r\nROMDIR=roms\r\nROMEXTENSION=zip\r\nTEMPLATEDIR=Layouts/Arcade\r\n"
             "MARQUEEDIR=roms\r\nSNAPEXTENSION=png\r\n");
  TCheckconfigDlg dlg;
  RecordingPrompts prompts;
  dlg.SetPrompts(&prompts);
  dlg.Setup("Mame.LIST.CFG", studio / "Projects/Arcade", studio.Path());
  dlg.show();
  EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Check Result"));
  const QStringList lines = Items(dlg.ListBoxResult);
  ASSERT_EQ(lines, (QStringList{"E: Emulator not found : nowhere/mame", "S: Roms Found in roms",
                                "S: Layout found :Layouts/Arcade/layout.cfg", "S: No Command parameters used. Ok",
                                "W: No Marquee Found in roms", "W: Emulator loading is not Hidden. "}));
  // Rows 0, 1 and 4 stand for the three kinds of line: "E:", "S:" and "W:".
  const QColor red = dlg.ListBoxResult->item(0)->foreground().color();
  const QColor green = dlg.ListBoxResult->item(1)->foreground().color();
  const QColor olive = dlg.ListBoxResult->item(4)->foreground().color();
  EXPECT_GT(red.red(), 150);
  EXPECT_EQ(red.green(), 0);
  EXPECT_GT(green.green(), 100);
  EXPECT_EQ(green.red(), 0);
  // Olive is tested as a relation, red equal to green with no blue, so the exact shade may change
  // without breaking the test.
  EXPECT_EQ(olive.red(), olive.green());
  EXPECT_GT(olive.red(), 100);
  EXPECT_EQ(olive.blue(), 0);
  // A line of another kind keeps the colour of the line before it.
  EXPECT_EQ(TCheckconfigDlg::LineColour("other", olive), olive);

  // Save report: the chosen file gets the lines.
  const std::string report = studio / "report.txt";
  // The replacement chooser answers in place of a real file dialog, which nobody could close here.
  // It holds a reference to report, so it must be taken out again before this test ends.
  SetFileChooser([&](QWidget*, const QString&, const QString&, const QString& filter) {
    EXPECT_EQ(filter, QStringLiteral("*.txt"));
    return QString::fromStdString(report);
  });
  dlg.ButtonSave->click();
  SetFileChooser({});
  // rfind with start 0 can only match at the beginning, so this is a "starts with" test that gives
  // 0 on success. The report's lines end in CR LF.
  EXPECT_EQ(ReadBytes(report).rfind("E: Emulator not found : nowhere/mame\r\nS: Roms Found in roms\r\n", 0), 0u);
  EXPECT_EQ(prompts.messages, (std::vector<std::string>{"Report Saved!"}));
  // Each showing checks afresh.
  WriteBytes(studio / "nowhere/mame", "");
  dlg.hide();
  dlg.show();
  EXPECT_EQ(dlg.ListBoxResult->item(0)->text(), QStringLiteral("S: Emulator found :nowhere/mame"));
}

TEST(ControlParentDlg, CodeCapturedMaskedRefusedWhenEmptyAndRemoved) {
  ScratchFolder project("form_parental");
  const std::string access = project / "Kids.LIST.CFG.access";
  TControlParentDlg dlg;
  RecordingPrompts prompts;
  dlg.SetPrompts(&prompts);
  dlg.Setup("Kids.LIST.CFG", "Kids", project.Path(), "/studio");
  dlg.show();
  EXPECT_FALSE(dlg.CheckBoxEnabled->isChecked());
  EXPECT_EQ(dlg.EditPASSWORD->text(), QString());
  // Ticked without a code: refused, the dialog stays open.
  dlg.CheckBoxEnabled->setChecked(true);
  dlg.Button1->click();
  EXPECT_EQ(prompts.messages, (std::vector<std::string>{"The code must have six keys."}));
  EXPECT_TRUE(dlg.isVisible());
  EXPECT_FALSE(std::filesystem::exists(access));

  // The capture dialog is a child of the parental dialog and exists before the button is clicked,
  // so the keys can be aimed at it in advance.
  auto* capture = dlg.findChild<TPasswordDlg*>();
  ASSERT_NE(capture, nullptr);
  const auto define = [&](const std::vector<Qt::Key>& keys) {
    // The click on BtDefinePwd does not return until the capture is over, so the keys are queued
    // first and typed from inside the capture's own event loop. That is also why capturing by
    // reference works: keys and capture outlive the click.
    QTimer::singleShot(0, [&] {
      for (Qt::Key key : keys) QTest::keyClick(capture, key);
      // Six keys end the capture by themselves. With fewer it would wait for ever, so it is closed
      // by hand.
      if (capture->isVisible()) capture->close();
    });
    dlg.BtDefinePwd->click();
  };
  define({Qt::Key_K, Qt::Key_T, Qt::Key_Left, Qt::Key_7, Qt::Key_B, Qt::Key_N});
  // One star for each key; the code itself is not shown in the field.
  EXPECT_EQ(dlg.EditPASSWORD->text(), QStringLiteral("******"));
  define({Qt::Key_A, Qt::Key_B});  // closed early: the code stays
  dlg.Button1->click();
  EXPECT_FALSE(dlg.isVisible());
  // Each key is stored as the character with its key code. Left has code 37, which is "%", so K,
  // T, Left, 7, B, N become "KT%7BN". The two keys of the capture that was closed early left no
  // trace.
  EXPECT_EQ(ReadBytes(access), "KT%7BN\r\n");

  // Shown again: ticked, masked; Cancel after unticking keeps the file, Ok removes it.
  dlg.show();
  EXPECT_TRUE(dlg.CheckBoxEnabled->isChecked());
  EXPECT_EQ(dlg.EditPASSWORD->text(), QStringLiteral("******"));
  dlg.CheckBoxEnabled->setChecked(false);
  dlg.ButtonCancel->click();
  // Unticking alone changes nothing on disk; the file goes only when Button1 confirms it.
  EXPECT_TRUE(std::filesystem::exists(access));
  dlg.show();
  dlg.CheckBoxEnabled->setChecked(false);
  dlg.Button1->click();
  EXPECT_FALSE(std::filesystem::exists(access));
}

TEST(ChangeDisplayOrderDlg, UpDownAndSave) {
  ScratchFolder project("form_order");
  // Setup gets a bare file name here, so the dialog finds the selector and its ".CONFLIST" through
  // the current folder.
  ombrix::fs::SetCurrentFolder(project.Path());
  WriteBytes(project / "Menu.SELECTOR.CFG", "SORTED2=YES\r\n");
  WriteBytes(project / "Menu.SELECTOR.CFG.CONFLIST", "Mame.LIST.CFG\r\nPuzzle.LIST.CFG\r\nKids.SELECTOR.CFG\r\n");
  TChangeDisplayOrderDlg dlg;
  dlg.Setup("Menu.SELECTOR.CFG");
  dlg.show();
  // The list shows names without ".LIST.CFG" or ".SELECTOR.CFG". The endings must survive the
  // moves, because the saved file needs them again.
  EXPECT_EQ(Items(dlg.ListBoxConfigList), (QStringList{"Mame", "Puzzle", "Kids"}));
  // Kids goes up from row 2 to row 0, which gives Kids, Mame, Puzzle. The third click finds it at
  // the top and leaves it there. Moving row 1 down then swaps Mame and Puzzle.
  dlg.ListBoxConfigList->setCurrentRow(2);
  dlg.ButtonUp->click();
  dlg.ButtonUp->click();
  dlg.ButtonUp->click();  // the first line does not move
  EXPECT_EQ(dlg.ListBoxConfigList->currentRow(), 0);
  dlg.ListBoxConfigList->setCurrentRow(1);
  dlg.ButtonDown->click();
  EXPECT_EQ(Items(dlg.ListBoxConfigList), (QStringList{"Kids", "Puzzle", "Mame"}));
  dlg.ButtonSave->click();
  EXPECT_FALSE(dlg.isVisible());
  EXPECT_EQ(ReadBytes(project / "Menu.SELECTOR.CFG.CONFLIST"), "Kids.SELECTOR.CFG\r\nPuzzle.LIST.CFG\r\nMame.LIST.CFG\r\n");
  // Saving an order made by hand also switches sorting off: SORTED2 turns from YES to NO and
  // SORTED=NO is added. Left on, sorting would compete with the order just chosen.
  EXPECT_EQ(ReadBytes(project / "Menu.SELECTOR.CFG"), "SORTED2=NO\r\nSORTED=NO\r\n");
}

TEST(ExceptionDlg, TypedAndChosenGamesWritten) {
  ScratchFolder project("form_exceptions");
  ombrix::fs::SetCurrentFolder(project.Path());
  WriteBytes(project / "Mame.LIST.CFG", "GAMELIST=" + project / "RomList.txt" + "\r\n");
  // The file has pacman before galaga, while the combo box is expected to show galaga first and
  // without ".zip". Index 1 is therefore pacman.
  WriteBytes(project / "RomList.txt", "pacman.zip\r\ngalaga.zip\r\n");
  TExceptionDlg dlg;
  dlg.Setup("Mame.LIST.CFG", "Mame", project.Path(), project.Path());
  dlg.show();
  ASSERT_EQ(dlg.ComboBoxListGame->count(), 2);
  EXPECT_EQ(dlg.ComboBoxListGame->itemText(0), QStringLiteral("galaga"));
  dlg.ComboBoxListGame->setCurrentIndex(1);
  dlg.EditCmdLine->setText(QStringLiteral("pac"));
  dlg.ButtonAdd->click();  // too short
  EXPECT_EQ(dlg.ListBoxCommand->count(), 0);
  dlg.EditCmdLine->setText(QStringLiteral("/opt/pac/run -x"));
  dlg.ButtonAdd->click();
  // The game name may be typed as well as picked, and its trailing blank is dropped. The command
  // line still holds the text of the previous Add, so bombjack gets the same command.
  dlg.ComboBoxListGame->setEditText(QStringLiteral("bombjack "));
  dlg.ButtonAdd->click();
  // Row 0 is the pacman line, added first; removing it leaves bombjack alone.
  dlg.ListBoxCommand->setCurrentRow(0);
  dlg.ButtonDel->click();
  EXPECT_EQ(Items(dlg.ListBoxCommand), (QStringList{"bombjack=/opt/pac/run -x"}));
  dlg.btOk->click();
  EXPECT_EQ(ReadBytes(project / "Mame.LIST.CFG.Exception"), "bombjack=/opt/pac/run -x\r\n");
  // Ok writes two files: the exceptions, and the screen file, whose EXCEPTIONFILE key gets the
  // full path of the first. Without that key the screen would not name its exceptions.
  EXPECT_NE(ReadBytes(project / "Mame.LIST.CFG").find("EXCEPTIONFILE=" + project / "Mame.LIST.CFG.Exception"),
            std::string::npos);
}

TEST(ExternalLauncherDlg, NewDuplicateEditedAndBrowsed) {
  ScratchFolder project("form_launcher");
  TExternalLauncherDlg dlg;
  RecordingPrompts prompts;
  dlg.SetPrompts(&prompts);
  dlg.SetupNew(project.Path(), "/studio");
  dlg.show();
  EXPECT_TRUE(dlg.EditName->isEnabled());
  EXPECT_EQ(dlg.EditName->text(), QString());
  dlg.EditName->setText(QStringLiteral("Notepad"));
  // The path has a blank in it, so the dialog must put it in quotes; otherwise the command line
  // would read as the program "/opt/my" with an argument.
  SetFileChooser([](QWidget*, const QString&, const QString&, const QString&) { return QStringLiteral("/opt/my tools/pad"); });
  dlg.btBrowser->click();
  SetFileChooser({});
  EXPECT_EQ(dlg.EditCommandeLine->text(), QStringLiteral("\"/opt/my tools/pad\""));
  dlg.btOk->click();
  EXPECT_TRUE(dlg.Saved());
  // The file name is built from the launcher's name: "$run$_", then "Notepad", then ".LIST.CFG".
  // This is why two launchers of one name would share a file.
  EXPECT_EQ(dlg.LauncherFile(), "$run$_Notepad.LIST.CFG");
  EXPECT_EQ(dlg.LauncherName(), "Notepad");
  EXPECT_EQ(ReadBytes(project / "$run$_Notepad.LIST.CFG"), "RUN=\"/opt/my tools/pad\"\r\nNAME=Notepad\r\n");

  // A second new launcher of that name is refused and stays open.
  dlg.SetupNew(project.Path(), "/studio");
  dlg.show();
  dlg.EditName->setText(QStringLiteral("Notepad"));
  dlg.btOk->click();
  EXPECT_EQ(prompts.messages, (std::vector<std::string>{"A external program launcher with the same name already exists!"}));
  EXPECT_TRUE(dlg.isVisible());
  dlg.btCancel->click();
  // The earlier Ok had set Saved() to true. A cancelled round must report false, or the caller
  // would take the old launcher for a new one.
  EXPECT_FALSE(dlg.Saved());

  // Editing: the stored values, the name locked; Ok rewrites the keys.
  dlg.Setup("$run$_Notepad.LIST.CFG", "Notepad", project.Path(), "/studio");
  // Setup only names the launcher; the stored values reach the fields through LoadSettings, called
  // before the dialog is shown.
  dlg.LoadSettings();
  dlg.show();
  EXPECT_FALSE(dlg.EditName->isEnabled());
  EXPECT_EQ(dlg.EditCommandeLine->text(), QStringLiteral("\"/opt/my tools/pad\""));
  dlg.EditCommandeLine->setText(QStringLiteral("gedit"));
  dlg.btOk->click();
  // Still the one message from the refused launcher: the duplicate check must not fire when a
  // launcher is saved over its own file.
  EXPECT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(ReadBytes(project / "$run$_Notepad.LIST.CFG"), "RUN=gedit\r\nNAME=Notepad\r\n");
}

TEST(ExternalLauncherDlg, AccentedNamesAndProgramsAreUtf8OnDisk) {
  ScratchFolder project("form_launcher_utf8");
  TExternalLauncherDlg dlg;
  RecordingPrompts prompts;
  dlg.SetPrompts(&prompts);
  dlg.SetupNew(project.Path(), "/studio");
  dlg.show();
  dlg.EditName->setText(QStringLiteral("Éditeur"));
  SetFileChooser([](QWidget*, const QString&, const QString&, const QString&) { return QStringLiteral("/opt/outils/éditeur"); });
  dlg.btBrowser->click();
  SetFileChooser({});
  dlg.btOk->click();
  ASSERT_TRUE(dlg.Saved());
  // É is C3 89 in UTF-8. The literal is split after \x89 because the following "d" is a hex digit
  // and would be read as part of the escape.
  EXPECT_EQ(dlg.LauncherFile(), "$run$_\xC3\x89" "diteur.LIST.CFG");
  EXPECT_EQ(ReadBytes(project / "$run$_\xC3\x89" "diteur.LIST.CFG"),
            "RUN=/opt/outils/\xC3\xA9" "diteur\r\nNAME=\xC3\x89" "diteur\r\n");

  // A launcher stored in Windows-1252 and opened without an edit keeps its bytes.
  WriteBytes(project / "$run$_Old.LIST.CFG", "RUN=caf\xE9\r\nNAME=Old\r\n");
  dlg.Setup("$run$_Old.LIST.CFG", "Old", project.Path(), "/studio");
  dlg.LoadSettings();
  dlg.show();
  EXPECT_EQ(dlg.EditCommandeLine->text(), QStringLiteral("café"));
  dlg.btOk->click();
  // E9 must come back as E9. Writing the shown text out again as UTF-8 would give C3 A9 and change
  // a file the user did not edit.
  EXPECT_EQ(ReadBytes(project / "$run$_Old.LIST.CFG"), "RUN=caf\xE9\r\nNAME=Old\r\n");
}

TEST(StartupgameDlg, SelectsTheStoredGameAndWritesTheChoice) {
  ScratchFolder studio("form_startup");
  WriteBytes(studio / "roms/galaga.zip", "");
  WriteBytes(studio / "roms/pacman.zip", "");
  const std::string screen = studio / "Projects/Arcade/Mame.LIST.CFG";
  // STARTGAME has other capitals than the file and no extension, yet must select galaga.zip: the
  // match ignores case and ".zip".
  WriteBytes(screen, "ROMDIR=" + studio / "roms" + "\r\nROMEXTENSION=zip\r\nSTARTGAME=GALAGA\r\nRUNGAMEATSTART=YES\r\n");
  TStartupgamedlg dlg;
  dlg.Setup("Mame.LIST.CFG", studio / "Projects/Arcade", studio.Path());
  dlg.show();
  EXPECT_EQ(Items(dlg.ListBoxRoms), (QStringList{"galaga.zip", "pacman.zip"}));
  EXPECT_EQ(dlg.ListBoxRoms->currentRow(), 0);
  EXPECT_TRUE(dlg.CheckBoxRunAtStart->isChecked());
  EXPECT_FALSE(dlg.CheckBoxRandom->isChecked());
  dlg.ListBoxRoms->setCurrentRow(1);
  dlg.CheckBoxRandom->setChecked(true);
  dlg.btOk->click();
  // The choice is stored as "pacman", without its extension. Known keys are replaced where they
  // stand, and RANDOMSTART, new to this file, goes to the end.
  EXPECT_EQ(ReadBytes(screen), "ROMDIR=" + studio / "roms" +
                                   "\r\nROMEXTENSION=zip\r\nSTARTGAME=pacman\r\nRUNGAMEATSTART=YES\r\nRANDOMSTART=YES\r\n");
}

// "Define a Start Up game" on a screen whose file is gone: the error, and the dialog closes
// at once; its "Ok" writes nothing, so no stray screen file appears for the next rebuild.
TEST(StartupgameDlg, AScreenWhoseFileIsGoneClosesAndWritesNothing) {
  ScratchFolder studio("form_startup_gone");
  // Only the folder is made. It has to exist for the last check, which lists it to prove that no
  // screen file was created.
  std::filesystem::create_directories(studio / "Projects/Arcade");
  RecordingPrompts prompts;
  TStartupgamedlg dlg;
  dlg.SetPrompts(&prompts);
  dlg.Setup("Gone.LIST.CFG", studio / "Projects/Arcade", studio.Path());
  dlg.show();
  ASSERT_EQ(prompts.errors.size(), 1u);
  EXPECT_NE(prompts.errors[0].find("Gone.LIST.CFG"), std::string::npos) << prompts.errors[0];
  // Runs whatever the show has queued, so that the closing has taken effect before visibility and
  // result are checked.
  QApplication::processEvents();
  EXPECT_FALSE(dlg.isVisible());
  EXPECT_EQ(dlg.result(), QDialog::Rejected);
  // Ticking the box gives Ok a change to save. The second error shows that Ok tried, met the same
  // absent file and stopped there.
  dlg.CheckBoxRunAtStart->setChecked(true);
  dlg.btOk->click();
  EXPECT_EQ(prompts.errors.size(), 2u);
  EXPECT_TRUE(studio_test::NamesIn(studio / "Projects/Arcade").empty());
}

TEST(HelpDlgs, LocalPagesByLanguageAndTheDailyPageStampedOnceOpened) {
  ScratchFolder studio("form_help");
  WriteBytes(studio / "Projects/helps/English/index.html", "<html><body><p>Welcome</p></body></html>");
  WriteBytes(studio / "Projects/helps/French/index.html", "<html><body><p>Bienvenue</p></body></html>");
  // A folder beside the languages that must not be offered as one: the combo box is expected to
  // count 2, not 3.
  std::filesystem::create_directories(studio / "Projects/helps/Layouts");
  THelpDlg help;
  help.SetStudioFolder(studio.Path());
  help.show();
  ASSERT_EQ(help.ComboBoxLanguage->count(), 2);
  EXPECT_EQ(help.ComboBoxLanguage->currentText(), QStringLiteral("English"));
  EXPECT_TRUE(help.WebBrowser->toPlainText().contains(QStringLiteral("Welcome")));
  help.ComboBoxLanguage->setCurrentIndex(1);
  // The index is set from code, not picked by a user, so the change handler is called directly to
  // load the French page.
  help.ComboBoxLanguageChange();
  EXPECT_TRUE(help.WebBrowser->toPlainText().contains(QStringLiteral("Bienvenue")));

  // The daily page: "Close" alone stamps nothing; its button stamps today and asks for the
  // help pages, whose English start page it names.
  THelpOmbrixDlg daily;
  daily.SetStudioFolder(studio.Path());
  daily.show();
  daily.btClose->click();
  EXPECT_FALSE(daily.isVisible());
  EXPECT_FALSE(daily.HelpChosen());
  EXPECT_FALSE(std::filesystem::exists(studio / "date.time"));
  daily.show();
  // The label is checked on the second showing, which also proves that closing the page earlier
  // did not stop it from being shown again.
  EXPECT_EQ(daily.LabelAddress->text().toStdString(), studio / "Projects/helps/English/index.html");
  daily.btOpen->click();
  EXPECT_FALSE(daily.isVisible());
  EXPECT_TRUE(daily.HelpChosen());
  EXPECT_EQ(ReadBytes(studio / "date.time"), studio_test::SystemShortDate() + "\r\n");
  // The dialog object is reused, so each showing must clear the earlier choice; otherwise a later
  // plain "Close" would still ask for the help pages.
  daily.show();
  EXPECT_FALSE(daily.HelpChosen());
}

// A studio folder with three plug-ins, one with a parameter file of every kind of key.
struct PluginFolders {
  // The body may use studio although it is declared below: members are initialised before a
  // constructor's body runs.
  PluginFolders() {
    WriteBytes(studio / "plugins/Clock.ombplug", "OmbrixEvent PluginInit\r\nx = 1\r\nend OmbrixEvent\r\n");
    // Four keys for four kinds of value: plain text, a key code, a folder and a file. The file key
    // carries its extension as a second word, "LOGOFILE png".
    WriteBytes(studio / "plugins/Clock.plugcfg", "SIZE=12\r\nUPKEYCODE=38\r\nSKINDIR=/old\r\nLOGOFILE png=a.png\r\n");
    WriteBytes(studio / "plugins/Ticker.ombplug", "");
    WriteBytes(studio / "plugins/Tool.ombplug", "");
  }
  ScratchFolder studio{"form_plugins"};
};

TEST(AttachPluginDlg, AttachesInOrderAndWritesTheList) {
  PluginFolders f;
  TAttachPluginDlg dlg;
  RecordingPrompts prompts;
  dlg.SetPrompts(&prompts);
  dlg.Setup("Mame.LIST.CFG", "Mame", f.studio / "Projects/Arcade", f.studio.Path());
  dlg.show();
  EXPECT_EQ(Items(dlg.FileListBoxPlug), (QStringList{"Clock.ombplug", "Ticker.ombplug", "Tool.ombplug"}));
  EXPECT_FALSE(dlg.btPlugCfg->isVisibleTo(&dlg));
  // Ticker, Clock, then Ticker again. The second Ticker is expected to be ignored, so the active
  // list has two lines, in the order of attaching and not of the alphabet.
  for (int row : {1, 0, 1}) {
    dlg.FileListBoxPlug->setCurrentRow(row);
    dlg.btTransfertPlug->click();
  }
  EXPECT_EQ(Items(dlg.ListBoxPlugactif), (QStringList{"Ticker.ombplug", "Clock.ombplug"}));
  // A real click, sent to the viewport because that is the child of a list view that receives the
  // mouse. Selecting the line makes the configuration button appear, which was hidden until now.
  QTest::mouseClick(dlg.ListBoxPlugactif->viewport(), Qt::LeftButton, {},
                    dlg.ListBoxPlugactif->visualItemRect(dlg.ListBoxPlugactif->item(0)).center());
  EXPECT_TRUE(dlg.btPlugCfg->isVisibleTo(&dlg));
  // Ticker has no parameter file.
  dlg.btPlugCfg->click();
  EXPECT_EQ(prompts.messages, (std::vector<std::string>{"No config file for this Plugin"}));
  // Ticker is still the selected line, so it is the one removed and only Clock reaches the list
  // file. That file is named after the screen and lies in the plugins folder, not in the project.
  dlg.btRemovePlug->click();
  dlg.btClose->click();
  EXPECT_EQ(ReadBytes(f.studio / "plugins/Mame.LIST.CFG.plugin.load"), "Clock.ombplug\r\n");
}

TEST(AttachPluginDlg, ConfigurationProgramConfirmedInsideTheFolderElseTheGrid) {
  PluginFolders f;
  // The fake emulator plays the configuration program: it records its arguments in the file named
  // by FAKE_EMU_OUT, which a started child process inherits.
  std::filesystem::copy_file(FAKE_EMULATOR_PATH, f.studio / "plugins/setup");
  const std::string record = f.studio / "setup.txt";
  setenv("FAKE_EMU_OUT", record.c_str(), 1);
  struct Case {
    const char* configTool;
    bool confirm;
    bool started;
  };
  // "setup.exe" must find the file "setup", so the ".exe" is dropped. The second case is refused
  // by the user. The third, taken from the plugins folder, resolves to a file in the studio folder
  // above it and so counts as outside.
  const Case cases[] = {{"setup.exe -v", true, true}, {"setup -v", false, false}, {"../plugins/../setup", true, false}};
  for (const Case& c : cases) {
    WriteBytes(f.studio / "plugins/Tool.plugcfg", std::string("CONFIGTOOL=") + c.configTool + "\r\n");
    // Clears the record of the case before, so a record found below can only come from this one.
    std::filesystem::remove(record);
    TAttachPluginDlg dlg;
    RecordingPrompts prompts;
    prompts.confirmAnswers = {c.confirm};
    dlg.SetPrompts(&prompts);
    dlg.Setup("Mame.LIST.CFG", "Mame", f.studio / "Projects/Arcade", f.studio.Path());
    dlg.show();
    dlg.FileListBoxPlug->setCurrentRow(2);
    dlg.btTransfertPlug->click();
    dlg.ListBoxPlugactif->setCurrentRow(0);
    bool gridShown = false;
    // The grid, if it opens, holds the click until it is closed, so its closing is queued
    // beforehand. The callback writes to gridShown of this round and therefore has to run before
    // the round ends.
    QTimer::singleShot(0, &dlg, [&] {
      gridShown = dlg.PlugCfg()->isVisible();
      dlg.PlugCfg()->btplugparamclose->click();
    });
    dlg.btPlugCfg->click();
    QApplication::processEvents();  // the timer has run, in the grid's loop or here
    EXPECT_EQ(gridShown, !c.started) << c.configTool;
    if (c.started) {
      // The question shows the full resolved path in quotes and then the arguments, so the user
      // sees which program would run and not just the text of the plug-in file.
      EXPECT_EQ(prompts.confirmations,
                (std::vector<std::string>{"Start the configuration program of this plug-in?\n\"" +
                                          f.studio / "plugins/setup\" -v"}));
      EXPECT_NE(WaitForRecord(record).find("arg \"-v\""), std::string::npos);
    } else {
      EXPECT_FALSE(std::filesystem::exists(record)) << c.configTool;
    }
    // Outside the folder nothing is asked: the user is told, and the grid opens.
    if (std::string(c.configTool).starts_with("..")) {
      EXPECT_TRUE(prompts.confirmations.empty());
      EXPECT_EQ(prompts.messages.size(), 1u);
    }
  }
  unsetenv("FAKE_EMU_OUT");
}

TEST(PlugCfgDlg, ValueButtonsByKeyAndACapturedKeyCode) {
  PluginFolders f;
  TPlugCfgDlg dlg;
  // The file name has to be set before show, which fills the grid from it.
  dlg.FileName = f.studio / "plugins/Clock.plugcfg";
  dlg.show();
  ASSERT_EQ(dlg.PlugCfgList->rowCount(), 4);
  struct Case {
    int row;
    bool keyCode, folder, file;
  };
  // Rows follow the order of the keys in Clock.plugcfg. No more than one of the three buttons fits
  // a row, and SIZE, a plain value, gets none.
  for (const Case& c : {Case{0, false, false, false}, Case{1, true, false, false}, Case{2, false, true, false},
                        Case{3, false, false, true}}) {
    dlg.PlugCfgList->setCurrentCell(c.row, 1);
    EXPECT_EQ(dlg.btChangeKeyCode->isVisibleTo(&dlg), c.keyCode) << c.row;
    EXPECT_EQ(dlg.btChangeDirectory->isVisibleTo(&dlg), c.folder) << c.row;
    EXPECT_EQ(dlg.btSelectFile->isVisibleTo(&dlg), c.file) << c.row;
  }
  // The file row offers its extension.
  SetFileChooser([](QWidget*, const QString&, const QString&, const QString& filter) {
    // The filter is built from the second word of the key: "LOGOFILE png" gives "*.png".
    EXPECT_EQ(filter, QStringLiteral("png File (*.png)"));
    return QStringLiteral("/pics/logo.png");
  });
  dlg.btSelectFile->click();
  SetFileChooser({});
  // A cancelled folder choice keeps the value; a chosen one replaces it.
  dlg.PlugCfgList->setCurrentCell(2, 1);
  // An empty string is how a chooser reports that the user cancelled; writing it through would
  // wipe the stored folder.
  SetFolderChooser([](QWidget*, const QString&) { return QString(); });
  dlg.btChangeDirectory->click();
  SetFolderChooser([](QWidget*, const QString& title) {
    EXPECT_EQ(title, QStringLiteral("Please specify a directory"));
    return QStringLiteral("/skins/neon");
  });
  dlg.btChangeDirectory->click();
  SetFolderChooser({});
  // Key capture: the controls locked, the next key with a code taken (Enter is 13).
  dlg.PlugCfgList->setCurrentCell(1, 1);
  dlg.btChangeKeyCode->click();
  EXPECT_TRUE(dlg.Capturing());
  EXPECT_FALSE(dlg.btSavePlugParam->isEnabled());
  EXPECT_TRUE(dlg.LabelPressKey->isVisibleTo(&dlg));
  Key(dlg.btChangeKeyCode, QEvent::KeyPress, Qt::Key_VolumeUp);  // no code: still capturing
  EXPECT_TRUE(dlg.Capturing());
  // This key goes to the grid and the one before to the button: while capturing, the dialog must
  // take keys whichever of its controls has them.
  Key(dlg.PlugCfgList, QEvent::KeyPress, Qt::Key_Return);
  EXPECT_FALSE(dlg.Capturing());
  EXPECT_TRUE(dlg.isVisible());  // Return pressed no button
  EXPECT_EQ(dlg.PlugCfgList->item(1, 1)->text(), QStringLiteral("13"));
  // A typed value.
  dlg.PlugCfgList->item(0, 1)->setText(QStringLiteral("14"));
  dlg.btSavePlugParam->click();
  // One save writes all four changes, each key in its old place. "LOGOFILE png" keeps its
  // extension word, which the next opening needs for the filter.
  EXPECT_EQ(ReadBytes(dlg.FileName), "SIZE=14\r\nUPKEYCODE=13\r\nSKINDIR=/skins/neon\r\nLOGOFILE png=/pics/logo.png\r\n");
}

TEST(CodeEditorDlg, ReadOnlyUntilEditModeThenSaved) {
  PluginFolders f;
  TCodeEditorDlg dlg;
  RecordingPrompts prompts;
  dlg.SetPrompts(&prompts);
  dlg.FileName = f.studio / "plugins/Clock.ombplug";
  dlg.show();
  EXPECT_TRUE(dlg.MemoCode->isReadOnly());
  EXPECT_FALSE(dlg.btSave->isVisibleTo(&dlg));
  // The file's CR LF becomes a plain line feed in the editor, and the last line end shows no extra
  // empty line. Saving has to put both back, as the bytes checked below show.
  EXPECT_EQ(dlg.MemoCode->toPlainText(), QStringLiteral("OmbrixEvent PluginInit\nx = 1\nend OmbrixEvent"));
  EXPECT_EQ(dlg.MemoCode->palette().color(QPalette::Base), QColor(Qt::black));
  dlg.btEdit->click();
  EXPECT_FALSE(dlg.MemoCode->isReadOnly());
  EXPECT_FALSE(dlg.btEdit->isEnabled());
  dlg.MemoCode->setPlainText(QStringLiteral("OmbrixEvent PluginInit\nx = 2\nend OmbrixEvent"));
  dlg.btSave->click();
  EXPECT_EQ(ReadBytes(dlg.FileName), "OmbrixEvent PluginInit\r\nx = 2\r\nend OmbrixEvent\r\n");
  EXPECT_EQ(prompts.messages, (std::vector<std::string>{dlg.FileName + " saved!"}));
}

TEST(ControlDlg, OldMethodTakesReleasedKeysAndIgnoresAutoRepeat) {
  ScratchFolder studio("form_keys_old");
  TControlDlg dlg;
  dlg.StudioFolder = studio.Path();
  dlg.show();
  // With no key file in the studio folder there is nothing to edit in the list, so it is disabled
  // and the dialog opens on page 1, the old method.
  EXPECT_FALSE(dlg.ValueListEditor1->isEnabled());
  EXPECT_EQ(dlg.Label7->text(), QStringLiteral("For the First usage of OmbrixKey use the old method"));
  EXPECT_EQ(dlg.PageControl1->currentIndex(), 1);
  // Button2 saves, and stays disabled until every function has its key, so a half-filled file
  // cannot be written this way.
  EXPECT_FALSE(dlg.Button2->isEnabled());
  dlg.Button1->click();
  EXPECT_EQ(dlg.Label1->text(), QStringLiteral("PLAYER1 BUTTON 1"));
  EXPECT_EQ(dlg.Label4->text(), QStringLiteral("Add Game to Favorites or Mp3 to playList"));
  // A key held: green while down; X11's auto-repeat release/press pairs take nothing.
  Key(dlg.Button3, QEvent::KeyPress, Qt::Key_A);
  EXPECT_EQ(dlg.Label1->palette().color(QPalette::Window), QColor(Qt::green));
  for (int i = 0; i < 3; ++i) {
    Key(dlg.Button3, QEvent::KeyRelease, Qt::Key_A, true);
    Key(dlg.Button3, QEvent::KeyPress, Qt::Key_A, true);
  }
  EXPECT_EQ(dlg.Label1->text(), QStringLiteral("PLAYER1 BUTTON 1"));
  // Only the real release takes the key and moves on to the next function. Taking it on the press
  // would let the auto-repeat of a held key fill several functions.
  Key(dlg.Button3, QEvent::KeyRelease, Qt::Key_A);
  EXPECT_NE(dlg.Label1->palette().color(QPalette::Window), QColor(Qt::green));
  EXPECT_EQ(dlg.Label1->text(), QStringLiteral("PLAYER1 BUTTON 2"));
  // Escape and Return are keys like the others here: they neither close nor press.
  const Qt::Key rest[] = {Qt::Key_Escape, Qt::Key_Return, Qt::Key_C, Qt::Key_D, Qt::Key_E, Qt::Key_F,
                          Qt::Key_Up,     Qt::Key_Down,   Qt::Key_Right, Qt::Key_Left, Qt::Key_1, Qt::Key_2,
                          Qt::Key_F1,     Qt::Key_F7,     Qt::Key_F8, Qt::Key_F9, Qt::Key_F6};
  // With A already taken, these 17 keys complete the 18 functions. Each needs its press and its
  // release, as the release is what counts.
  for (Qt::Key key : rest) {
    Key(&dlg, QEvent::KeyPress, key);
    Key(&dlg, QEvent::KeyRelease, key);
  }
  EXPECT_TRUE(dlg.isVisible());
  EXPECT_EQ(dlg.Label1->text(), QStringLiteral("Completed!"));
  EXPECT_TRUE(dlg.Button2->isEnabled());
  dlg.Button2->click();
  EXPECT_FALSE(dlg.isVisible());
  // The order of the file is not the order of asking: Up is pressed before Down but DOWN is
  // written first, and F1 (112) is pressed before F7 (118) but stored after the custom keys. The
  // values are key codes, such as 65 for A.
  EXPECT_EQ(ReadBytes(studio / "OmbrixFe.key"),
            "PLAYER1_BT1=65\r\nPLAYER1_BT2=27\r\nPLAYER1_BT3=13\r\nPLAYER2_BT1=67\r\nPLAYER2_BT2=68\r\n"
            "PLAYER2_BT3=69\r\nESCAPE=70\r\nDOWN=40\r\nUP=38\r\nRIGHT=39\r\nLEFT=37\r\nPLAYER2_START=50\r\n"
            "PLAYER1_START=49\r\nCUSTOM_KEY1=118\r\nCUSTOM_KEY2=119\r\nCUSTOM_KEY3=120\r\nFILTER_KEY=112\r\n"
            "RANDOMRUN_KEY=117\r\n");
}

TEST(ControlDlg, NewMethodAssignsAPressedKeyWithTheDuplicateWarning) {
  ScratchFolder studio("form_keys_new");
  // The file is spelled "Ombrixfe.key" here and "OmbrixFe.key" in the old method's test. The
  // dialog must find it whatever the capitals, and save to this same file instead of making a
  // second one.
  WriteBytes(studio / "Ombrixfe.key", "UP=38\r\nDOWN=40\r\nF11=122\r\n");
  TControlDlg dlg;
  RecordingPrompts prompts;
  dlg.SetPrompts(&prompts);
  dlg.StudioFolder = studio.Path();
  dlg.show();
  EXPECT_TRUE(dlg.ValueListEditor1->isEnabled());
  EXPECT_EQ(dlg.PageControl1->currentIndex(), 0);
  dlg.ValueListEditor1->setCurrentCell(1, 0);
  EXPECT_EQ(dlg.Label6->text(), QStringLiteral("Move list selection down"));
  dlg.ValueListEditor1->setCurrentCell(2, 0);  // F11: the text stays
  EXPECT_EQ(dlg.Label6->text(), QStringLiteral("Move list selection down"));
  // Double-click on DOWN, then Up pressed in the capture dialog: 38 is UP's already.
  QString asked;
  // The capture dialog holds the call below until it gets a usable key, so the keys are queued
  // first. The label is copied to asked because it is to be checked after that dialog has closed.
  QTimer::singleShot(0, [&] {
    asked = dlg.PressKey()->Label2->text();
    Key(dlg.PressKey(), QEvent::KeyPress, Qt::Key_VolumeUp);  // no code: ignored
    Key(dlg.PressKey(), QEvent::KeyPress, Qt::Key_Up);
  });
  dlg.ValueListEditor1DblClick(1);
  EXPECT_EQ(asked, QStringLiteral("Move list selection down"));
  EXPECT_EQ(dlg.ValueListEditor1->item(1, 1)->text(), QStringLiteral("38"));
  // The warning names the function that already has the key but does not refuse it: DOWN keeps 38,
  // on screen and in the file.
  EXPECT_EQ(prompts.messages, (std::vector<std::string>{"WARNING:Key already affected to at least one function :\nUP"}));
  dlg.ValueListEditor1->setCurrentCell(0, 0);
  dlg.ButtonClear->click();
  dlg.Button4->click();
  // A cleared function is written as 0 and keeps its line, so the rows stay complete and in order.
  EXPECT_EQ(ReadBytes(studio / "Ombrixfe.key"), "UP=0\r\nDOWN=38\r\nF11=122\r\n");
}

// A key file or ".access" file that is there but cannot be read: the dialog shows the error
// with the file's name and reason, closes and writes nothing. A folder in the file's place
// fails for root too; a file without read rights fails for other users only.
class UnreadableDialogFiles : public ::testing::TestWithParam<const char*> {};

TEST_P(UnreadableDialogFiles, KeysManagerAndParentalControlShowTheErrorAndClose) {
  const bool folder = std::string(GetParam()) == "folder";
  if (!folder && ::geteuid() == 0) GTEST_SKIP() << "root reads a file without read rights; the folder case covers root";
  ScratchFolder dir("form_unreadable");
  // inPlace and named differ for the keys manager: the file lies there as "Ombrixfe.key", while
  // the message uses the spelling "OmbrixFe.key". make hands over a new dialog that the caller has
  // to delete.
  struct Case {
    const char* name;
    std::string inPlace;  // where the file is looked for
    std::string named;    // the file as the message names it
    std::function<ListEditorDialog*(RecordingPrompts&)> make;
  } cases[] = {
      {"keys manager", dir / "Ombrixfe.key", dir / "OmbrixFe.key",
       [&](RecordingPrompts& prompts) {
         auto* dlg = new TControlDlg;
         dlg->SetPrompts(&prompts);
         dlg->StudioFolder = dir.Path();
         return dlg;
       }},
      {"parental control", dir / "Kids.LIST.CFG.access", dir / "Kids.LIST.CFG.access",
       [&](RecordingPrompts& prompts) {
         auto* dlg = new TControlParentDlg;
         dlg->SetPrompts(&prompts);
         dlg->Setup("Kids.LIST.CFG", "Kids", dir.Path(), dir.Path());
         return dlg;
       }},
  };
  namespace fs = std::filesystem;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // In the folder case a file is put inside, so that the later read can prove that the folder
    // and its content were left alone.
    const std::string kept = folder ? c.inPlace + "/inside" : c.inPlace;
    if (folder) fs::create_directories(c.inPlace);
    WriteBytes(kept, "UP=38\r\n");
    // The rights are taken away only after the content is written, and given back before it is
    // read again.
    if (!folder) fs::permissions(c.inPlace, fs::perms::none);
    RecordingPrompts prompts;
    // Declared after prompts and so destroyed before it: the dialog holds a pointer to prompts,
    // which must stay valid for as long as the dialog lives.
    std::unique_ptr<ListEditorDialog> dlg(c.make(prompts));
    dlg->show();
    QApplication::processEvents();
    // The reason is the system's own wording for the failed open, which is why the two kinds of
    // obstacle give different texts.
    EXPECT_EQ(prompts.errors, (std::vector<std::string>{"Cannot open file \"" + c.named + "\". " +
                                                        (folder ? "Is a directory" : "Permission denied")}));
    EXPECT_FALSE(dlg->isVisible());
    if (!folder) fs::permissions(c.inPlace, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fs::is_directory(c.inPlace), folder);
    EXPECT_EQ(ReadBytes(kept), "UP=38\r\n");
  }
  // Each of the two dialogs left one entry here, its own file or folder. A third would be
  // something written by a dialog that had failed to read.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), {}), 2);  // nothing written beside
}

INSTANTIATE_TEST_SUITE_P(Kinds, UnreadableDialogFiles, ::testing::Values("folder", "no read right"),
                         [](const auto& info) {
                           // Test names may hold only letters, digits and underscores, so "no read
                           // right" with its blanks cannot serve as one.
                           return std::string(info.param) == "folder" ? "Folder" : "NoReadRight";
                         });

// The main form with the studio's own dialogs: each of them is reached from its entry and
// set up with the selected screen.
TEST(StudioMainFormScreenDialogs, OpenFromTheirEntriesOnTheSelectedScreen) {
  using D = StudioDialog;
  using C = ScreenCommand;
  studio_test::StudioMainFixture f("main_screen_dialogs");
  f.Start();
  // The form must already exist, so this comes after Start. The check that follows goes through
  // the dialogs one by one, so a dialog left out of the installation is named by its number.
  InstallStudioDialogs(*f.form);
  for (D dialog : {D::CheckScreen, D::ParentalControl, D::DisplayOrder, D::Exceptions, D::StartupGame,
                   D::AttachPlugins, D::LauncherProperties, D::NewLauncher, D::KeysManager, D::Help, D::DailyHelp})
    EXPECT_TRUE(f.form->HasDialog(dialog)) << static_cast<int>(dialog);
  f.NewProject("Hall");
  TOmbrixStudioMain& form = *f.form;
  // The screen names no layout folder, which later gives the "Layout not found" line in the
  // report.
  f.AddScreens({{"Mame.LIST.CFG", "ROMDIR=roms\r\nHIDEEMULATORRUN=YES\r\n"}});

  // A new launcher typed into the real dialog: its file, and its row with the launcher icon.
  QTimer::singleShot(0, [] {
    // The callback runs inside the event loop of the dialog that the button opens, so the active
    // modal widget is that dialog. The cast also proves that the entry opened the right kind.
    auto* dialog = qobject_cast<TExternalLauncherDlg*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    dialog->EditName->setText(QStringLiteral("Notepad"));
    dialog->EditCommandeLine->setText(QStringLiteral("gedit"));
    dialog->btOk->click();
  });
  // The button is looked up by its exact caption, trailing blank included. The click returns only
  // after the dialog has closed, so the file can be read on the next line.
  form.Button(QStringLiteral("New Ext. Prg "))->click();
  EXPECT_EQ(ReadBytes(f.ProjectFile("$run$_Notepad.LIST.CFG")), "RUN=gedit\r\nNAME=Notepad\r\n");
  ASSERT_EQ(form.Project().ListTexts(), (std::vector<std::string>{"Mame", "Notepad"}));
  // The new launcher is screen 1, after Mame, and 5 is the icon number expected for a launcher.
  EXPECT_EQ(form.Project().Screens()[1].Icon, 5);

  // The check of the selected screen.
  f.SelectRowOf("Mame");
  QStringList report;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<TCheckconfigDlg*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    report = Items(dialog->ListBoxResult);
    dialog->ButtonClose->click();
  });
  form.ListEntry(C::CheckScreen)->trigger();
  // value(2) gives an empty string when the report is too short or was never filled, so the test
  // fails with a message instead of reading past the end.
  EXPECT_EQ(report.value(2), QStringLiteral("E: Layout not found : layout.cfg"));

  // The parental control of that screen: the code written next to its file.
  QTimer::singleShot(0, [] {
    auto* dialog = qobject_cast<TControlParentDlg*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    dialog->CheckBoxEnabled->setChecked(true);
    auto* capture = dialog->findChild<TPasswordDlg*>();
    // A second timer inside the first: the capture opens its own loop on top of the parental
    // dialog, and the keys have to be queued before the click that starts it. The pointer is
    // copied, so it does not depend on the outer callback's variables.
    QTimer::singleShot(0, [capture] {
      for (Qt::Key key : {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5, Qt::Key_6}) QTest::keyClick(capture, key);
    });
    dialog->BtDefinePwd->click();
    // Reached only after the capture has ended with its six keys; confirming earlier would be
    // refused for want of a code.
    dialog->Button1->click();
  });
  form.ListEntry(C::ParentalControl)->trigger();
  EXPECT_EQ(ReadBytes(f.ProjectFile("Mame.LIST.CFG.access")), "123456\r\n");
}

}  // namespace
