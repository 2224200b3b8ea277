// The main form's small project dialogs: TNewProjectDlg ("New Project"), TNewScreenDlg
// ("New Screen") and TSelectModuleDlg ("Select Modules to Link").
#pragma once

#include <QDialog>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "studio/model/screen_object.h"

class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

class TNewProjectDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TNewProjectDlg(QWidget* parent = nullptr);

  // The typed name, as its bytes in the files and on disk (UTF-8).
  std::string ProjectName() const;

  QLineEdit* EditName;  // "OmbrixProject" at first
  QPushButton* OKBtn;
  QPushButton* CancelBtn;
};

class TNewScreenDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TNewScreenDlg(QWidget* parent = nullptr);

  // Says whether the typed name may be used (the project's CheckNewScreenName): nullopt,
  // or the refusal shown. Set by the main form before the dialog is shown.
  std::function<std::optional<std::string>(const std::string& typedName)> checkName;
  // Shows a refusal (a message box unless a test sets it).
  std::function<void(const std::string& message)> showMessage;

  // "OK": the name checked, the dialog closed with OK when it may be used.
  void OKBtnClick();
  // The typed name in UTF-8, as ProjectName.
  std::string ScreenName() const;
  ombrix::studio::NewScreenKind Kind() const;

  QLineEdit* EditName;  // "New Screen" at first
  QRadioButton* RadioGameList;
  QRadioButton* RadioSelection;
  QRadioButton* RadioJukebox;
  QRadioButton* RadioVideoJukebox;
  QPushButton* OKBtn;
  QPushButton* CancelBtn;
};

class TSelectModuleDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TSelectModuleDlg(QWidget* parent = nullptr);

  // Lists the modules ("*.pnp", "*.pnx") of the studio's "plugnplay" folder.
  void Setup(const std::string& studioFolder);
  // The selected modules' file names, in list order.
  std::vector<std::string> SelectedModules() const;

  QListWidget* ListModules;  // several may be selected
  QPushButton* OKBtn;
  QPushButton* CancelBtn;

 private:
  std::vector<std::string> modules_;
};
