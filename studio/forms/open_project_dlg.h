// TOpenProjectDlg: the project chooser ("Select Project"). Shown modally with the studio
// folder as the current folder; on OK the caller reads ProjectName, the chosen folder's
// name.
#pragma once

#include <QDialog>
#include <QString>
#include <string>

class QListWidget;
class QListWidgetItem;
class QPushButton;

class TOpenProjectDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TOpenProjectDlg(QWidget* parent = nullptr);

  // The chosen project's folder name as shown, and as its bytes on disk (the name to open).
  QString ProjectName;
  std::string ProjectFolderName;

  QListWidget* ListBoxProjects;
  QPushButton* OpenButton;
  QPushButton* CancelButton;

  // On show: "Open" disabled; the list refilled with the project folders of the current
  // folder's "Projects" folder (studio/model/project_list.h).
  void FormShow();
  // A click in the list: ProjectName takes the entry's text; "Open" is enabled when it is
  // not empty.
  void ListBoxProjectsClick(QListWidgetItem* item);

 protected:
  void showEvent(QShowEvent* event) override;
};
