// TCheckconfigDlg ("Check Result"): the report of the configuration check of one screen
// (studio/model/configuration_check.h), run afresh at every showing, each line in the colour
// of its class (errors red, warnings olive, successes green; another line keeps the colour
// of the line before it), and saved as a text file with "Save report".
#pragma once

#include <QColor>
#include <string>
#include <vector>

#include "studio/forms/list_editor_dialog.h"

class QListWidget;
class QPushButton;

class TCheckconfigDlg : public ListEditorDialog {
  Q_OBJECT

 public:
  explicit TCheckconfigDlg(QWidget* parent = nullptr);

  // The screen file (relative to the project folder), the project and the studio folder.
  void Setup(const std::string& screenFile, const std::string& projectFolder, const std::string& studioFolder);

  void FormShow() override;
  void ButtonSaveClick();

  // The colour of a report line; `previous` is the colour of the line before it.
  static QColor LineColour(const std::string& line, const QColor& previous);

  const std::vector<std::string>& Report() const { return report_; }

  QListWidget* ListBoxResult;
  QPushButton* ButtonSave;
  QPushButton* ButtonClose;

 private:
  std::string screenPath_;
  std::string projectFolder_;
  std::string studioFolder_;
  std::vector<std::string> report_;
};
