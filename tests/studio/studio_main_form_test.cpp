// The studio's main form offscreen: its state without and with a project, the entries and
// the dialogs they need, the list and the tree, the popups, and the commands that open
// dialogs or ask for files.
#include "studio/forms/studio_main.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QMenuBar>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeWidgetItemIterator>
#include <filesystem>

#include "studio/forms/help_dlgs.h"
#include "studio/forms/layout_folder_dlg.h"
#include "studio/forms/list_editor_widgets.h"
#include "studio/forms/project_dialogs.h"
#include "studio/forms/select_layout_dlg.h"
#include "studio/model/daily_help.h"
#include "studio/model/game_list_attachment.h"
#include "tests/studio/studio_main_fixture.h"

namespace {

namespace stdfs = std::filesystem;
using namespace ombrix::studio;
using C = ScreenCommand;
using D = StudioDialog;
using studio_test::ReadBytes;
using studio_test::StudioMainFixture;
using studio_test::SystemShortDate;
using studio_test::WriteBytes;

// Lists folders as well as files, by path only, so a changed content goes unnoticed. Sorted
// because the iterator gives no fixed order, and two lists are compared.
std::vector<std::string> FilesUnder(const std::string& folder) {
  std::vector<std::string> files;
  for (const auto& e : stdfs::recursive_directory_iterator(folder)) files.push_back(e.path().string());
  std::sort(files.begin(), files.end());
  return files;
}

std::vector<std::string> Rows(const TOmbrixStudioMain& form) {
  std::vector<std::string> rows;
  for (int i = 0; i < form.ListBoxScreens->count(); ++i) rows.push_back(form.ListBoxScreens->item(i)->text().toStdString());
  return rows;
}

// The tree as "text:image" lines, a tab per level.
std::vector<std::string> TreeLines(const TOmbrixStudioMain& form) {
  std::vector<std::string> lines;
  for (QTreeWidgetItemIterator it(form.TreeScreens); *it; ++it) {
    std::string indent;
    // One tab for each ancestor, so a root gets none and its child one.
    for (QTreeWidgetItem* p = (*it)->parent(); p; p = p->parent()) indent += "\t";
    const HierarchyNode* node = TScreenTree::NodeOf(*it);
    // The number comes from the node, the icon from the item. An item without an icon gets a
    // suffix that no expected line has, so the comparison fails.
    lines.push_back(indent + (*it)->text(0).toStdString() + ":" + std::to_string(node->Image) +
                    ((*it)->icon(0).isNull() ? " no icon" : ""));
  }
  return lines;
}

// Gives the first match in tree order, or null when no item has the text; names should be unique
// in the tests that use it.
QTreeWidgetItem* TreeItem(const TOmbrixStudioMain& form, const std::string& text) {
  for (QTreeWidgetItemIterator it(form.TreeScreens); *it; ++it)
    if ((*it)->text(0).toStdString() == text) return *it;
  return nullptr;
}

TEST(StudioMainForm, WithoutAProjectOnlyNewOpenAndExitWorkAndExitWritesNothing) {
  StudioMainFixture f("main_start");
  f.Start();
  // An entry also needs its dialog registered. With these two in place, New Project and Open
  // Project are enabled, and the others stay disabled.
  f.Fake(D::NewProject);
  f.Fake(D::OpenProject, [](DialogCall&) { return false; });
  TOmbrixStudioMain& form = *f.form;
  form.show();
  EXPECT_EQ(form.windowTitle().toStdString(), "Ombrix Studio");
  EXPECT_FALSE(form.menuBar()->isVisible());
  EXPECT_FALSE(form.ListBoxScreens->isEnabled());
  EXPECT_FALSE(form.TreeScreens->isEnabled());
  for (const char* caption : {"New Project", "Open Project", "Project Properties", "New Screen", "New Ext. Prg ",
                              "Screen Properties", "Test Screen", "Import Config", "Import link to Pnp",
                              "Save Project", "Exit", "Activate Project", "Activate && Run"}) {
    const std::string c = caption;
    // Ends the test on an unknown caption before the button is used below.
    ASSERT_NE(form.Button(QString::fromLatin1(caption)), nullptr) << c;
    EXPECT_EQ(form.Button(QString::fromLatin1(caption))->isEnabled(),
              c == "New Project" || c == "Open Project" || c == "Exit") << c;
  }
  // Taken after the form was made and shown, so only files written by the cancelled dialog and by
  // Exit would make a difference.
  const auto before = FilesUnder(f.studio.Path());
  form.Button(QStringLiteral("Open Project"))->click();  // cancelled
  form.btExit->click();
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(FilesUnder(f.studio.Path()), before);
  EXPECT_TRUE(f.prompts.messages.empty());
}

TEST(StudioMainForm, AnEntryIsEnabledOnceItsDialogIsRegistered) {
  StudioMainFixture f("main_wiring");
  f.Start();
  f.NewProject("Hall");
  TOmbrixStudioMain& form = *f.form;
  EXPECT_TRUE(form.menuBar()->isVisibleTo(&form));
  // One screen of each kind, because Properties leads to a different dialog for a selection screen
  // than for a list.
  f.AddScreens({{"Menu.SELECTOR.CFG", "TEMPLATEDIR=x\r\n"}, {"Mame.LIST.CFG", "ROMDIR=roms\r\n"}});
  // Commands of the form itself work at once; dialogs of other windows wait for theirs.
  EXPECT_TRUE(form.ListEntry(C::TestScreen)->isEnabled());
  EXPECT_TRUE(form.TreeEntry(C::ResyncTree)->isEnabled());
  // So far only the New Project dialog is registered, by the fixture, so these entries have
  // nothing to open.
  EXPECT_FALSE(form.ListEntry(C::LayoutFolders)->isEnabled());
  EXPECT_FALSE(form.MenuEntry(QStringLiteral("Controls"), QStringLiteral("Configure"))->isEnabled());
  f.Fake(D::LayoutFolders);
  f.Fake(D::KeysManager);
  EXPECT_TRUE(form.ListEntry(C::LayoutFolders)->isEnabled());
  EXPECT_TRUE(form.TreeEntry(C::LayoutFolders)->isEnabled());
  EXPECT_TRUE(form.MenuEntry(QStringLiteral("Controls"), QStringLiteral("Configure"))->isEnabled());
  // Properties opens the dialog of the row's kind.
  f.Fake(D::SimpleProperties);
  f.SelectRowOf("Menu");
  // Menu is a selection screen and its own properties dialog is not registered; the one for lists
  // doesn't count for it.
  EXPECT_FALSE(form.ListEntry(C::Properties)->isEnabled());
  f.SelectRowOf("Mame");
  EXPECT_TRUE(form.ListEntry(C::Properties)->isEnabled());
  EXPECT_TRUE(form.Button(QStringLiteral("Screen Properties"))->isEnabled());

  // A per-screen dialog gets the row's screen; a studio window gets the folders.
  form.ListEntry(C::LayoutFolders)->trigger();
  form.MenuEntry(QStringLiteral("Controls"), QStringLiteral("Configure"))->trigger();
  // Guards the indexes below: one record per triggered entry, in the order they were triggered.
  ASSERT_EQ(f.opened.size(), 2u);
  EXPECT_EQ(f.opened[0].dialog, D::LayoutFolders);
  EXPECT_EQ(f.opened[0].call.screenFile, "Mame.LIST.CFG");
  EXPECT_EQ(f.opened[0].call.screenName, "Mame");
  EXPECT_EQ(f.opened[0].call.projectFolder, f.studio / "Projects/Hall");
  EXPECT_EQ(f.opened[0].call.studioFolder, f.studio.Path());
  EXPECT_FALSE(f.opened[0].call.selectionScreen);
  EXPECT_EQ(f.opened[1].dialog, D::KeysManager);
  // Mame's row is still selected here, yet a window of the studio as a whole gets no screen.
  EXPECT_EQ(f.opened[1].call.screenFile, "");
  EXPECT_EQ(stdfs::current_path(), f.studio / "Projects/Hall");

  // A "file" command is skipped when the screen file is gone; without a row it says so.
  stdfs::remove(f.ProjectFile("Mame.LIST.CFG"));
  form.ListEntry(C::LayoutFolders)->trigger();
  // Row -1 clears the selection. The command before it, on the missing file, was skipped without a
  // word, so the single message expected below comes from this second try.
  form.ListBoxScreens->setCurrentRow(-1);
  form.ListEntry(C::LayoutFolders)->trigger();
  EXPECT_EQ(f.opened.size(), 2u);
  EXPECT_EQ(f.prompts.messages, (std::vector<std::string>{"No Screen Selected!"}));
}

TEST(StudioMainForm, ListTreeIconsAndTheIconChoice) {
  StudioMainFixture f("main_views");
  f.Start();
  f.NewProject("Hall");
  TOmbrixStudioMain& form = *f.form;
  f.AddScreens({{"Menu.SELECTOR.CFG", "ISSELECTIONSCREEN=YES\r\n"},
                {"Mame.LIST.CFG", "ROMDIR=roms\r\n"},
                {"$run$_Pad.LIST.CFG", "RUN=pad\r\n"}});
  // The order is that of the file names, not of the texts shown: "$run$_Pad" sorts before "Mame"
  // because "$" comes before the letters. The rows are therefore Pad 0, Mame 1 and Menu 2.
  EXPECT_EQ(Rows(form), (std::vector<std::string>{"Pad", "Mame", "Menu"}));
  // Dragged rows: onto empty space (the root), onto the selection screen; a game list takes
  // no drop.
  EXPECT_TRUE(form.TreeScreensDragOver(nullptr));
  // Row 2 is Menu. It has to be in the tree before the others can be dropped on it.
  form.TreeScreensDragDrop(2, nullptr);
  HierarchyNode* menu = TScreenTree::NodeOf(TreeItem(form, "Menu"));
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(form.TreeScreensDragOver(menu));
  // Mame (row 1) is dropped before Pad (row 0), the reverse of the row order, and both the tree
  // and the CONFLIST file show them in the order dropped.
  form.TreeScreensDragDrop(1, menu);
  form.TreeScreensDragDrop(0, menu);
  EXPECT_FALSE(form.TreeScreensDragOver(TScreenTree::NodeOf(TreeItem(form, "Mame"))));
  // The images differ by kind: 0 for the selection screen, 1 for the game list, 5 for the
  // launcher.
  EXPECT_EQ(TreeLines(form), (std::vector<std::string>{"Menu:0", "\tMame:1", "\tPad:5"}));
  // Written by the drops themselves; the project has not been saved at this point.
  EXPECT_EQ(ReadBytes(f.ProjectFile("Menu.SELECTOR.CFG.CONFLIST")), "Mame.LIST.CFG\r\n$run$_Pad.LIST.CFG\r\n");

  // Selecting a node selects its row and shows the record's icon.
  form.TreeScreens->setCurrentItem(TreeItem(form, "Mame"));
  EXPECT_EQ(form.SelectedRow(), std::optional<size_t>(1));
  EXPECT_EQ(form.ComboBoxIcones->currentIndex(), 1);
  EXPECT_EQ(form.ComboBoxIcones->count(), 6);
  // Icon 3 for the node: ICON in its screen file, the node's image; the row keeps its icon.
  form.ComboBoxIconesChange(3);
  EXPECT_EQ(ReadBytes(f.ProjectFile("Mame.LIST.CFG")), "ROMDIR=roms\r\nICON=3\r\n");
  EXPECT_EQ(TreeLines(form)[1], "\tMame:3");
  // The screen's record still says 1. From here on the node and the row differ on purpose, and the
  // saved tree below takes the node's 3.
  EXPECT_EQ(form.Project().Screens()[1].Icon, 1);
  form.btSaveProject->click();
  EXPECT_NE(ReadBytes(f.ProjectFile("tree.data")).find("name=Mame\r\nconfig=Mame.LIST.CFG\r\ntype=0\r\nactif=-1\r\nicone=3\r\n"),
            std::string::npos);

  // Small icons: rows 16 pixels high, the tree's icons 16 pixels.
  form.CheckBoxSmallIcons->click();
  EXPECT_EQ(form.ListBoxScreens->visualItemRect(form.ListBoxScreens->item(0)).height(), 16);
  EXPECT_EQ(form.TreeScreens->iconSize(), QSize(16, 16));

  // A node whose screen left the list.
  stdfs::remove(f.ProjectFile("Mame.LIST.CFG"));
  // The rebuild reads the folder again and loses Mame's row, while the tree keeps its node.
  form.RebuildList1Click();
  // Moves the selection away first: Qt reports no change when the current item is set again, and
  // Mame was the last one chosen.
  form.TreeScreens->setCurrentItem(TreeItem(form, "Menu"));
  form.TreeScreens->setCurrentItem(TreeItem(form, "Mame"));
  // Exactly one, so selecting Menu, whose row still exists, raised nothing.
  ASSERT_EQ(f.prompts.messages.size(), 1u);
  EXPECT_EQ(f.prompts.messages.back(),
            "This item is not found in your config list, Project seems corrupted. Try a Repair/rebuild on the left list");
}

TEST(StudioMainForm, PopupsShowTheEntriesOfTheSelectedScreen) {
  StudioMainFixture f("main_popups");
  f.Start();
  f.NewProject("Hall");
  TOmbrixStudioMain& form = *f.form;
  // Both files are empty, so the kind can only be told from the file names: ".SELECTOR.CFG" for
  // Menu and the "$run$_" prefix for Pad.
  f.AddScreens({{"Menu.SELECTOR.CFG", ""}, {"$run$_Pad.LIST.CFG", ""}});
  // Calls the popup's handler directly, without showing a menu, while no row is selected.
  form.PopupMenu1Popup();
  EXPECT_EQ(f.prompts.messages, (std::vector<std::string>{"No Screen Selected!"}));
  f.SelectRowOf("Pad");
  form.PopupMenu1Popup();
  // What remains for a launcher; the entries about game lists, layouts and testing in the next
  // loop are hidden.
  for (C c : {C::Properties, C::LayoutMapping, C::AssociateImage, C::AssociateVideo, C::ParentalControl, C::DeleteScreen})
    EXPECT_TRUE(form.ListEntry(c)->isVisible()) << form.ListEntry(c)->text().toStdString();
  for (C c : {C::AttachGameList, C::LayoutFolders, C::Options, C::AttachPlugins, C::LedWizOptions, C::TestScreen,
              C::CheckScreen, C::Purge})
    EXPECT_FALSE(form.ListEntry(c)->isVisible()) << form.ListEntry(c)->text().toStdString();
  // The list's menu doesn't have this entry at all, hence null, while the tree's menu has it and
  // hides it for Menu below.
  EXPECT_EQ(form.ListEntry(C::StartupGame), nullptr);
  // The two menus word the same command differently: here the caption ends with a space.
  EXPECT_EQ(form.ListEntry(C::Purge)->text().toStdString(), "Purge ");
  EXPECT_EQ(form.TreeEntry(C::Purge)->text().toStdString(), "Purge");
  EXPECT_EQ(form.TreeEntry(C::LedWizOptions)->text().toStdString(), "LED-Wiz options");

  form.TreeScreensDragDrop(1, nullptr);  // Menu, the root
  form.TreeScreens->setCurrentItem(TreeItem(form, "Menu"));
  form.PopupMenu2Popup();
  EXPECT_TRUE(form.TreeEntry(C::DisplayOrder)->isVisible());
  // Menu is the root here, and the entry exists but doesn't apply to it.
  EXPECT_FALSE(form.TreeEntry(C::StartupGame)->isVisible());
  EXPECT_TRUE(form.TreeEntry(C::TestScreen)->isVisible());
}

TEST(StudioMainForm, GameListAttachmentOpensTheEditorsTheScreenUses) {
  StudioMainFixture f("main_gamelist");
  f.Start();
  f.NewProject("Hall");
  TOmbrixStudioMain& form = *f.form;
  const std::string list = f.studio / "lists/arcade.gamelist";
  WriteBytes(list, "pacman.zip\r\n");
  // Replaces the file chooser for the whole process and refers to the local `list`, so it must be
  // taken out again before this test ends.
  SetFileChooser([&](QWidget*, const QString&, const QString&, const QString&) { return QString::fromStdString(list); });
  struct Case {
    const char* keys;
    GameListKind choice;   // the type dialog's answer (None: cancelled)
    // The answer of the GameList dialog. With both keys set to YES, true goes on to MultiEmuList,
    // while false ends the command after the first editor.
    bool firstEditorOk;
    // The dialogs expected, in order. With no keys and the choice Simple, for instance, the type
    // dialog opens first and then GameList.
    std::vector<D> opened;
  } cases[] = {
      {"", GameListKind::None, true, {D::GameListType}},
      {"", GameListKind::Simple, true, {D::GameListType, D::GameList}},
      {"", GameListKind::OtherScreens, true, {D::GameListType, D::MultiEmuList}},
      {"", GameListKind::ListFile, true, {D::GameListType}},
      {"UseGameList=YES\r\n", GameListKind::None, true, {D::GameList}},
      {"UseEnhanceList=YES\r\n", GameListKind::None, true, {D::MultiEmuList}},
      {"UseGameList=YES\r\nUseEnhanceList=YES\r\n", GameListKind::None, true, {D::GameList, D::MultiEmuList}},
      {"UseGameList=YES\r\nUseEnhanceList=YES\r\n", GameListKind::None, false, {D::GameList}},
      {"UseGameList=yes\r\n", GameListKind::None, true, {D::GameListType}},  // exactly "YES"
  };
  for (const Case& c : cases) {
    // Writes the screen file anew, so keys that an earlier case left in it don't decide this one.
    f.AddScreens({{"Mame.LIST.CFG", c.keys}});
    f.SelectRowOf("Mame");
    // Registered again in each round, which replaces the previous answer, since it refers to the
    // current case. Returning false for None plays the part of Cancel.
    f.Fake(D::GameListType, [&](DialogCall& call) {
      call.choice = static_cast<int>(c.choice);
      return c.choice != GameListKind::None;
    });
    f.Fake(D::GameList, [&](DialogCall&) { return c.firstEditorOk; });
    f.Fake(D::MultiEmuList);
    // Empties the log just before the command, so it holds this case's dialogs alone.
    f.opened.clear();
    form.ListEntry(C::AttachGameList)->trigger();
    std::vector<D> opened;
    for (const auto& record : f.opened) opened.push_back(record.dialog);
    EXPECT_EQ(opened, c.opened) << c.keys << " choice " << static_cast<int>(c.choice);
    // A list file is not used in place: it is copied next to the screen file, and the GAMELIST key
    // names the copy.
    if (c.choice == GameListKind::ListFile) {
      const std::string copy = f.ProjectFile("Mame.LIST.CFG.GAMELIST");
      EXPECT_EQ(ReadBytes(copy), "pacman.zip\r\n");
      EXPECT_EQ(ReadBytes(f.ProjectFile("Mame.LIST.CFG")), "UseGameList=YES\r\nGAMELIST=" + copy + "\r\n");
    }
  }
  // Puts back the default, because the replacement refers to a variable of this test.
  SetFileChooser(nullptr);
  form.TreeEntry(C::RemoveGameList)->trigger();
  // The last case left "UseGameList=yes" in the file. The line is changed in place rather than a
  // second one being added.
  EXPECT_EQ(ReadBytes(f.ProjectFile("Mame.LIST.CFG")), "UseGameList=NO\r\n");
  EXPECT_EQ(f.prompts.messages.back(), "Game List detached  , now this screen will autogenerate his own list.");
}

TEST(StudioMainForm, NewScreenAndNewLauncherAddTheirRows) {
  StudioMainFixture f("main_new");
  f.Start();
  f.NewProject("Hall");
  TOmbrixStudioMain& form = *f.form;
  // Both answers below refer to this variable, so changing it switches them between Cancel and OK
  // without registering them again.
  bool accept = false;
  f.Fake(D::NewScreen, [](DialogCall& call) {
    // The spaces around the name test two uses of it: the row keeps " Space " as typed, while the
    // file is named Space.LIST.CFG.
    call.name = " Space ";
    call.choice = static_cast<int>(NewScreenKind::GameList);
    return true;
  });
  f.Fake(D::SelectionScreenProperties);
  f.Fake(D::SimpleProperties, [&](DialogCall& call) {
    // As in the real dialog, it is the properties step that writes the screen file, and only when
    // accepted.
    if (accept) WriteBytes(call.ScreenPath(), "ROMDIR=roms\r\n");
    return accept;
  });
  form.Button(QStringLiteral("New Screen"))->click();  // properties cancelled
  // The name had already been accepted, but cancelling the properties still leaves no row.
  EXPECT_TRUE(Rows(form).empty());
  accept = true;
  form.Button(QStringLiteral("New Screen"))->click();
  EXPECT_EQ(Rows(form), (std::vector<std::string>{" Space "}));
  EXPECT_EQ(form.SelectedRow(), std::optional<size_t>(0));
  // Two clicks with two dialogs each, name and then properties. Index 3 is thus the properties
  // dialog of the second, accepted try.
  ASSERT_EQ(f.opened.size(), 4u);
  EXPECT_EQ(f.opened[3].dialog, D::SimpleProperties);
  EXPECT_EQ(f.opened[3].call.screenFile, "Space.LIST.CFG");
  EXPECT_EQ(f.opened[3].call.screenName, " Space ");
  EXPECT_TRUE(f.opened[3].call.newScreen);

  // A launcher: the dialog writes its file; the row comes with icon 5; the project is
  // saved whether or not the dialog saved.
  f.Fake(D::NewLauncher, [&](DialogCall& call) {
    WriteBytes(ombrix::JoinPathText(call.projectFolder, "$run$_Notepad.LIST.CFG"), "RUN=notepad.exe\r\nNAME=Notepad\r\n");
    call.file = "$run$_Notepad.LIST.CFG";
    call.name = "Notepad";
    return accept;
  });
  // The launcher file is written even so, yet a refused dialog adds no row: the saved list below
  // still holds one name.
  accept = false;
  form.Button(QStringLiteral("New Ext. Prg "))->click();
  EXPECT_EQ(ReadBytes(f.ProjectFile("listScreens.sav")), " Space \r\n");
  accept = true;
  form.Button(QStringLiteral("New Ext. Prg "))->click();
  // The new row is added at the end. A sort by file name, as after a rebuild, would put
  // "$run$_Notepad" before "Space".
  EXPECT_EQ(Rows(form), (std::vector<std::string>{" Space ", "Notepad"}));
  EXPECT_EQ(form.Project().Screens()[1].Icon, 5);
  EXPECT_EQ(ReadBytes(f.ProjectFile("listScreens.sav")), " Space \r\nNotepad\r\n");
}

TEST(StudioMainForm, DailyHelpShowsAtStartOnlyWhenDue) {
  // The first round has no date file and expects the page; the second finds today's date and
  // expects none. The folders have different names to keep the rounds apart.
  for (const bool stamped : {false, true}) {
    StudioMainFixture f(stamped ? "main_help_stamped" : "main_help_due");
    if (stamped) WriteBytes(f.studio / "date.time", SystemShortDate() + "\r\n");
    f.Start();
    // The page is opened when the form is shown, so its answer must be registered between Start
    // and show.
    f.Fake(D::DailyHelp);
    f.form->show();
    EXPECT_EQ(f.opened.size(), stamped ? 0u : 1u);
  }
}

TEST(StudioMainForm, PluginEntriesCallTheirLibraryWithTheSelectedScreen) {
  StudioMainFixture f("main_plugins");
  const std::string record = f.studio / "record.txt";
  ::setenv("STUDIO_PLUGIN_RECORD", record.c_str(), 1);
  stdfs::create_directories(f.studio / "OmbrixStudioPlugins");
  // Copied before Start, because the plug-in menu is filled while the form is being made.
  stdfs::copy_file(RECORDING_PLUGIN_PATH, f.studio / "OmbrixStudioPlugins/Tools.beta.so");
  f.Start();
  f.NewProject("Hall");
  TOmbrixStudioMain& form = *f.form;
  f.AddScreens({{"Mame.LIST.CFG", ""}});
  const auto actions = form.PluginMenu->actions();
  ASSERT_EQ(actions.size(), 1);
  // Only the last ending is cut off: "Tools.beta.so" becomes "Tools.beta".
  EXPECT_EQ(actions[0]->text().toStdString(), "Tools.beta");
  // The first call is made without a selected row. It still reaches the library, with an empty
  // screen name.
  form.ListBoxScreens->setCurrentRow(-1);
  actions[0]->trigger();
  f.SelectRowOf("Mame");
  actions[0]->trigger();
  const std::string project = f.studio / "Projects/Hall";
  // One line per call: screen file, project folder, studio folder. The first line has empty
  // brackets for the missing screen, and the second names Mame's file.
  EXPECT_EQ(ReadBytes(record), "[][" + project + "][" + f.studio.Path() + "]\n[Mame.LIST.CFG][" + project + "][" +
                                   f.studio.Path() + "]\n");
  ::unsetenv("STUDIO_PLUGIN_RECORD");
}

TEST(StudioMainForm, AutostartEntryStartsTheFrontEndOnTheStudiosInstallation) {
  StudioMainFixture f("main_autostart");
  ::setenv("XDG_CONFIG_HOME", (f.studio / "config").c_str(), 1);
  // The programs' folder differs from the studio folder here, so the entry has to take the program
  // from one and OMBRIX_HOME from the other.
  f.Start(f.studio / "bin");
  f.NewProject("Hall");
  f.form->show();
  // XDG_CONFIG_HOME points into the scratch folder, so no entry exists yet and the user's own
  // autostart folder stays untouched.
  EXPECT_FALSE(f.form->AutostartItem->isChecked());
  f.form->AutostartItem->trigger();
  const std::string entry = ReadBytes(f.studio / "config/autostart/OmbrixFE.desktop");
  // The desktop file goes through "env" to set OMBRIX_HOME before the program starts, with each
  // part in quotes so that spaces in paths don't split it.
  EXPECT_NE(entry.find("Exec=\"env\" \"OMBRIX_HOME=" + f.studio.Path() + "\" \"" + f.studio / "bin/ombrix" + "\""),
            std::string::npos) << entry;
  // The same item is a switch: the second trigger removes the file that the first one made.
  f.form->AutostartItem->trigger();
  EXPECT_FALSE(stdfs::exists(f.studio / "config/autostart/OmbrixFE.desktop"));
  EXPECT_EQ(f.prompts.messages, (std::vector<std::string>{"OmbrixFe will start automatically at your next boot.",
                                                          "OmbrixFe has been removed from Start up sequence."}));
  ::unsetenv("XDG_CONFIG_HOME");
}

}  // namespace

namespace {

// At the first start of the day, the daily page's button opens the installation's English
// help start page in the studio's help window and stamps the day: the next start shows no
// daily page.
TEST(StudioMainForm, TheDailyPagesButtonOpensTheEnglishHelpAndStampsTheDay) {
  StudioMainFixture f("main_daily_help");
  // The help page has to be in place before the button looks for it; the scratch folder holds no
  // help of its own.
  WriteBytes(f.studio / "Projects/helps/English/index.html", "<html><body><p>Welcome to the studio</p></body></html>");
  f.Start();
  InstallStudioDialogs(*f.form);
  bool shown = false;
  // Queued before show, which opens the daily page as a modal dialog and returns only once it is
  // closed. The timer fires inside that dialog's event loop.
  QTimer::singleShot(0, [&shown] {
    auto* daily = qobject_cast<THelpOmbrixDlg*>(QApplication::activeModalWidget());
    ASSERT_NE(daily, nullptr);
    // Set after the check on the dialog: a failed ASSERT leaves only the lambda, so the test reads
    // this flag to know that the page really came up.
    shown = true;
    daily->btOpen->click();
  });
  f.form->show();
  EXPECT_TRUE(shown);
  EXPECT_EQ(ReadBytes(f.studio / "date.time"), SystemShortDate() + "\r\n");
  // The help window is a child of the form and outlives the daily page that opened it, so it can
  // be looked up after show has returned.
  THelpDlg* help = f.form->findChild<THelpDlg*>();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->isVisible());
  EXPECT_TRUE(help->WebBrowser->toPlainText().contains(QStringLiteral("Welcome to the studio")));
  help->close();

  StudioMainFixture again("main_daily_help_again");
  // Carries over nothing but the stamp into a fresh folder, so the date file alone must keep the
  // daily page away.
  stdfs::copy_file(f.studio / "date.time", again.studio / "date.time");
  again.Start();
  again.Fake(D::DailyHelp);
  again.form->show();
  EXPECT_TRUE(again.opened.empty());
}

TEST(StudioMainForm, InstalledDialogsOpenFromTheirEntries) {
  StudioMainFixture f("main_installed");
  f.Start();
  InstallStudioDialogs(*f.form);
  for (D dialog : {D::NewProject, D::OpenProject, D::NewScreen, D::SelectModules, D::GameListType, D::GameList,
                   D::ExcludeList, D::MultiEmuList, D::DisplayNames, D::LayoutMapping, D::IniConvertor,
                   D::LayoutFolders, D::GlobalProperties, D::Options, D::SelectionScreenProperties,
                   D::SimpleProperties})
    EXPECT_TRUE(f.form->HasDialog(dialog)) << static_cast<int>(dialog);
  // Replaces the installed New Project dialog by a scripted answer, so no real window waits for
  // input here.
  f.NewProject("Hall");
  TOmbrixStudioMain& form = *f.form;
  // The only layout in the folder, hence item 0 of the chooser below. An empty layout.cfg is
  // enough for it to be listed.
  WriteBytes(f.studio / "Projects/Layouts/Neon/layout.cfg", "");
  f.AddScreens({{"Mame.LIST.CFG", "TEMPLATEDIR=old\r\n"}});
  f.SelectRowOf("Mame");
  // The layout-folder dialog, answered once shown: the layout chooser, then "Ok".
  QTimer::singleShot(0, [] {
    auto* dialog = qobject_cast<TLayoutFolderDlg*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    // Queued before the button is clicked: the click blocks in the chooser, and this step runs
    // there. Once the chooser is closed, the outer step goes on to "Ok".
    QTimer::singleShot(0, [] {
      auto* chooser = qobject_cast<TSelectLayoutDlg*>(QApplication::activeModalWidget());
      ASSERT_NE(chooser, nullptr);
      chooser->ListBoxLayoutsClick(chooser->ListBoxLayouts->item(0));
      chooser->btSelect->click();
    });
    dialog->LayoutFoldersFrame1->buttonLayoutDir->click();
    dialog->btOk->click();
  });
  form.ListEntry(C::LayoutFolders)->trigger();
  const std::string written = ReadBytes(f.ProjectFile("Mame.LIST.CFG"));
  // The old value is replaced by the chosen folder with a slash at its end, and an empty SNAPDIR
  // follows it. Only the start is compared, since the dialog may write more keys.
  EXPECT_TRUE(written.starts_with("TEMPLATEDIR=" + f.studio / "Projects/Layouts/Neon/" + "\r\nSNAPDIR=\r\n")) << written;
}

}  // namespace

namespace {

TEST(ProjectDialogs, NewScreenRefusesATakenNameAndModulesAreChosenFromThePlugAndPlayFolder) {
  TNewScreenDlg newScreen;
  std::vector<std::string> shown;
  // Returning a text refuses the name and has it shown; nullopt accepts it.
  newScreen.checkName = [](const std::string& name) -> std::optional<std::string> {
    if (name == "Mame") return "A screen with this name already exists!.";
    return std::nullopt;
  };
  newScreen.showMessage = [&](const std::string& message) { shown.push_back(message); };
  EXPECT_EQ(newScreen.EditName->text().toStdString(), "New Screen");
  EXPECT_TRUE(newScreen.RadioGameList->isChecked());
  newScreen.EditName->setText(QStringLiteral("Mame"));
  newScreen.show();
  newScreen.OKBtn->click();
  // A refused name keeps the dialog open for another try.
  EXPECT_TRUE(newScreen.isVisible());
  EXPECT_EQ(shown, (std::vector<std::string>{"A screen with this name already exists!."}));
  newScreen.EditName->setText(QStringLiteral("Retro"));
  newScreen.RadioSelection->setChecked(true);
  newScreen.OKBtn->click();
  EXPECT_EQ(newScreen.result(), QDialog::Accepted);
  EXPECT_EQ(newScreen.Kind(), NewScreenKind::Selection);

  studio_test::ScratchFolder studio("select_modules");
  for (const char* module : {"Sports.pnp", "Retro.PNX", "readme.txt"})
    WriteBytes(studio / ("plugnplay/" + std::string(module)), "ConfigName=x\r\n");
  TSelectModuleDlg modules;
  modules.Setup(studio.Path());
  // readme.txt is left out. The ending counts in capitals too, as Retro.PNX is listed.
  ASSERT_EQ(modules.ListModules->count(), 2);
  // Item 1 is Sports.pnp, after Retro.PNX in name order; the dialog returns the file name with its
  // ending.
  modules.ListModules->item(1)->setSelected(true);
  EXPECT_EQ(modules.SelectedModules(), (std::vector<std::string>{"Sports.pnp"}));
}

TEST(StudioMainForm, ExitSavesTheOpenProject) {
  StudioMainFixture f("main_exit");
  f.Start();
  f.NewProject("Hall");
  // Nothing saves the list explicitly after this, so the files checked below come from Exit.
  f.AddScreens({{"Mame.LIST.CFG", ""}});
  f.form->show();
  f.form->btExit->click();
  EXPECT_EQ(ReadBytes(f.ProjectFile("listScreens.sav")), "Mame\r\n");
  EXPECT_TRUE(stdfs::exists(f.ProjectFile("List.data")));
}

}  // namespace

namespace {

// The hierarchy of Menu (a selection screen) holding Mame, with Mame's node selected; the
// rows are, in name order, Mame, Menu and Neo.
void MakeMenuHoldingMame(StudioMainFixture& f) {
  f.AddScreens({{"Menu.SELECTOR.CFG", ""}, {"Mame.LIST.CFG", ""}, {"Neo.LIST.CFG", ""}});
  TOmbrixStudioMain& form = *f.form;
  // Row 1 is Menu, which must be the root before Mame, row 0, can be dropped on its node.
  form.TreeScreensDragDrop(1, nullptr);
  form.TreeScreensDragDrop(0, TScreenTree::NodeOf(TreeItem(form, "Menu")));
  // Leaves a node selected that is neither the screen dragged later nor the target, which is the
  // situation the drop test needs.
  form.TreeScreens->setCurrentItem(TreeItem(form, "Mame"));
}

TEST(StudioMainForm, ADropOnAnotherNodeThanTheSelectedOneAddsTheDraggedScreen) {
  StudioMainFixture f("main_drop_row");
  f.Start();
  f.NewProject("Hall");
  TOmbrixStudioMain& form = *f.form;
  // Shown so that the tree has a layout and visualItemRect gives a real position.
  form.show();
  MakeMenuHoldingMame(f);
  // The press that starts the drag selects Neo's row; it is dropped on Menu's node.
  f.SelectRowOf("Neo");
  form.TreeScreens->DropAt(form.TreeScreens->visualItemRect(TreeItem(form, "Menu")).center());
  // Lets work that the drop put in the event queue finish before the tree is read.
  QCoreApplication::processEvents();
  EXPECT_EQ(TreeLines(form), (std::vector<std::string>{"Menu:0", "\tMame:1", "\tNeo:1"}));
  EXPECT_EQ(ReadBytes(f.ProjectFile("Menu.SELECTOR.CFG.CONFLIST")), "Mame.LIST.CFG\r\nNeo.LIST.CFG\r\n");
  // front() is evaluated only when the check fails, so it is never called on an empty list.
  EXPECT_TRUE(f.prompts.messages.empty()) << f.prompts.messages.front();
}

TEST(StudioMainForm, OpeningTheOpenProjectAgainShowsItAsOpened) {
  StudioMainFixture f("main_reopen");
  f.Start();
  f.NewProject("Hall");
  TOmbrixStudioMain& form = *f.form;
  // Gives the first opening a tree with a root and a child, so that both levels can be compared
  // afterwards.
  MakeMenuHoldingMame(f);
  f.Fake(D::OpenProject, [](DialogCall& call) {
    call.name = "Hall";
    return true;
  });
  form.Button(QStringLiteral("Open Project"))->click();
  EXPECT_EQ(form.windowTitle().toStdString(), "OmbrixStudio: [Hall]");
  // The tree shows the nodes of the project as it was opened again.
  const auto& roots = form.Project().Tree().Roots();
  ASSERT_EQ(roots.size(), 1u);
  ASSERT_EQ(form.TreeScreens->topLevelItemCount(), 1);
  // Compares addresses, not texts: items still tied to the earlier nodes would show the same
  // names, and only the pointers tell them apart.
  EXPECT_EQ(TScreenTree::NodeOf(form.TreeScreens->topLevelItem(0)), roots[0].get());
  EXPECT_EQ(TScreenTree::NodeOf(form.TreeScreens->topLevelItem(0)->child(0)), roots[0]->Children[0].get());
}

}  // namespace
