// The screen properties dialogs: what a jukebox hides, a template chosen in the list, the
// emulator's program dialog, the studio's dialogs being Qt's own, the layout chooser, a number
// that is not one.
#include "studio/forms/screen_properties_dlg.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFontDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>
#include <functional>

#include "studio/forms/folder_browser.h"
#include "studio/forms/list_editor_widgets.h"
#include "studio/forms/option_controls.h"
#include "studio/model/key_value_file.h"
#include "tests/studio/file_dialog_probe.h"
#include "tests/studio/studio_test_support.h"

namespace {

using namespace ombrix::studio;
using studio_test::ReadBytes;
using studio_test::RecordingPrompts;
using studio_test::ScratchFolder;
using studio_test::WriteBytes;

// Drives the dialogs' own widgets, by clicks and list picks, then checks what the widgets show and
// which keys the saved screen file holds. Each screen test calls Setup first, which binds the
// dialog to a screen and fills in defaults; an existing screen is then read with LoadFromFile
// before OK writes it. Dialogs that block are answered from a callback passed to AnswerModal, and
// the layout chooser is replaced through SetLayoutChooser, so no user is needed. The studio folder
// holds two emulator templates, and the project folder starts empty.
struct Folders {
  explicit Folders(const char* name) : dir(name) {
    WriteBytes(Studio() + "/Projects/EmulatorTemplates/MAME.emutpl", "COMMANDLINE=-window\r\n");
    WriteBytes(Studio() + "/Projects/EmulatorTemplates/MAME_Closemul.emutpl",
               "COMMANDLINE=[ROMNAME]\r\nROMEXTENSION=7z\r\n");
    std::filesystem::create_directories(Project());
  }
  std::string Studio() const { return dir / "studio"; }
  std::string Project() const { return dir / "project"; }
  // As a member, this is initialised before the constructor body runs, so Studio() and Project()
  // can already be used there.
  ScratchFolder dir;
};

// Plays a user's choice in a combo box. Qt does not emit activated when the index is set from
// code, so it is emitted by hand; without that, a handler on that signal would not run. A failed
// ASSERT_GE leaves this helper only, and the calling test carries on.
void Pick(QComboBox* combo, const QString& text) {
  const int index = combo->findText(text);
  ASSERT_GE(index, 0) << text.toStdString();
  combo->setCurrentIndex(index);
  emit combo->activated(index);
}

TEST(SimplePropertiesDlg, ANewJukeboxHidesTheEmulatorAndSaysMp3) {
  Folders f("props_jukebox");
  TSimplePropertiesDlg dlg;
  EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Screen Properties"));
  // The ".JUKE." in the file name is the only sign given here that the screen is a jukebox; no
  // screen file exists yet.
  dlg.Setup("Music.JUKE.LIST.CFG", "Music", f.Project(), f.Studio());
  for (QWidget* w : std::initializer_list<QWidget*>{dlg.EditEmulator, dlg.EditCOMMANDLINE,
                                                    dlg.ComboBoxEmulator, dlg.btbrowseemu,
                                                    dlg.LabelEmulator, dlg.LabelCommandLine,
                                                    dlg.LabelEmulatorType})
    EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
  EXPECT_EQ(dlg.LabelRomDir->text(), QStringLiteral("MP3 Folder:"));
  EXPECT_EQ(dlg.LabelRomExtension->text(), QStringLiteral("Extension:"));
  EXPECT_EQ(dlg.EditRomExtension->text(), QStringLiteral("MP3"));
  dlg.show();  // the template list is filled on show without a load
  // The three entries are the two template files and the "_[Others]_" choice, which has no file.
  EXPECT_EQ(dlg.ComboBoxEmulator->count(), 3);
  dlg.EditRomDir->setText(QStringLiteral("/music/"));
  dlg.btOk->click();
  const std::string file = f.Project() + "/Music.JUKE.LIST.CFG";
  EXPECT_EQ(GetKeyFromFile(file, "JukeBox"), "YES");
  EXPECT_EQ(GetKeyFromFile(file, "ROMDIR"), "/music/");
  EXPECT_EQ(GetKeyFromFile(file, "GAMELIST"), file + ".GAMELIST");
}

TEST(SimplePropertiesDlg, ATemplateChosenInTheListFillsTheFieldsAndTheWrapperBox) {
  Folders f("props_template");
  const std::string file = f.Project() + "/Mame.LIST.CFG";
  // The stored command line differs from the template's "-window", so the checks after loading
  // show that the screen's own value wins over its template's.
  WriteBytes(file, "EMUTYPE=MAME\r\nCOMMANDLINE=-old\r\nMAMEEXE=/usr/games/mame\r\nLAYOUTORIENTATION=3\r\n");
  TSimplePropertiesDlg dlg;
  dlg.Setup("Mame.LIST.CFG", "Mame", f.Project(), f.Studio());
  RecordingPrompts prompts;
  ASSERT_TRUE(dlg.LoadFromFile(prompts));
  EXPECT_EQ(dlg.ComboBoxEmulator->currentText(), QStringLiteral("MAME"));
  EXPECT_EQ(dlg.EditCOMMANDLINE->text(), QStringLiteral("-old"));
  // The file counts orientations from 1, so 3 is the entry at index 2.
  EXPECT_EQ(dlg.ComboLayoutOrientation->currentText(), QStringLiteral("Vertical <--"));
  EXPECT_FALSE(dlg.CheckBoxCloseEmul->isChecked());
  // The user cannot tick the box while it is disabled; it follows the template instead, as the
  // next two choices show.
  EXPECT_FALSE(dlg.CheckBoxCloseEmul->isEnabled());
  Pick(dlg.ComboBoxEmulator, QStringLiteral("MAME_Closemul"));
  EXPECT_EQ(dlg.EditCOMMANDLINE->text(), QStringLiteral("[ROMNAME]"));
  EXPECT_EQ(dlg.EditRomExtension->text(), QStringLiteral("7z"));
  EXPECT_TRUE(dlg.CheckBoxCloseEmul->isChecked());
  Pick(dlg.ComboBoxEmulator, QStringLiteral("_[Others]_"));
  // "_[Others]_" clears what the previous template filled in: the command line becomes empty and
  // the extension goes back to "ZIP".
  EXPECT_EQ(dlg.EditCOMMANDLINE->text(), QString());
  EXPECT_EQ(dlg.EditRomExtension->text(), QStringLiteral("ZIP"));
  EXPECT_FALSE(dlg.CheckBoxCloseEmul->isChecked());
  // The handler is called directly rather than through a click, so that its messages go to the
  // recorder and no message box can block the test.
  dlg.BtOkClick(prompts);
  EXPECT_EQ(GetKeyFromFile(file, "EMUTYPE"), "_[Others]_");
  // The emulator path came from the file and must survive both template changes.
  EXPECT_EQ(GetKeyFromFile(file, "MAMEEXE"), "/usr/games/mame");
  EXPECT_EQ(GetKeyFromFile(file, "QuoteParams"), "YES");
}

TEST(SimplePropertiesDlg, TheEmulatorButtonListsTheFolderPrograms) {
  Folders f("props_programs");
  const std::filesystem::path games = f.dir / "games";
  WriteBytes(games / "mame", "#!/bin/sh\n");
  // The execute bit is what makes "mame" count as a program. "setup.exe" gets no such bit, so its
  // ending alone must not get it listed.
  std::filesystem::permissions(games / "mame", std::filesystem::perms::owner_exec, std::filesystem::perm_options::add);
  WriteBytes(games / "readme.txt", "notes\n");
  WriteBytes(games / "setup.exe", "");
  TSimplePropertiesDlg dlg;
  dlg.Setup("Mame.LIST.CFG", "Mame", f.Project(), f.Studio());
  const QString before = QDir::currentPath();
  // With no emulator entered, the dialog opens in the current folder. That setting belongs to the
  // whole process, so it is put back as soon as the dialog has closed.
  QDir::setCurrent(QString::fromStdString(games.string()));
  QStringList listed;
  // The click does not return while the dialog is open, so the answer has to come from the second
  // callback, which runs in the meantime.
  studio_test::AnswerModal([&] { dlg.btbrowseemu->click(); },
                           [&](QDialog* modal) {
                             auto* dialog = qobject_cast<QFileDialog*>(modal);
                             // "fileNameEdit" is the object name of the name field in Qt's own
                             // file dialog; a native dialog has no such child.
                             auto* name = modal->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                             if (dialog == nullptr || name == nullptr) {
                               ADD_FAILURE() << "no file dialog";
                               // The dialog must be closed on failure as well, or the click would
                               // never return and the test would hang.
                               modal->reject();
                               return;
                             }
                             // The names are read before anything is typed, since Return closes
                             // the dialog.
                             listed = studio_test::ListedNames(dialog);
                             name->setText(QStringLiteral("mame"));
                             QTest::keyClick(name, Qt::Key_Return);
                           });
  QDir::setCurrent(before);
  // Linux programs have no ".exe": the emulator is listed, a plain file is not.
  EXPECT_EQ(listed.join(QLatin1Char(',')).toStdString(), "mame");
  EXPECT_EQ(dlg.EditEmulator->text().toStdString(), (games / "mame").string());
}

// The file, folder, colour and font dialogs are Qt's own on every desktop: a GTK file dialog
// matches "*.cfg" and "*.png" with regard to case and lists no "Demo.LIST.CFG".
TEST(StudioDialogs, AreQtsOwnOnEveryDesktop) {
  struct Case {
    const char* name;
    std::function<void()> open;
  } cases[] = {
      {"open", [] { ChooseFileToOpen(nullptr, QString(), QString(), QStringLiteral("Ombrix Config File (*.cfg)")); }},
      {"save", [] { ChooseFileToSave(nullptr, QString(), QString(), QStringLiteral("*.txt")); }},
      {"folder", [] { BrowseForFolderDialog(); }},
      {"colour", [] { ChooseColour(nullptr, Qt::red); }},
      {"font", [] { ChooseFont(nullptr, QFont()); }},
  };
  for (const Case& c : cases) {
    // Two flags tell the failures apart: seen stays false when no dialog opened at all, own when
    // one opened but was native or of an unexpected class.
    bool seen = false, own = false;
    studio_test::AnswerModal(c.open, [&](QDialog* modal) {
      seen = true;
      // A dialog matches at most one of the three casts, so own is set at most once per case.
      if (auto* files = qobject_cast<QFileDialog*>(modal)) own = files->testOption(QFileDialog::DontUseNativeDialog);
      if (auto* colours = qobject_cast<QColorDialog*>(modal))
        own = colours->testOption(QColorDialog::DontUseNativeDialog);
      if (auto* fonts = qobject_cast<QFontDialog*>(modal)) own = fonts->testOption(QFontDialog::DontUseNativeDialog);
      // Cancelling lets the open call return, so the loop can go on to the next kind of dialog.
      modal->reject();
    });
    EXPECT_TRUE(seen) << c.name;
    EXPECT_TRUE(own) << c.name;
  }
}

TEST(SimplePropertiesDlg, AnOrientationThatIsNotANumberIsNotShown) {
  Folders f("props_bad");
  const std::string file = f.Project() + "/Bad.LIST.CFG";
  WriteBytes(file, "LAYOUTORIENTATION=left\r\n");
  TSimplePropertiesDlg dlg;
  dlg.Setup("Bad.LIST.CFG", "Bad", f.Project(), f.Studio());
  RecordingPrompts prompts;
  EXPECT_FALSE(dlg.LoadFromFile(prompts));
  // The failed load reports the offending text once, through the prompts, and returns false
  // instead of throwing.
  EXPECT_EQ(prompts.errors, (std::vector<std::string>{"'left' is not a valid integer value"}));
  // A load that fails must not touch the screen file.
  EXPECT_EQ(ReadBytes(file), "LAYOUTORIENTATION=left\r\n");
}

TEST(SelectionScreenDlg, TheLayoutChooserFillsTheFieldAndOkWritesIt) {
  Folders f("props_selection");
  const std::string file = f.Project() + "/Menu.SELECTOR.CFG";
  WriteBytes(file, "TEMPLATEDIR=/old/\r\nLAYOUTORIENTATION=2\r\n");
  TSelectionScreenDlg dlg;
  EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Selection Screen"));
  dlg.Setup("Menu.SELECTOR.CFG", "Menu", f.Project(), f.Studio());
  // Setup alone fills in the default layout; the load below replaces it with the stored folder.
  EXPECT_EQ(dlg.EditLayout->text().toStdString(), f.Studio() + "/Projects/Layouts/default_selection/");
  RecordingPrompts prompts;
  ASSERT_TRUE(dlg.LoadFromFile(prompts));
  EXPECT_EQ(dlg.EditLayout->text(), QStringLiteral("/old/"));
  EXPECT_EQ(dlg.ComboLayoutOrientation->currentIndex(), 1);
  std::string askedFolder;
  std::optional<std::string> answer = f.Studio() + "/projects/Layouts/Neon/";
  // The lambda captures by reference, so resetting answer between the clicks turns the second one
  // into a cancel.
  SetLayoutChooser([&](QWidget*, const std::string& studio) {
    askedFolder = studio;
    return answer;
  });
  dlg.ButtonSelLayout->click();
  // The chooser is handed the studio folder itself, not its Layouts folder.
  EXPECT_EQ(askedFolder, f.Studio());
  answer.reset();  // cancelled: the field stays
  dlg.ButtonSelLayout->click();
  // The lambda refers to this test's locals, so it must be taken out before they go out of scope.
  SetLayoutChooser({});
  EXPECT_EQ(dlg.EditLayout->text().toStdString(), f.Studio() + "/projects/Layouts/Neon/");
  dlg.btOk->click();
  EXPECT_EQ(GetKeyFromFile(file, "TEMPLATEDIR"), f.Studio() + "/projects/Layouts/Neon/");
  EXPECT_EQ(GetKeyFromFile(file, "LAYOUTORIENTATION"), "2");
  // The next use starts from the default layout but keeps the orientation chosen.
  dlg.Setup("Other.SELECTOR.CFG", "Other", f.Project(), f.Studio());
  EXPECT_EQ(dlg.ComboLayoutOrientation->currentIndex(), 1);
}

}  // namespace
