// TMultiEmuListDlg: the "Multi-emulator GameList" editor over
// studio/model/multi_emulator_list.h; and TGAMEDetailsDlg, the "Details" of one entry.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <string>

#include "studio/forms/list_editor_dialog.h"
#include "studio/model/multi_emulator_list.h"

class QCheckBox;
class QLineEdit;
class QListView;
class QPushButton;

namespace ombrix::studio {
class TextListModel;
}

class TGAMEDetailsDlg : public ListEditorDialog {
  Q_OBJECT

 public:
  explicit TGAMEDetailsDlg(QWidget* parent = nullptr);

  QLineEdit* EditEnhDescrption;
  QLineEdit* EditEnhROM;
  QLineEdit* EditEnhConfig;
  QPushButton* btOk;
  QPushButton* btCancel;
};

class TMultiEmuListDlg : public ListEditorDialog {
  Q_OBJECT

 public:
  explicit TMultiEmuListDlg(QWidget* parent = nullptr);

  void Setup(const std::string& screenFile, const std::string& screenName, const std::string& projectFolder,
             const std::string& studioFolder);
  // The details dialog's run; a test may answer in its place (the name, or nothing for
  // Cancel). Without it the dialog runs modally.
  using DetailsRunner = std::function<bool(TGAMEDetailsDlg&)>;
  void SetDetailsRunner(DetailsRunner runner) { detailsRunner_ = std::move(runner); }

  void FormShow() override;
  void BtConfigOriginClick();
  void BitBtn3Click();  // ">>"
  void BitBtn1Click();  // ">"
  void BitBtn2Click();  // "<"
  void BitBtn4Click();  // "<<"
  void CheckBoxSortMultiGameListClick();
  void btModifyExtendlistClick();
  void btOkClick();

  const ombrix::studio::MultiEmulatorListEditor& Editor() const { return editor_; }

  QLineEdit* EditConfigOrigine;
  QPushButton* BtConfigOrigin;
  QCheckBox* CheckBoxAddSmartText;
  QLineEdit* EditSmartTextToAdd;
  QListView* ListBoxGameDispo;
  QPushButton* BitBtn3;
  QPushButton* BitBtn1;
  QPushButton* BitBtn2;
  QPushButton* BitBtn4;
  QListView* ListBoxEnhancedList;
  QCheckBox* CheckBoxSortMultiGameList;
  QPushButton* btModifyExtendlist;
  QPushButton* btOk;
  QPushButton* btCancel;

 private:
  void Refresh();
  void TakeSmartText();

  std::string projectFolder_;
  QString lastOrigin_;  // the file dialog's name from its previous use
  ombrix::studio::MultiEmulatorListEditor editor_;
  ombrix::studio::TextListModel* availableModel_;
  ombrix::studio::TextListModel* entriesModel_;
  TGAMEDetailsDlg* details_;
  DetailsRunner detailsRunner_;
};
