// The models of the per-screen dialogs: parental control, display order, exception commands,
// launchers, the start-up game and the help pages; the files each writes.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/fs/fs.h"
#include "studio/model/display_order.h"
#include "studio/model/exception_commands.h"
#include "studio/model/external_launcher.h"
#include "studio/model/file_error.h"
#include "studio/model/daily_help.h"
#include "studio/model/help_pages.h"
#include "studio/model/parental_control.h"
#include "studio/model/startup_game.h"
#include "tests/studio/studio_test_support.h"

namespace {

using namespace ombrix::studio;
using studio_test::ReadBytes;
using studio_test::ScratchFolder;
using studio_test::WriteBytes;
using Lines = std::vector<std::string>;

// Runs the dialog models on real files in a scratch folder and compares the bytes they leave, so
// key order, key spelling and CRLF endings all count. The usual path is to write the input files,
// bind a model with Setup, load it with Show, change it, save it and read the file back. Parental
// control, launchers and help pages are plain functions on a path and keep no model between calls.
// Refusals are checked for their side effects too: a refused or failed save must leave no new file
// behind.
TEST(ParentalControl, FileWrittenReadBackAndDeleted) {
  ScratchFolder project("parental");
  const std::string screen = project / "Kids.LIST.CFG";
  EXPECT_FALSE(ReadParentalControl(screen).enabled);
  // An empty code is refused: nothing written.
  EXPECT_FALSE(WriteParentalControl(screen, {true, ""}));
  EXPECT_FALSE(std::filesystem::exists(screen + ".access"));
  // The code is written as captured (virtual-key codes: Left is 37, numpad 3 the byte "c").
  ASSERT_TRUE(WriteParentalControl(screen, {true, "K%7cST"}));
  EXPECT_EQ(ReadBytes(screen + ".access"), "K%7cST\r\n");
  const ParentalControl shown = ReadParentalControl(screen);
  EXPECT_TRUE(shown.enabled);
  EXPECT_EQ(shown.code, "K%7cST");
  // The box alone decides: with it clear the file is removed, even though a valid code is still
  // passed.
  ASSERT_TRUE(WriteParentalControl(screen, {false, "K%7cST"}));
  EXPECT_FALSE(std::filesystem::exists(screen + ".access"));
  // A file without a line shows the box ticked and an empty code.
  WriteBytes(screen + ".ACCESS", "");
  // The file was just created as ".ACCESS" while the model itself writes ".access", so on a
  // case-sensitive file system the lookup has to ignore case.
  EXPECT_TRUE(ReadParentalControl(screen).enabled);
  EXPECT_EQ(ReadParentalControl(screen).code, "");
}

TEST(DisplayOrder, MovesAndSavesWithBothSortKeysOff) {
  ScratchFolder project("order");
  ombrix::fs::SetCurrentFolder(project.Path());
  // SORTED starts as YES and SORTED2 is absent, so the save has to change one key and add the
  // other.
  WriteBytes(project / "Menu.SELECTOR.CFG", "SORTED=YES\r\nISSELECTIONSCREEN=YES\r\n");
  WriteBytes(project / "Menu.SELECTOR.CFG.CONFLIST", "Mame.LIST.CFG\r\nSub.SELECTOR.CFG\r\n$run$_Tool.LIST.CFG\r\n");
  DisplayOrder order;
  order.Setup("Menu.SELECTOR.CFG");
  Lines shown;
  for (const auto& line : order.Lines()) shown.push_back(DisplayOrderText(line));
  EXPECT_EQ(shown, (Lines{"Mame", "Sub", "$run$_Tool"}));
  // A move returns the row where the line ends up. The first row cannot go up nor the last one
  // down, so both calls give back the row they were given and change nothing.
  EXPECT_EQ(order.MoveUp(0), 0u);
  EXPECT_EQ(order.MoveDown(2), 2u);
  // Mame goes from row 0 to row 1, giving Sub, Mame, Tool. The next call lifts Tool from row 2 to
  // row 1, giving Sub, Tool, Mame, which is the order saved below.
  EXPECT_EQ(order.MoveDown(0), 1u);
  EXPECT_EQ(order.MoveUp(2), 1u);
  order.Save();
  EXPECT_EQ(ReadBytes(project / "Menu.SELECTOR.CFG.CONFLIST"),
            "Sub.SELECTOR.CFG\r\n$run$_Tool.LIST.CFG\r\nMame.LIST.CFG\r\n");
  // SORTED is rewritten where it stood, the unrelated key keeps its place, and the missing SORTED2
  // goes to the end.
  EXPECT_EQ(ReadBytes(project / "Menu.SELECTOR.CFG"), "SORTED=NO\r\nISSELECTIONSCREEN=YES\r\nSORTED2=NO\r\n");

  // Without a list file: an empty list, saved as an empty file.
  WriteBytes(project / "Empty.SELECTOR.CFG", "");
  order.Setup("Empty.SELECTOR.CFG");
  EXPECT_TRUE(order.Lines().empty());
  order.Save();
  EXPECT_EQ(ReadBytes(project / "Empty.SELECTOR.CFG.CONFLIST"), "");
  EXPECT_EQ(ReadBytes(project / "Empty.SELECTOR.CFG"), "SORTED=NO\r\nSORTED2=NO\r\n");
}

TEST(ExceptionCommands, GamesLinesAndTheScreensKey) {
  ScratchFolder project("exceptions");
  ombrix::fs::SetCurrentFolder(project.Path());
  WriteBytes(project / "Mame.LIST.CFG", "GAMELIST=RomList.txt\r\n");
  WriteBytes(project / "RomList.txt", "pacman.zip\r\nGalaga.zip\r\nbomb.jack.7z\r\n");
  ExceptionCommands exceptions;
  exceptions.Setup("Mame.LIST.CFG", "Mame", project.Path(), project.Path());
  exceptions.Show();
  // Only the last extension is cut, so "bomb.jack.7z" keeps its inner dot. The order ignores case:
  // by byte value "Galaga" would come before "bomb.jack".
  EXPECT_EQ(exceptions.Games(), (Lines{"bomb.jack", "Galaga", "pacman"}));
  EXPECT_TRUE(exceptions.Lines().empty());
  EXPECT_FALSE(exceptions.Add("pacman", "abcd"));  // four characters: ignored
  // The game name is trimmed but the command is not: the trailing space after "-x" is still there
  // in the saved file.
  EXPECT_TRUE(exceptions.Add(" pacman ", "xmame -x "));
  EXPECT_TRUE(exceptions.Add("pacman", "other cmd"));  // the same game twice
  exceptions.Save();
  const std::string file = project / "Mame.LIST.CFG.Exception";
  EXPECT_EQ(ReadBytes(file), "pacman=xmame -x \r\npacman=other cmd\r\n");
  EXPECT_EQ(ReadBytes(project / "Mame.LIST.CFG"), "GAMELIST=RomList.txt\r\nEXCEPTIONFILE=" + file + "\r\n");
  // Showing again after the save must give the two saved lines and no duplicates: taking away row
  // 0 leaves exactly one.
  exceptions.Show();
  exceptions.Remove(0);
  // A row past the end is ignored.
  exceptions.Remove(5);
  EXPECT_EQ(exceptions.Lines(), (Lines{"pacman=other cmd"}));
  // An empty list still writes the file and the key.
  exceptions.Remove(0);
  exceptions.Save();
  EXPECT_EQ(ReadBytes(file), "");
}

TEST(ExternalLauncher, NewEditedAndRefusedNames) {
  ScratchFolder project("launcher");
  struct Case {
    const char* name;
    const char* command;
    bool editing;
    std::optional<std::string_view> refused;
  };
  // The order of the rows matters. The first creates the file that the second collides with, since
  // both names trim to "Notepad", and the last edits that same file, which is allowed because
  // editing is true.
  const Case cases[] = {
      {" Notepad ", "notepad.exe", false, std::nullopt},
      {"Notepad", "other", false, kLauncherExists},
      {"   ", "x", false, kLauncherNameMissing},
      {"../Escape", "x", false, kLauncherNameNotOneComponent},
      {"a\\b", "x", false, kLauncherNameNotOneComponent},
      {" Notepad ", "gedit", true, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(SaveLauncher(project.Path(), {c.command, c.name}, c.editing), c.refused) << c.name;
  const std::string file = project / "$run$_Notepad.LIST.CFG";
  EXPECT_EQ(LauncherFileName(" Notepad "), "$run$_Notepad.LIST.CFG");
  // Trimming applies to the file name only; the NAME line keeps the spaces as typed.
  EXPECT_EQ(ReadBytes(file), "RUN=gedit\r\nNAME= Notepad \r\n");
  EXPECT_EQ(ReadLauncher(file).name, " Notepad ");
  // One entry in the folder shows that the refused names left no file there and that the edit
  // replaced the first file instead of adding another.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(project.Path()), {}), 1);
  // Quotes are added for the path with a space; the one without stays bare.
  EXPECT_EQ(CommandForProgram("/opt/my tools/run"), "\"/opt/my tools/run\"");
  EXPECT_EQ(CommandForProgram("/usr/bin/gedit"), "/usr/bin/gedit");
}

TEST(StartupGame, ShowsTheStoredGameAndWritesTheKeys) {
  ScratchFolder studio("startup");
  WriteBytes(studio / "roms/pacman.zip", "");
  WriteBytes(studio / "roms/GALAGA.ZIP", "");
  WriteBytes(studio / "roms/notes.txt", "");
  const std::string screen = studio / "Projects/Arcade/Mame.LIST.CFG";
  // ROMDIR is relative and "roms" lies under the studio folder, not under the project, so it must
  // be resolved from the studio folder.
  WriteBytes(screen, "ROMDIR=roms\r\nROMEXTENSION=zip\r\nSTARTGAME=galaga\r\nRANDOMSTART=YES\r\n");
  StartupGame dialog;
  dialog.Setup("Mame.LIST.CFG", studio / "Projects/Arcade", studio.Path());
  dialog.Show();
  EXPECT_EQ(dialog.Roms(), (Lines{"GALAGA.ZIP", "pacman.zip"}));
  // The stored "galaga" has no extension and differs in case, yet it selects "GALAGA.ZIP" in row
  // 0.
  EXPECT_EQ(dialog.Selected(), 0u);
  EXPECT_FALSE(dialog.RunAtStart());
  EXPECT_TRUE(dialog.RandomStart());
  // No ROM chosen: STARTGAME stays.
  dialog.Save(true, true, std::nullopt);
  EXPECT_EQ(ReadBytes(screen),
            "ROMDIR=roms\r\nROMEXTENSION=zip\r\nSTARTGAME=galaga\r\nRANDOMSTART=YES\r\nRUNGAMEATSTART=YES\r\n");
  // Row 1 is "pacman.zip", and it is stored without its extension.
  dialog.Save(false, false, 1);
  EXPECT_EQ(ReadBytes(screen),
            "ROMDIR=roms\r\nROMEXTENSION=zip\r\nSTARTGAME=pacman\r\nRANDOMSTART=NO\r\nRUNGAMEATSTART=NO\r\n");

  // A ROM folder that is not there: the boxes are still shown, then the error.
  WriteBytes(screen, "ROMDIR=gone\r\nRUNGAMEATSTART=YES\r\n");
  EXPECT_THROW(dialog.Show(), FileError);
  EXPECT_TRUE(dialog.RunAtStart());
  // The two ROMs of the earlier Show must not linger once the folder cannot be read.
  EXPECT_TRUE(dialog.Roms().empty());
  dialog.Setup("Missing.LIST.CFG", studio / "Projects/Arcade", studio.Path());
  EXPECT_THROW(dialog.Show(), FileError);
  EXPECT_FALSE(dialog.ScreenRead());
  // "Ok" on a screen whose file is gone makes no stray screen file.
  EXPECT_THROW(dialog.Save(true, false, std::nullopt), FileError);
  EXPECT_FALSE(std::filesystem::exists(studio / "Projects/Arcade/Missing.LIST.CFG"));
}

TEST(HelpPages, LanguagesAndTheDayStamp) {
  ScratchFolder studio("help");
  for (const char* folder : {"English", "French", "Layouts", "my_notes", "Filters2"})
    std::filesystem::create_directories(studio / (std::string("Projects/helps/") + folder));
  WriteBytes(studio / "Projects/helps/readme.txt", "");
  // Of the five folders only two count as languages, and the plain file "readme.txt" is not listed
  // either.
  EXPECT_EQ(HelpLanguages(studio.Path()), (Lines{"English", "French"}));
  EXPECT_EQ(HelpPage("/s", "French"), "/s/projects/helps/French/index.html");
  StampDailyHelp(studio.Path());
  const std::string today = studio_test::SystemShortDate();
  // An empty date would make the stamp comparison below meaningless, so the test stops here in
  // that case.
  ASSERT_FALSE(today.empty());
  EXPECT_EQ(ReadBytes(studio / "date.time"), today + "\r\n");
  EXPECT_FALSE(IsDailyHelpDue(studio.Path()));
  WriteBytes(studio / "date.time", "01/01/01\r\n");  // another day
  EXPECT_TRUE(IsDailyHelpDue(studio.Path()));
}

}  // namespace
