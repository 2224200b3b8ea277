// The main form's popup rules and its layout preview, as tables.
#include "studio/model/main_form_rules.h"

#include <gtest/gtest.h>

#include "studio/model/file_error.h"
#include "tests/studio/studio_test_support.h"

namespace {

using namespace ombrix::studio;
using C = ScreenCommand;
using studio_test::ScratchFolder;
using studio_test::WriteBytes;

CommandSet AllBut(std::initializer_list<ScreenCommand> hidden) {
  CommandSet set = CommandSet::All();
  for (ScreenCommand c : hidden) set.Set(c, false);
  return set;
}

std::string Names(const CommandSet& set) {
  std::string text;
  for (size_t i = 0; i < kScreenCommandCount; ++i)
    if (!set.Has(static_cast<ScreenCommand>(i))) text += std::to_string(i) + " ";
  return "hidden: " + text;
}

// Entries of the first step, hidden again for a launcher.
const std::initializer_list<ScreenCommand> kScreenEntries = {
    C::LayoutFolders, C::Options,     C::AttachPlugins, C::OpenInEditor, C::LedWizOptions,
    C::GP49Options,   C::CheckScreen, C::TestScreen,    C::Purge};

TEST(PopupRules, EntriesShownForEachKindOfScreen) {
  struct Case {
    const char* what;
    PopupMenu menu;
    PopupSubject subject;
    CommandSet expected;
  } cases[] = {
      {"list, game list", PopupMenu::List, {true, false, "Mame.LIST.CFG"}, AllBut({C::DisplayOrder})},
      {"list, selection screen", PopupMenu::List, {true, true, "Arcade.SELECTOR.CFG"},
       AllBut({C::AttachGameList, C::RemoveGameList, C::Exceptions, C::ExcludeList})},
      {"list, launcher", PopupMenu::List, {true, false, "$run$_Notepad.LIST.CFG"},
       AllBut({C::AttachGameList, C::RemoveGameList, C::Exceptions, C::DisplayNames, C::ExcludeList,
               C::DisplayOrder, C::LayoutFolders, C::Options, C::AttachPlugins, C::OpenInEditor,
               C::LedWizOptions, C::GP49Options, C::CheckScreen, C::TestScreen, C::Purge})},
      {"tree, game list", PopupMenu::Tree, {true, false, "Mame.LIST.CFG"}, AllBut({C::DisplayOrder})},
      {"tree, selection screen", PopupMenu::Tree, {true, true, "Arcade.SELECTOR.CFG"},
       AllBut({C::AttachGameList, C::RemoveGameList, C::StartupGame, C::Exceptions, C::ExcludeList})},
      {"tree, launcher", PopupMenu::Tree, {true, false, "$run$_Notepad.LIST.CFG"},
       AllBut({C::AttachGameList, C::RemoveGameList, C::Exceptions, C::DisplayNames, C::ExcludeList,
               C::StartupGame, C::DisplayOrder, C::LayoutFolders, C::Options, C::AttachPlugins,
               C::OpenInEditor, C::LedWizOptions, C::GP49Options, C::CheckScreen, C::TestScreen,
               C::Purge})},
      // A selection screen whose file name holds the launcher mark is not taken for one.
      {"list, selection screen named $run$_", PopupMenu::List, {true, true, "$run$_Menu.SELECTOR.CFG"},
       AllBut({C::AttachGameList, C::RemoveGameList, C::Exceptions, C::ExcludeList})},
  };
  for (const Case& c : cases) {
    const CommandSet shown = PopupShown(c.menu, CommandSet::All(), c.subject);
    EXPECT_EQ(shown, c.expected) << c.what << ": " << Names(shown);
  }
}

TEST(PopupRules, EachOpeningStartsFromTheLastOneAndNoSelectionKeepsIt) {
  const CommandSet launcher = PopupShown(PopupMenu::List, CommandSet::All(),
                                         {true, false, "$run$_Notepad.LIST.CFG"});
  // Nothing selected: the entries stay as they were.
  EXPECT_EQ(PopupShown(PopupMenu::List, launcher, {}), launcher);
  // A game list after the launcher: every named entry is shown again.
  EXPECT_EQ(PopupShown(PopupMenu::List, launcher, {true, false, "Mame.LIST.CFG"}), AllBut({C::DisplayOrder}));
  // A selection screen after a game list shows the display order again and keeps nothing
  // of the game list's.
  const CommandSet list = PopupShown(PopupMenu::List, CommandSet::All(), {true, false, "Mame.LIST.CFG"});
  const CommandSet menu = PopupShown(PopupMenu::List, list, {true, true, "Menu.SELECTOR.CFG"});
  EXPECT_TRUE(menu.Has(C::DisplayOrder));
  EXPECT_FALSE(menu.Has(C::ExcludeList));
  // Entries that no rule names are never hidden.
  for (ScreenCommand c : {C::Properties, C::LayoutMapping, C::AssociateImage, C::AssociateVideo,
                          C::ParentalControl, C::DeleteScreen, C::NewScreen, C::ResyncTree})
    EXPECT_TRUE(launcher.Has(c));
  for (ScreenCommand c : kScreenEntries) EXPECT_FALSE(launcher.Has(c));
}

TEST(LayoutPreview, PictureFrameByOrientation) {
  ScratchFolder studio("preview");
  const std::string project = studio / "Projects/Hall";
  WriteBytes(studio / "Projects/Layouts/Neon/preview.bmp", "BM");
  WriteBytes(studio / "Projects/Layouts/Bare/layout.cfg", "");
  const std::string neon = studio / "Projects/Layouts/Neon/";
  struct Case {
    const char* screen;
    const char* lines;
    PreviewFrame frame;
  } cases[] = {
      {"A.LIST.CFG", "LAYOUTORIENTATION=1\r\n", PreviewFrame::Horizontal},
      {"B.LIST.CFG", "LAYOUTORIENTATION=2\r\n", PreviewFrame::Vertical},
      {"C.LIST.CFG", "", PreviewFrame::Vertical},  // no orientation
      {"D.LIST.CFG", "LAYOUTORIENTATION= 1\r\n", PreviewFrame::Vertical},  // exactly "1"
  };
  for (const Case& c : cases) {
    WriteBytes(project + "/" + c.screen, "TEMPLATEDIR=" + neon + "\r\n" + c.lines);
    const LayoutPreview preview = FindLayoutPreview(studio.Path(), project, c.screen);
    EXPECT_EQ(preview.frame, c.frame) << c.screen;
    EXPECT_EQ(preview.picture, neon + "preview.bmp") << c.screen;
  }
  // A layout without a preview, a screen without a layout folder, a Windows-style relative
  // folder found under the studio folder (where the front end finds it).
  WriteBytes(project + "/E.LIST.CFG", "TEMPLATEDIR=" + studio / "Projects/Layouts/Bare/" + "\r\n");
  EXPECT_EQ(FindLayoutPreview(studio.Path(), project, "E.LIST.CFG").frame, PreviewFrame::NoPreview);
  WriteBytes(project + "/F.LIST.CFG", "ROMDIR=roms\r\n");
  EXPECT_EQ(FindLayoutPreview(studio.Path(), project, "F.LIST.CFG").frame, PreviewFrame::NoPreview);
  WriteBytes(project + "/G.LIST.CFG", "TEMPLATEDIR=projects\\layouts\\NEON\\\r\nLAYOUTORIENTATION=1\r\n");
  EXPECT_EQ(FindLayoutPreview(studio.Path(), project, "G.LIST.CFG").picture, neon + "preview.bmp");
  // A launcher leaves the pictures alone; a missing screen file is the file system's error.
  EXPECT_EQ(FindLayoutPreview(studio.Path(), project, "$run$_Pad.LIST.CFG").frame, PreviewFrame::Nothing);
  EXPECT_THROW(FindLayoutPreview(studio.Path(), project, "Gone.LIST.CFG"), FileError);
}

}  // namespace
