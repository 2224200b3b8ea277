// TInitConvertDialog: "Convert Ini to Ombrix Filter File". The ini files of a folder are
// listed; the selected ones are turned into filter files (studio/model/filter_files.h).
#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "studio/forms/list_editor_dialog.h"

class QLineEdit;
class QListWidget;
class QPushButton;

namespace ombrix::studio {
class PieGauge;
}

class TInitConvertDialog : public ListEditorDialog {
  Q_OBJECT

 public:
  explicit TInitConvertDialog(QWidget* parent = nullptr);
  ~TInitConvertDialog() override;

  // Set by the main form before it shows the dialog; the ini list is made again from it.
  void SetStudioFolder(const std::string& studioFolder) {
    studioFolder_ = studioFolder;
    ListIniFiles();
  }

  // "...": the folder browser; its choice (empty on cancel) replaces the folder field.
  void btFolderClick();
  // "Start Conversion".
  void btConvertClick();
  // The ini list shows the folder field's folder (a relative one under the studio folder).
  void ListIniFiles();

  QLineEdit* EditFolder;
  QPushButton* btFolder;
  QListWidget* ListIni;
  QPushButton* btConvert;
  ombrix::studio::PieGauge* Gauge;

 private:
  std::string studioFolder_;
  std::vector<std::string> iniNames_;  // the names of ListIni's rows, as on disk
};
