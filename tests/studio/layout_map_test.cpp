// The layout map: rows made from the ROM files or read from the map, sub-layout choices,
// selection by filter, the bytes of ".layoutmap", the reset.
#include "studio/model/layout_map.h"

#include <gtest/gtest.h>

#include "studio/model/file_error.h"
#include "tests/studio/list_editor_fixture.h"

namespace {

using namespace ombrix::studio;
using studio_test::ListEditorFolders;
using studio_test::ReadBytes;
using studio_test::RecordingPrompts;
using studio_test::WriteBytes;
using Names = std::vector<std::string>;

// The base makes the studio folders first, then this body fills them. The files must be in place
// before a test calls Show, which reads them. "notes.txt" and ".git" are there to be left out of
// the rows and the choices.
struct MapSetup : ListEditorFolders {
  explicit MapSetup(const std::string& name) : ListEditorFolders(name) {
    AddRoms({"pacman.zip", "galaga.zip", "mspacman.zip", "notes.txt"});
    for (const char* folder : {"Neon", "Arcade Blue", ".git"})
      std::filesystem::create_directories(studio / ("Layouts/Main/" + std::string(folder)));
    WriteBytes(studio / "Layouts/Main/layout.cfg", "");
    WriteScreen("Arcade.LIST.CFG", "ROMDIR=" + Roms() + "\r\nROMEXTENSION=zip\r\nTEMPLATEDIR=" +
                                       (studio / "Layouts/Main") + "\r\n");
    // The empty second line matters: every row contains an empty text, so taking that line as a
    // pattern would select all three rows instead of two.
    WriteFilter("pac", "pac\r\n\r\n");
    WriteFilter("Shooter", "galaga\r\nGALAXIAN\r\n");
    editor.Setup("Arcade.LIST.CFG", "Arcade", Project(), studio.Path());
  }
  LayoutMapEditor editor;
  RecordingPrompts prompts;
};

TEST(LayoutMap, RowsFromTheRomFilesChoicesAndTheWrittenMap) {
  MapSetup s("map_default");
  ASSERT_TRUE(s.editor.Show(s.prompts));
  // Without a map file, a row pairs the game with its own name in quotes, and ROMEXTENSION=zip
  // keeps "notes.txt" out.
  EXPECT_EQ(s.editor.Rows(), (Names{"galaga \"galaga\"", "mspacman \"mspacman\"", "pacman \"pacman\""}));
  // "[_Default_]" is offered although no such folder exists; the others are the sub-folders of
  // TEMPLATEDIR.
  EXPECT_EQ(s.editor.SubLayoutChoices(), (Names{"[_Default_]", "[Arcade Blue]", "[Neon]"}));
  EXPECT_EQ(s.editor.FilterChoices(), (Names{"pac", "Shooter", "[UNSELECT ALL]"}));
  ASSERT_TRUE(s.editor.Show(s.prompts));  // shown twice: no repeated choice
  EXPECT_EQ(s.editor.SubLayoutChoices().size(), 3u);

  s.editor.Apply({0, 2}, "[_Default_]");
  // The brackets belong to the choice, not to the map: "[Arcade Blue]" is stored as "Arcade Blue"
  // in quotes.
  s.editor.Apply({1}, "[Arcade Blue]");
  EXPECT_EQ(LayoutMapRowGame(s.editor.Rows()[1]), "mspacman");
  EXPECT_EQ(LayoutMapRowSubLayout(s.editor.Rows()[1]), "Arcade Blue");
  s.editor.Write();
  EXPECT_EQ(ReadBytes(s.editor.MapPath()),
            "galaga \"_Default_\"\r\nmspacman \"Arcade Blue\"\r\npacman \"_Default_\"\r\n");
  EXPECT_EQ(s.editor.MapPath(), s.Screen("Arcade.LIST.CFG") + ".layoutmap");

  // The map's lines come back as they are; no choice leaves the game and a blank.
  WriteBytes(s.editor.MapPath(), "// mine\r\npacman  \"Neon\" \r\n");
  ASSERT_TRUE(s.editor.Show(s.prompts));
  EXPECT_EQ(s.editor.Rows(), (Names{"// mine", "pacman  \"Neon\" "}));
  EXPECT_EQ(LayoutMapRowSubLayout(s.editor.Rows()[1]), "Neon\"");
  s.editor.Apply({1}, "");
  EXPECT_EQ(s.editor.Rows()[1], "pacman ");
}

TEST(LayoutMap, FiltersSelectRowsHoldingOneOfTheirLines) {
  MapSetup s("map_filter");
  ASSERT_TRUE(s.editor.Show(s.prompts));
  // A filter line matches anywhere in a row, so "pac" finds mspacman (row 1) as well as pacman
  // (row 2).
  EXPECT_EQ(s.editor.AddToSelection("pac").select, (std::vector<size_t>{1, 2}));
  EXPECT_EQ(s.editor.AddToSelection("Shooter").select, (std::vector<size_t>{0}));
  // This entry is not a filter file: it sets a flag for the caller. An empty choice selects
  // nothing, while a name without a file throws.
  EXPECT_TRUE(s.editor.AddToSelection("[UNSELECT ALL]").unselectAll);
  EXPECT_TRUE(s.editor.AddToSelection("").select.empty());
  EXPECT_THROW(s.editor.AddToSelection("missing"), FileError);
}

TEST(LayoutMap, ResetAndALayoutWithoutSubLayouts) {
  MapSetup s("map_reset");
  WriteBytes(s.editor.MapPath(), "pacman \"Neon\"\r\n");
  ASSERT_TRUE(s.editor.Show(s.prompts));
  // The answers are used in order: the first Reset is refused and must leave the map as it was,
  // the second is accepted.
  s.prompts.confirmAnswers = {false, true};
  bool shown = false;
  EXPECT_FALSE(s.editor.Reset(s.prompts, shown));
  EXPECT_EQ(ReadBytes(s.editor.MapPath()), "pacman \"Neon\"\r\n");
  EXPECT_TRUE(s.editor.Reset(s.prompts, shown));
  EXPECT_TRUE(shown);
  EXPECT_FALSE(std::filesystem::exists(s.editor.MapPath()));
  // After the map is deleted, the rows are made from the ROM files again, so the single mapped row
  // becomes three.
  EXPECT_EQ(s.editor.Rows().size(), 3u);
  EXPECT_EQ(s.prompts.confirmations,
            (Names{"Do you confirm you want reset the layout mapping?", "Do you confirm you want reset the layout mapping?"}));

  // ".git" stays in the layout folder, and Show still refuses: a dot folder does not count as a
  // sub-layout.
  for (const char* folder : {"Neon", "Arcade Blue"}) std::filesystem::remove(s.studio / ("Layouts/Main/" + std::string(folder)));
  EXPECT_FALSE(s.editor.Show(s.prompts));
  EXPECT_EQ(s.prompts.messages.back(),
            "The Layout(skin) associated to this screen does not contain \"sub layout\". Mapping is not possible "
            "for that kind of layout.");
  std::filesystem::remove(s.Screen("Arcade.LIST.CFG"));
  // A screen file that cannot be read throws, where a layout without sub-layouts gives a message
  // and false.
  EXPECT_THROW(s.editor.Show(s.prompts), FileError);
}

}  // namespace
