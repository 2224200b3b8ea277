// TGameListDlg: the game-list and exclusion-list editor ("Game List Editor", "Exclude List
// Editor") over studio/model/game_list_editor.h; and TGameListTypeDlg, the choice of the
// kind of list to attach to a screen that has none.
#pragma once

#include <QDialog>
#include <string>

#include "studio/forms/list_editor_dialog.h"
#include "studio/model/game_list_editor.h"

class QComboBox;
class QLabel;
class QListView;
class QPushButton;
class QRadioButton;

namespace ombrix::studio {
class TextListModel;
}

class TGameListDlg : public ListEditorDialog {
  Q_OBJECT

 public:
  // `startFolder`: the folder current when the studio made its dialogs (the studio folder).
  explicit TGameListDlg(const std::string& startFolder, QWidget* parent = nullptr);

  void Setup(const std::string& screenFile, const std::string& screenName, const std::string& projectFolder,
             const std::string& studioFolder);
  // Set after Setup and before showing: off the game list, on the exclusion list.
  bool& ExcludeMode() { return editor_.ExcludeMode; }

  // The handlers: the show fills both lists (and closes the dialog when the ROM folder is
  // missing); the filter choice; the four transfers; the two OK buttons.
  void FormShow() override;
  void ComboBoxFilterChange(int index);
  void btAddToGameListClick();
  void BtAddAllClick();
  void BtRemoveGameClick();
  void BtRemoveAllClick();
  void btOkClick();
  void BtOkExcludeClick();

  const ombrix::studio::GameListEditor& Editor() const { return editor_; }

  QListView* ListBoxRoms;
  QListView* ListBoxGameList;
  QPushButton* btAddToGameList;
  QPushButton* BtAddAll;
  QPushButton* BtRemoveGame;
  QPushButton* BtRemoveAll;
  QComboBox* ComboBoxFilter;
  QPushButton* btOk;
  QPushButton* BtOkExclude;
  QPushButton* BitBtn4;

 protected:
  void done(int result) override;

 private:
  void Refresh();

  ombrix::studio::GameListEditor editor_;
  ombrix::studio::TextListModel* romsModel_;
  ombrix::studio::TextListModel* gamesModel_;
};

class TGameListTypeDlg : public ListEditorDialog {
  Q_OBJECT

 public:
  explicit TGameListTypeDlg(QWidget* parent = nullptr);

  // Cleared when the dialog is shown; "Ok" sets each from its radio button.
  bool SimpleListChosen = false;
  bool EnhancedListChosen = false;
  bool ExternalListChosen = false;

  QRadioButton* RadioSimpleGameList;
  QRadioButton* RadioEnhList;
  QRadioButton* RadioExternalList;
  QPushButton* btOk;
  QPushButton* btCancel;

  // Clears the three flags.
  void FormShow() override;
};
