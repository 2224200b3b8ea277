/*
 * Lets the user pick one project folder from a list that is rebuilt each time the program shows
 * the dialog. A click stores the choice in two forms, the text shown and the folder's bytes on
 * disk, and enables the Open button. Accepting only closes the dialog; the caller reads the stored
 * choice.
 */
#include "studio/forms/open_project_dlg.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "platform/fs/fs.h"
#include "studio/forms/qt_prompts.h"
#include "studio/model/project_list.h"

TOpenProjectDlg::TOpenProjectDlg(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Select Project"));
  resize(360, 320);
  auto* layout = new QVBoxLayout(this);
  ListBoxProjects = new QListWidget(this);
  ListBoxProjects->setObjectName(QStringLiteral("ListBoxProjects"));
  layout->addWidget(ListBoxProjects);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  OpenButton = new QPushButton(QStringLiteral("Open"), this);
  CancelButton = new QPushButton(QStringLiteral("Cancel"), this);
  OpenButton->setDefault(true);
  buttons->addWidget(OpenButton);
  buttons->addWidget(CancelButton);
  layout->addLayout(buttons);
  connect(OpenButton, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
  connect(ListBoxProjects, &QListWidget::itemClicked, this, &TOpenProjectDlg::ListBoxProjectsClick);
  OpenButton->setEnabled(false);
}

void TOpenProjectDlg::FormShow() {
  OpenButton->setEnabled(false);
  ListBoxProjects->clear();
  for (const auto& name : ombrix::studio::ListProjectFolders(ombrix::fs::GetCurrentFolder())) {
    auto* item = new QListWidgetItem(ombrix::studio::DisplayText(name), ListBoxProjects);
    // The raw name travels with the item because display text may not convert back to the same
    // bytes.
    item->setData(Qt::UserRole, QByteArray::fromStdString(name));
  }
}

void TOpenProjectDlg::ListBoxProjectsClick(QListWidgetItem* item) {
  if (!item) return;
  ProjectName = item->text();
  ProjectFolderName = item->data(Qt::UserRole).toByteArray().toStdString();
  if (!ProjectName.isEmpty()) OpenButton->setEnabled(true);
}

void TOpenProjectDlg::showEvent(QShowEvent* event) {
  // Spontaneous show events come from the window system, for example on restoring a minimized
  // window. Skipping them keeps the list and the user's selection.
  if (!event->spontaneous()) FormShow();
  QDialog::showEvent(event);
}
