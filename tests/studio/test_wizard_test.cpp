// The test wizard and its five single-choice frames: each frame's keys read and written,
// the emulator field's program-and-options rule, the dictionary grid, the pages walked
// offscreen, the main form's hidden "Test" button, and a screen file made in the wizard
// run by the real front end.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTimer>
#include <filesystem>
#include <functional>

#include "studio/forms/choice_frames.h"
#include "studio/forms/folder_browser.h"
#include "studio/forms/list_editor_widgets.h"
#include "studio/forms/ombrix_wiz_dialog.h"
#include "studio/forms/studio_dialogs.h"
#include "studio/forms/wizard_host.h"
#include "tests/e2e/e2e_support.h"
#include "tests/studio/studio_main_fixture.h"
#include "tests/studio/studio_test_support.h"

namespace {

using namespace ombrix::studio;
using studio_test::ReadBytes;
using studio_test::RecordingPrompts;
using studio_test::ScratchFolder;
using studio_test::WriteBytes;

// One frame alone in a host: the file set up, the fields edited, then saved and written.
struct FrameCase {
  const char* name;
  std::function<TOmbrixWizardFrame*()> make;
  // The bytes on disk before SetUp. They are compared with fileOut as a whole after Save, so line
  // order, key case and line endings all count.
  std::string fileIn;
  std::function<void(TOmbrixWizardFrame*)> edit;
  std::string fileOut;
};

// Wraps an edit written for one concrete frame so that it fits the table's common signature. The
// static_cast is unchecked, so Frame must be the same type as in the row's Make, or the edit works
// on the wrong object.
template <class Frame>
std::function<void(TOmbrixWizardFrame*)> On(std::function<void(Frame&)> edit) {
  return [edit](TOmbrixWizardFrame* frame) { edit(*static_cast<Frame*>(frame)); };
}

template <class Frame>
std::function<TOmbrixWizardFrame*()> Make() {
  // The caller takes ownership of the new frame; the test loop puts it into a unique_ptr.
  return [] { return new Frame; };
}

// Shows the rules the frames share when saving: a key is matched in any letter case and rewritten
// in capitals on its own line, a key not yet present is appended, and other lines stay untouched.
// Blanks around a field's text are dropped on saving, not on reading.
TEST(ChoiceFrames, EachFrameReadsItsKeysAndWritesThemInPlace) {
  const FrameCase cases[] = {
      {"emulator with options", Make<TEmulatorFrame>(), "// mame\r\nmameexe=C:\\mame\\mame.exe\r\nROMDIR=roms\r\n",
       On<TEmulatorFrame>([](TEmulatorFrame& f) {
         EXPECT_EQ(f.EditEmulator->text(), QStringLiteral("C:\\mame\\mame.exe"));
         // The program and the options are each trimmed and then joined with one space: "
         // /usr/games/mame " and " -window  " become "/usr/games/mame -window".
         f.EditEmulator->setText(QStringLiteral("  /usr/games/mame "));
         f.EditParameters->setText(QStringLiteral(" -window  "));
       }),
       "// mame\r\nMAMEEXE=/usr/games/mame -window\r\nROMDIR=roms\r\n"},
      {"emulator emptied", Make<TEmulatorFrame>(), "MAMEEXE=/usr/games/mame\r\nROMDIR=roms\r\n",
       On<TEmulatorFrame>([](TEmulatorFrame& f) { f.EditEmulator->setText(QStringLiteral("   ")); }),
       "ROMDIR=roms\r\n"},
      {"game list", Make<TGameListFrame>(), "usegamelist=NO\r\nGameList= lists/old.gamelist \r\n",
       On<TGameListFrame>([](TGameListFrame& f) {
         // The blanks around the value are still there after reading; trimming happens on saving.
         // The save also turns USEGAMELIST from NO to YES, on the line it already had.
         EXPECT_EQ(f.EditGAMELIST->text(), QStringLiteral(" lists/old.gamelist "));
         f.EditGAMELIST->setText(QStringLiteral(" /cab/lists/arcade.gamelist "));
       }),
       "USEGAMELIST=YES\r\nGAMELIST=/cab/lists/arcade.gamelist\r\n"},
      {"game list missing", Make<TGameListFrame>(), "ROMDIR=roms\r\n", On<TGameListFrame>([](TGameListFrame&) {}),
       "ROMDIR=roms\r\nGAMELIST=\r\nUSEGAMELIST=YES\r\n"},
      {"exclusion list", Make<TExcludeListFrame>(), "EXCLUDELIST=old.EXCLUDELIST\r\nGAMELIST=keep.gamelist\r\n",
       On<TExcludeListFrame>([](TExcludeListFrame& f) {
         // This frame's field is also called EditGAMELIST but belongs to the EXCLUDELIST key, so
         // the file carries a GAMELIST line that must come through unchanged.
         EXPECT_EQ(f.EditGAMELIST->text(), QStringLiteral("old.EXCLUDELIST"));
         f.EditGAMELIST->setText(QStringLiteral("/cab/hide.EXCLUDELIST  "));
       }),
       "EXCLUDELIST=/cab/hide.EXCLUDELIST\r\nGAMELIST=keep.gamelist\r\n"},
      {"rom folder", Make<TRomDirFrame>(), "SNAPDIR=snap\r\nromdir=roms\r\n",
       On<TRomDirFrame>([](TRomDirFrame& f) {
         EXPECT_EQ(f.EditRomDir->text(), QStringLiteral("roms"));
         // Only the outer tab and space go; the space inside the folder name and the closing slash
         // are part of the value.
         f.EditRomDir->setText(QStringLiteral("\t/cab/arcade roms/ "));
       }),
       "SNAPDIR=snap\r\nROMDIR=/cab/arcade roms/\r\n"},
      {"dictionary file", Make<TMetaFileFrame>(), "USEMETAFILE=NO\r\n",
       On<TMetaFileFrame>([](TMetaFileFrame& f) { f.EditMetaFile->setText(QStringLiteral(" /cab/titles.ini")); }),
       "USEMETAFILE=YES\r\nMETAFILE=/cab/titles.ini\r\n"},
  };
  for (const FrameCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Made anew for each case and removed at the end of the pass, so no row sees a file left by
    // another.
    ScratchFolder dir("choice_frame");
    const std::string file = dir / "Mame.LIST.CFG";
    WriteBytes(file, c.fileIn);
    // Declared before the host, which works on a plain pointer to it, so the frame is destroyed
    // after the host.
    std::unique_ptr<TOmbrixWizardFrame> frame(c.make());
    WizardFrameHost host({frame.get()});
    RecordingPrompts prompts;
    ASSERT_TRUE(host.SetUp(file, prompts));
    // The edit has to come after SetUp, which fills the fields from the file, and before Save,
    // which takes the values from them.
    c.edit(frame.get());
    host.Save();
    EXPECT_EQ(ReadBytes(file), c.fileOut);
  }
}

TEST(ChoiceFrames, EmulatorOptionsAreReadBackAsPartOfTheProgramField) {
  ScratchFolder dir("emulator_frame");
  const std::string file = dir / "Mame.LIST.CFG";
  TEmulatorFrame frame;
  WizardFrameHost host({&frame});
  RecordingPrompts prompts;
  // The file does not exist yet; set-up still succeeds and the save below writes the first line.
  ASSERT_TRUE(host.SetUp(file, prompts));
  frame.EditEmulator->setText(QStringLiteral("/usr/games/mame"));
  frame.EditParameters->setText(QStringLiteral("-window"));
  host.Save();
  EXPECT_EQ(ReadBytes(file), "MAMEEXE=/usr/games/mame -window\r\n");

  // Read back, the whole value is the program field's; the options field is not read.
  frame.EditParameters->clear();
  ASSERT_TRUE(host.SetUp(file, prompts));
  EXPECT_EQ(frame.EditEmulator->text(), QStringLiteral("/usr/games/mame -window"));
  EXPECT_EQ(frame.EditParameters->text(), QString());
  // A second save with an empty options field must leave the line as it was, neither losing
  // "-window" nor adding it twice.
  host.Save();
  EXPECT_EQ(ReadBytes(file), "MAMEEXE=/usr/games/mame -window\r\n");
}

TEST(ChoiceFrames, ChosenDictionaryFillsTheGridAndIsNeverWritten) {
  ScratchFolder dir("dictionary");
  const std::string file = dir / "Mame.LIST.CFG";
  const std::string dictionary = dir / "titles.ini";
  // Mixes the cases the grid must handle: a value that itself contains "=", a line ending in a
  // bare \n, and a line with no "=" at all.
  const std::string dictionaryBytes = "pacman=Pac-Man\r\nsf2=Street Fighter II = The World Warrior\nloose line\r\n";
  WriteBytes(dictionary, dictionaryBytes);
  TMetaFileFrame frame;
  WizardFrameHost host({&frame});
  RecordingPrompts prompts;
  ASSERT_TRUE(host.SetUp(file, prompts));
  // Replaces the file dialog, so the click below gets the path at once instead of waiting for a
  // user. The lambda refers to a local of this test, so it must be taken out again before the test
  // ends.
  SetFileChooser([&](QWidget*, const QString&, const QString&, const QString&) {
    return QString::fromStdString(dictionary);
  });
  frame.ButtonMetafile->click();
  SetFileChooser({});
  EXPECT_EQ(frame.EditMetaFile->text(), QString::fromStdString(dictionary));
  const QTableWidget& grid = *frame.ValueListEditorDico;
  // An ASSERT, because the loop below dereferences the items of three rows.
  ASSERT_EQ(grid.rowCount(), 3);
  // Lines are split at the first "=": the sf2 line gives "sf2" and all the rest, second "="
  // included. A line without one becomes a name with an empty value.
  const std::pair<const char*, const char*> rows[] = {
      {"pacman", "Pac-Man"}, {"sf2", "Street Fighter II = The World Warrior"}, {"loose line", ""}};
  for (int r = 0; r < 3; ++r) {
    EXPECT_EQ(grid.item(r, 0)->text(), QString::fromLatin1(rows[r].first));
    EXPECT_EQ(grid.item(r, 1)->text(), QString::fromLatin1(rows[r].second));
  }
  host.Save();
  EXPECT_EQ(ReadBytes(file), "METAFILE=" + dictionary + "\r\nUSEMETAFILE=YES\r\n");
  EXPECT_EQ(ReadBytes(dictionary), dictionaryBytes);
}

TEST(TestWizard, WalksItsPagesAndFinishWritesEveryFrameOnceInPageOrder) {
  ScratchFolder dir("wizard_pages");
  const std::string file = dir / "WizardTest.cfg";
  TOmbrixWizDialog dlg;
  EXPECT_EQ(dlg.windowTitle(), QStringLiteral("OmbrixWizDialog"));
  RecordingPrompts prompts;
  ASSERT_TRUE(dlg.Setup(file, prompts));
  EXPECT_TRUE(std::filesystem::exists(file));  // created empty at set-up
  EXPECT_EQ(ReadBytes(file), "");
  // isVisible is true only for a widget whose window is shown, so the page checks below depend on
  // this.
  dlg.show();

  // Each page in turn, with the buttons that lead away from it.
  const QWidget* pages[] = {dlg.EmulatorFrame, dlg.GameListFrame, dlg.ExcludeListFrame, dlg.RomDirFrame,
                            dlg.MetaFileFrame};
  ASSERT_EQ(dlg.PageCount(), 5);
  for (int page = 0; page < 5; ++page) {
    SCOPED_TRACE(page);
    EXPECT_EQ(dlg.Pages->currentWidget(), pages[page]);
    EXPECT_TRUE(pages[page]->isVisible());
    EXPECT_EQ(dlg.btPrevious->isEnabled(), page > 0);
    EXPECT_EQ(dlg.btNext->isEnabled(), page < 4);
    EXPECT_EQ(dlg.LabelStep->text(), QStringLiteral("Step %1 of 5").arg(page + 1));
    // Four clicks lead through five pages, so the loop ends with the wizard still on the last one,
    // index 4.
    if (page < 4) dlg.btNext->click();
  }
  // click() on a disabled button does nothing, so the page must stay at 4; the two steps back then
  // lead to 2.
  dlg.btNext->click();  // disabled on the last page
  EXPECT_EQ(dlg.CurrentPage(), 4);
  dlg.btPrevious->click();
  dlg.btPrevious->click();
  EXPECT_EQ(dlg.CurrentPage(), 2);

  // The fields are set while page 2 is showing. Finish saves all the frames whichever page is
  // current, including the two left empty here.
  dlg.EmulatorFrame->EditEmulator->setText(QStringLiteral("/usr/games/mame"));
  dlg.EmulatorFrame->EditParameters->setText(QStringLiteral("-skip_gameinfo"));
  dlg.GameListFrame->EditGAMELIST->setText(QStringLiteral("/cab/arcade.gamelist"));
  dlg.RomDirFrame->EditRomDir->setText(QStringLiteral("/cab/roms/"));
  dlg.btFinish->click();
  EXPECT_EQ(dlg.result(), QDialog::Accepted);
  // The file started empty, so the order of its lines is the order in which the frames were saved.
  // Untouched frames still add their keys, as in "EXCLUDELIST=".
  EXPECT_EQ(ReadBytes(file),
            "MAMEEXE=/usr/games/mame -skip_gameinfo\r\nGAMELIST=/cab/arcade.gamelist\r\nUSEGAMELIST=YES\r\n"
            "EXCLUDELIST=\r\nROMDIR=/cab/roms/\r\nMETAFILE=\r\nUSEMETAFILE=YES\r\n");

  // Closed without Finish: nothing written; the next set-up shows the file again, on the
  // first page.
  ASSERT_TRUE(dlg.Setup(file, prompts));
  EXPECT_EQ(dlg.CurrentPage(), 0);
  dlg.show();
  dlg.RomDirFrame->EditRomDir->setText(QStringLiteral("/elsewhere/"));
  dlg.reject();
  EXPECT_NE(ReadBytes(file).find("ROMDIR=/cab/roms/\r\n"), std::string::npos);
  ASSERT_TRUE(dlg.Setup(file, prompts));
  EXPECT_EQ(dlg.RomDirFrame->EditRomDir->text(), QStringLiteral("/cab/roms/"));
  EXPECT_TRUE(prompts.errors.empty());
}

TEST(TestWizard, TheMainFormsHiddenTestButtonOpensItOnTheFixedFile) {
  studio_test::StudioMainFixture f("wizard_main");
  f.Start();
  InstallStudioDialogs(*f.form);
  QPushButton* test = f.form->btTest;
  ASSERT_NE(test, nullptr);
  EXPECT_EQ(test->text(), QStringLiteral("Test"));
  EXPECT_TRUE(test->isHidden());
  // click() works on a hidden button but not on a disabled one, so the click further down relies
  // on this.
  EXPECT_TRUE(test->isEnabled());  // no project needed

  bool seen = false;
  auto* wizard = f.form->findChild<TOmbrixWizDialog*>();
  ASSERT_NE(wizard, nullptr);
  // Queued before the click because the click does not return until the modal wizard closes. The
  // call runs from the wizard's own event loop and ends it through Finish; without it the test
  // would hang there.
  QTimer::singleShot(0, wizard, [&] {
    seen = wizard->isVisible() && wizard->isModal();
    wizard->RomDirFrame->EditRomDir->setText(QStringLiteral("/cab/roms/"));
    wizard->btFinish->click();
  });
  test->click();
  // Stays false if the click returned without the wizard having been shown as a modal window.
  EXPECT_TRUE(seen);
  EXPECT_EQ(ReadBytes(f.studio / "WizardTest.cfg"),
            "MAMEEXE=\r\nGAMELIST=\r\nUSEGAMELIST=YES\r\nEXCLUDELIST=\r\nROMDIR=/cab/roms/\r\nMETAFILE=\r\n"
            "USEMETAFILE=YES\r\n");
}

TEST(TestWizardWithTheFrontEnd, TheEmulatorAndListsChosenThereRunTheGame) {
  const std::string home = e2e::MakeInstallation("test_wizard");
  const std::string roms = home + "/arcade roms";
  std::filesystem::create_directories(roms);
  // One ROM for each outcome: dkong is missing from the game list, pacman is listed but also
  // excluded, and galaga is listed and kept.
  for (const char* rom : {"dkong.zip", "galaga.zip", "pacman.zip"}) e2e::WriteFile(roms, rom, "");
  e2e::WriteFile(home, "arcade.gamelist", "pacman.zip\r\ngalaga.zip\r\n");
  e2e::WriteFile(home, "hide.EXCLUDELIST", "pacman.zip\r\n");
  // Appends to the installation's existing screen file, so the wizard here edits a file that
  // already has content.
  e2e::WriteFile(home, "Demo.LIST.CFG", e2e::ReadFile(home + "/Demo.LIST.CFG") + "ROMEXTENSION=zip\r\n");

  TOmbrixWizDialog dlg;
  RecordingPrompts prompts;
  ASSERT_TRUE(dlg.Setup(home + "/Demo.LIST.CFG", prompts));
  // The stray blanks in these fields must be trimmed on saving, or the front end would be given
  // wrong paths. The ROM folder's own name contains a space, which must survive.
  dlg.EmulatorFrame->EditEmulator->setText(QStringLiteral(" " FAKE_EMULATOR_PATH));
  dlg.EmulatorFrame->EditParameters->setText(QStringLiteral("-window "));
  dlg.GameListFrame->EditGAMELIST->setText(QString::fromStdString(home + "/arcade.gamelist "));
  dlg.ExcludeListFrame->EditGAMELIST->setText(QString::fromStdString(home + "/hide.EXCLUDELIST"));
  dlg.RomDirFrame->EditRomDir->setText(QString::fromStdString("  " + roms + "/"));
  dlg.btFinish->click();
  ASSERT_EQ(dlg.result(), QDialog::Accepted);

  // The only game left (galaga), started with PLAYER1_START.
  const std::string record = home + "/launched.txt";
  e2e::WriteFile(home, "input.txt", "1500 key 49\n");
  const auto run = e2e::RunOmbrix(home, "", {{"OMBRIX_INPUT_SCRIPT", home + "/input.txt"},
                                             {"OMBRIX_MAX_SECONDS", "4"},
                                             {"FAKE_EMU_OUT", record}});
  ASSERT_TRUE(run.ended);
  const std::string launched = e2e::ReadFile(record);
  // The wizard saved program and option as one MAMEEXE value; the emulator must receive them as
  // two separate arguments, followed by the game.
  EXPECT_EQ(e2e::FindInOrder(launched, {"arg \"" FAKE_EMULATOR_PATH "\"", "arg \"-window\"", "galaga", "end"}),
            -1)
      << launched;
  // pacman would show that the exclusion list was ignored, dkong that the game list was.
  EXPECT_EQ(launched.find("pacman"), std::string::npos) << launched;
  EXPECT_EQ(launched.find("dkong"), std::string::npos) << launched;
}

}  // namespace
