// The list editors' dialogs offscreen: what they show, their buttons, and the files their
// OK buttons write.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

#include "platform/fs/fs.h"
#include "studio/forms/display_names_dialog.h"
#include "studio/forms/game_list_dialog.h"
#include "studio/forms/init_convert_dialog.h"
#include "studio/forms/layout_map_dialog.h"
#include "studio/forms/list_editor_widgets.h"
#include "studio/forms/multi_emu_list_dialog.h"
#include "tests/studio/list_editor_fixture.h"

namespace {

using namespace ombrix::studio;
using studio_test::ListEditorFolders;
using studio_test::ReadBytes;
using studio_test::RecordingPrompts;
using studio_test::WriteBytes;

// Reads through the model rather than the widget, so the same helper serves the list boxes and the
// two-column tables. The text is what the view displays, not the stored bytes.
QStringList Shown(const QAbstractItemView* view, int column = 0) {
  QStringList texts;
  const QAbstractItemModel* model = view->model();
  for (int row = 0; row < model->rowCount(); ++row) texts << model->index(row, column).data().toString();
  return texts;
}

// Replaces the selection: the old one is cleared, then the given rows are added one by one. The
// Rows flag extends each to all its columns; without it a table would have just the cell in column
// 0 selected.
void SelectRows(QAbstractItemView* view, std::initializer_list<int> rows) {
  view->clearSelection();
  for (int row : rows)
    view->selectionModel()->select(view->model()->index(row, 0),
                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

TEST(ListEditorForms, GameListDialogTransfersAndWritesItsList) {
  ListEditorFolders f("form_gamelist");
  f.AddRoms({"pacman.zip", "galaga.zip", "xevious.zip"});
  f.WriteScreen("Arcade.LIST.CFG", "ROMDIR=" + f.Roms() + "\r\nROMEXTENSION=zip\r\n");
  f.WriteFilter("Shooter", "xevious\r\n");
  TGameListDlg dialog(f.studio.Path());
  RecordingPrompts prompts;
  dialog.SetPrompts(&prompts);
  dialog.Setup("Arcade.LIST.CFG", "Arcade", f.Project(), f.studio.Path());
  // ExcludeMode returns a reference, and the mode is set before show. With false the dialog offers
  // btOk and hides BtOkExclude.
  dialog.ExcludeMode() = false;
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Game List Editor"));
  EXPECT_EQ(Shown(dialog.ListBoxRoms), (QStringList{"galaga.zip", "pacman.zip", "xevious.zip"}));
  EXPECT_TRUE(dialog.btOk->isVisibleTo(&dialog));
  EXPECT_FALSE(dialog.BtOkExclude->isVisibleTo(&dialog));
  // No filter is chosen at first, so the combo box has no current entry.
  EXPECT_EQ(dialog.ComboBoxFilter->currentIndex(), -1);
  SelectRows(dialog.ListBoxRoms, {0, 1});
  dialog.btAddToGameList->click();
  dialog.ComboBoxFilter->setCurrentIndex(dialog.ComboBoxFilter->findText(QStringLiteral("Shooter")));
  // Setting the index from code does not emit the combo box's activated signal, which is kept for
  // user choices, so the handler is run directly with the new index.
  dialog.ComboBoxFilterChange(dialog.ComboBoxFilter->currentIndex());
  dialog.BtAddAll->click();
  dialog.BtAddAll->click();  // nothing matches any more
  EXPECT_EQ(Shown(dialog.ListBoxGameList), (QStringList{"galaga.zip", "pacman.zip", "xevious.zip"}));
  EXPECT_TRUE(Shown(dialog.ListBoxRoms).isEmpty());
  // One message for two clicks: the first moved xevious.zip, the second found the ROM list empty.
  EXPECT_EQ(prompts.messages,
            (std::vector<std::string>{"No rom applying the filter found. No Rom transfered to gamelist."}));
  dialog.btOk->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(ReadBytes(f.Screen("Arcade.LIST.CFG.GAMELIST")), "galaga.zip\r\npacman.zip\r\nxevious.zip\r\n");

  // A missing ROM folder: the message, and the dialog closes.
  f.WriteScreen("Arcade.LIST.CFG", "ROMDIR=" + f.Roms() + "/gone\r\n");
  dialog.ExcludeMode() = true;
  dialog.show();
  // The closing is checked after pending events have run, as it need not be complete when show
  // returns.
  QApplication::processEvents();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(prompts.messages.back(), "Rom Directory defined in your screen does not exists!");
}

TEST(ListEditorForms, GameListTypeDialogSetsTheChosenFlag) {
  TGameListTypeDlg dialog;
  // Set beforehand to prove that showing the dialog clears an earlier choice; OK then sets the
  // flag of the checked button.
  dialog.ExternalListChosen = true;
  dialog.show();
  EXPECT_FALSE(dialog.ExternalListChosen);
  dialog.RadioEnhList->setChecked(true);
  dialog.btOk->click();
  EXPECT_TRUE(dialog.EnhancedListChosen);
  EXPECT_FALSE(dialog.SimpleListChosen || dialog.ExternalListChosen);
}

TEST(ListEditorForms, DisplayNamesGridEditsKeepTheirEncoding) {
  ListEditorFolders f("form_names");
  const std::string dico = f.Project() + "/Arcade.DICO";
  // The two accented titles differ in encoding on purpose: pokemon has é as the UTF-8 bytes C3 A9,
  // cafe as the single Windows-1252 byte E9. Both must display as é, and each row must be saved in
  // the encoding it was read in.
  WriteBytes(dico, "// titles\r\npacman \"Pac-Man\"\r\npokemon \"Pok\xc3\xa9mon\"\r\ncafe \"Caf\xe9\"\r\n");
  f.WriteScreen("Arcade.LIST.CFG", "ROMDIR=" + f.Roms() + "\r\nDICTIONNARY=" + dico + "\r\n");
  TDisplayNamesDlg dialog;
  RecordingPrompts prompts;
  dialog.SetPrompts(&prompts);
  dialog.Setup("Arcade.LIST.CFG", "Arcade", f.Project(), f.studio.Path());
  dialog.show();
  EXPECT_EQ(Shown(dialog.NameListEditor, 0), (QStringList{"// titles", "pacman", "pokemon", "cafe"}));
  EXPECT_EQ(Shown(dialog.NameListEditor, 1), (QStringList{"", "Pac-Man", QString::fromUtf8("Pokémon"), QString::fromUtf8("Café")}));
  QAbstractItemModel* model = dialog.NameListEditor->model();
  // Two kinds of cell are locked: the value beside a comment line, and the game name in column 0.
  // Neither may change through the grid.
  EXPECT_FALSE(model->flags(model->index(0, 1)) & Qt::ItemIsEditable);
  EXPECT_FALSE(model->flags(model->index(1, 0)) & Qt::ItemIsEditable);
  model->setData(model->index(2, 1), QString::fromUtf8("Pokémon Gold"), Qt::EditRole);
  model->setData(model->index(3, 1), QString::fromUtf8("Café Bar"), Qt::EditRole);
  // The search ignores case, so "PAC" finds "Pac" in "Pac-Man" and gives "Puck-Man". It works on
  // titles alone: the name "pacman" also contains the text and stays.
  dialog.EditReplace->setText(QStringLiteral("PAC"));
  dialog.EditBy->setText(QStringLiteral("Puck"));
  dialog.btPerformReplace->click();
  dialog.btSave->click();
  // Both edited titles keep their own bytes for é, and the comment line comes back unchanged.
  EXPECT_EQ(ReadBytes(dico), "// titles\r\npacman \"Puck-Man\"\r\npokemon \"Pok\xc3\xa9mon Gold\"\r\ncafe \"Caf\xe9 Bar\"\r\n");
  EXPECT_TRUE(prompts.messages.empty());
}

TEST(ListEditorForms, MultiEmulatorDialogAddsModifiesAndWrites) {
  ListEditorFolders f("form_multi");
  f.AddRoms({"zelda.nes", "metroid.nes"});
  // The source screen whose games are offered. Multi.LIST.CFG itself does not exist yet; the
  // dialog's OK has to create it.
  f.WriteScreen("Nes.LIST.CFG", "ROMDIR=" + f.Roms() + "\r\n");
  TMultiEmuListDlg dialog;
  RecordingPrompts prompts;
  dialog.SetPrompts(&prompts);
  dialog.Setup("Multi.LIST.CFG", "Multi", f.Project(), f.studio.Path());
  QString startedIn;
  // Stands in for the file dialog and records where it was asked to start. It captures locals by
  // reference, so it is reset as soon as both clicks are done.
  SetFileChooser([&](QWidget*, const QString&, const QString& folder, const QString& filter) {
    startedIn = folder + " " + filter;
    return QString::fromStdString(f.Screen("Nes.LIST.CFG"));
  });
  dialog.show();
  dialog.BtConfigOrigin->click();
  SetFileChooser([](QWidget*, const QString&, const QString&, const QString&) { return QString(); });
  dialog.BtConfigOrigin->click();  // cancelled: the previous name stays
  SetFileChooser({});
  EXPECT_EQ(startedIn, QString::fromStdString(f.Project()) + " (*.cfg)");
  EXPECT_EQ(dialog.EditConfigOrigine->text(), QString::fromStdString(f.Screen("Nes.LIST.CFG")));
  EXPECT_EQ(Shown(dialog.ListBoxGameDispo), (QStringList{"metroid.nes", "zelda.nes"}));
  dialog.CheckBoxAddSmartText->setChecked(true);
  dialog.EditSmartTextToAdd->setText(QStringLiteral("NES"));
  dialog.BitBtn3->click();
  // The smart text goes in brackets after the file name without its extension: "metroid.nes" with
  // "NES" becomes "metroid(NES)".
  EXPECT_EQ(Shown(dialog.ListBoxEnhancedList), (QStringList{"metroid(NES)", "zelda(NES)"}));

  dialog.btModifyExtendlist->click();  // nothing selected
  // With no row selected the index is -1, and this is reported as an error instead of opening the
  // details.
  EXPECT_EQ(prompts.errors, (std::vector<std::string>{"List index out of bounds (-1)"}));
  SelectRows(dialog.ListBoxEnhancedList, {1});
  // Runs in place of the modal details dialog, which would otherwise wait for a user. Returning
  // true stands for OK. Row 1 is zelda, and the blanks typed around the new title are gone in the
  // written file.
  dialog.SetDetailsRunner([](TGAMEDetailsDlg& details) {
    EXPECT_EQ(details.EditEnhROM->text(), QStringLiteral("zelda.nes"));
    details.EditEnhDescrption->setText(QStringLiteral(" The Legend of Zelda "));
    return true;
  });
  dialog.btModifyExtendlist->click();
  dialog.btOk->click();
  const std::string screen = f.Screen("Multi.LIST.CFG");
  // A written line is the title, "[:]", the source screen's path, "[/]futureuse[;]" and the ROM
  // file. Changing the title leaves the rest of the line alone, so zelda.nes is still found under
  // its new title.
  const std::string tail = "[:]" + f.Screen("Nes.LIST.CFG") + "[/]futureuse[;]";
  EXPECT_EQ(ReadBytes(screen + ".MULTILIST"), "metroid(NES)" + tail + "metroid.nes\r\nThe Legend of Zelda" + tail + "zelda.nes\r\n");
  // The new screen file points to the written list and turns the enhanced list on and the simple
  // one off.
  EXPECT_EQ(ReadBytes(screen), "GAMELIST=" + screen + ".MULTILIST\r\nUseGameList=NO\r\nUseEnhanceList=YES\r\n");
}

TEST(ListEditorForms, LayoutMapSelectsByFilterAndWritesTheMap) {
  ListEditorFolders f("form_map");
  f.AddRoms({"pacman.zip", "galaga.zip", "mspacman.zip"});
  std::filesystem::create_directories(f.studio / "Layouts/Main/Neon");
  f.WriteScreen("Arcade.LIST.CFG", "ROMDIR=" + f.Roms() + "\r\nROMEXTENSION=zip\r\nTEMPLATEDIR=" +
                                       (f.studio / "Layouts/Main") + "\r\n");
  f.WriteFilter("pac", "pac\r\n");
  TLayoutMapDlg dialog;
  RecordingPrompts prompts;
  dialog.SetPrompts(&prompts);
  dialog.Setup("Arcade.LIST.CFG", "Arcade", f.Project(), f.studio.Path());
  dialog.show();
  // Both columns show the same text at first, because an unmapped game is paired with its own
  // name.
  EXPECT_EQ(Shown(dialog.ValueListEditor1, 0), (QStringList{"galaga", "mspacman", "pacman"}));
  EXPECT_EQ(Shown(dialog.ValueListEditor1, 1), (QStringList{"galaga", "mspacman", "pacman"}));
  EXPECT_EQ(dialog.ValueListEditor1->columnWidth(0), 150);
  dialog.ComboFilter->setCurrentIndex(dialog.ComboFilter->findText(QStringLiteral("pac")));
  dialog.btApplyFilter->click();
  // The filter sets the selection and btApply then works on it, so the order of these clicks
  // matters. Rows 1 and 2 get Neon, while galaga, not selected, keeps its own name in the file.
  EXPECT_EQ(SelectedRows(dialog.ValueListEditor1), (std::vector<size_t>{1, 2}));
  dialog.ComboSubLayout->setCurrentIndex(dialog.ComboSubLayout->findText(QStringLiteral("[Neon]")));
  dialog.btApply->click();
  dialog.btOk->click();
  EXPECT_EQ(ReadBytes(f.Screen("Arcade.LIST.CFG.layoutmap")), "galaga \"galaga\"\r\nmspacman \"Neon\"\r\npacman \"Neon\"\r\n");
  // Writing leaves the dialog's selection in place, so there is something here to clear.
  dialog.ComboFilter->setCurrentIndex(dialog.ComboFilter->findText(QStringLiteral("[UNSELECT ALL]")));
  dialog.btApplyFilter->click();
  EXPECT_TRUE(SelectedRows(dialog.ValueListEditor1).empty());
}

// As the studio runs it: a project open (its folder current) while the dialog is made and
// used; the default folder "metadata" is the studio's, and the filters made are offered by
// the game-list editor.
TEST(ListEditorForms, IniConversionDialogConvertsTheSelectedFiles) {
  ListEditorFolders f("form_ini");
  WriteBytes(f.studio / "metadata/Genre.ini", "[Shooter]\r\ngalaga\r\n");
  WriteBytes(f.studio / "metadata/Other.ini", "[Maze]\r\npacman\r\n");
  // The fixture made this folder. It is removed, which works because it is empty, so that the
  // conversion has to create it before writing a filter.
  std::filesystem::remove(f.studio / "Projects/Filters");
  f.WriteScreen("Arcade.LIST.CFG", "ROMDIR=" + f.Roms() + "\r\nROMEXTENSION=zip\r\n");
  f.AddRoms({"galaga.zip", "pacman.zip"});
  // Made current before the dialog is built: a relative "metadata" would now be looked up in the
  // project, where there is none, so finding two files proves that the studio folder is used.
  ombrix::fs::SetCurrentFolder(f.Project());
  TInitConvertDialog dialog;
  RecordingPrompts prompts;
  dialog.SetPrompts(&prompts);
  dialog.SetStudioFolder(f.studio.Path());
  ASSERT_EQ(dialog.ListIni->count(), 2);
  dialog.btConvert->click();
  // Converting with nothing selected gives this message and stops short of "Done!".
  EXPECT_EQ(prompts.messages, (std::vector<std::string>{"You must select some ini files!"}));
  // Row 1 is Other.ini. Its section [Maze] becomes "(Other)[Maze].fil", named after the file and
  // the section, with the section's games as lines. Genre.ini is not selected, so no filter may
  // appear for it.
  dialog.ListIni->item(1)->setSelected(true);
  dialog.btConvert->click();
  EXPECT_EQ(prompts.messages.back(), "Done!");
  EXPECT_EQ(ReadBytes(f.studio / "Projects/Filters/(Other)[Maze].fil"), "pacman\r\n");
  EXPECT_FALSE(std::filesystem::exists(f.studio / "Projects/Filters/(Genre)[Shooter].fil"));
  EXPECT_EQ(dialog.Gauge->Position(), 1u);

  TGameListDlg games(f.studio.Path());
  games.SetPrompts(&prompts);
  games.Setup("Arcade.LIST.CFG", "Arcade", f.Project(), f.studio.Path());
  games.ExcludeMode() = false;
  games.show();
  QStringList filters;
  for (int i = 0; i < games.ComboBoxFilter->count(); ++i) filters << games.ComboBoxFilter->itemText(i);
  // The new filter is offered under its file name without ".fil", next to the fixed "[No Filter]"
  // entry.
  EXPECT_EQ(filters, (QStringList{"(Other)[Maze]", "[No Filter]"}));
}

}  // namespace
