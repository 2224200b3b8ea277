// TExternalLauncherDlg ("External Program Launcher"): a new launcher, or an existing one
// edited (studio/model/external_launcher.h). After a new launcher was saved, Saved() is
// true and LauncherFile() / LauncherName() give the main form its screen record.
#pragma once

#include <string>

#include "studio/forms/list_editor_dialog.h"
#include "studio/model/external_launcher.h"

class QLineEdit;
class QPushButton;

class TExternalLauncherDlg : public ListEditorDialog {
  Q_OBJECT

 public:
  explicit TExternalLauncherDlg(QWidget* parent = nullptr);

  // Editing: the launcher's file (relative to the project folder), its name, the project
  // and the studio folder; then LoadSettings, and Editing set.
  void Setup(const std::string& screenFile, const std::string& screenName, const std::string& projectFolder,
             const std::string& studioFolder);
  void LoadSettings();
  // A new launcher: the folders, the name field emptied, Editing cleared.
  void SetupNew(const std::string& projectFolder, const std::string& studioFolder);

  void FormShow() override;
  void btOkClick();
  void btBrowserClick();
  void btCancelClick();

  bool Editing = false;
  bool Saved() const { return saved_; }
  // The launcher file written by the last "Ok" (a bare name of the project folder), and
  // the name as typed.
  const std::string& LauncherFile() const { return launcherFile_; }
  const std::string& LauncherName() const { return launcherName_; }

  QLineEdit* EditCommandeLine;
  QPushButton* btBrowser;
  QLineEdit* EditName;
  QPushButton* btOk;
  QPushButton* btCancel;

 private:
  std::string screenPath_;
  std::string projectFolder_;
  std::string studioFolder_;
  std::string launcherFile_;
  std::string launcherName_;
  ombrix::studio::LauncherSettings stored_;  // the launcher's values as read, for an edit left untouched
  bool saved_ = false;
};
