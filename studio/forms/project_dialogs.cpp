/*
 * Builds three small dialogs: one asks for a project name, one for a screen's name and kind, one
 * for a choice of modules. They share OkCancel for their buttons, and the caller reads the answer
 * through the getters once a dialog was accepted. Only the screen dialog can refuse OK, through
 * checkName. The module dialog must be filled by Setup before it has anything to select.
 */
#include "studio/forms/project_dialogs.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/qt/file_text.h"
#include "studio/forms/caption_width.h"
#include "studio/forms/list_editor_widgets.h"
#include "studio/forms/qt_prompts.h"
#include "studio/model/studio_project.h"

namespace {

// OK and Cancel at the foot of a dialog.
QDialogButtonBox* OkCancel(QDialog* dialog, QPushButton*& ok, QPushButton*& cancel) {
  // Only Cancel is connected here. OK is left to each dialog, because TNewScreenDlg has to check
  // the name before it accepts. The two buttons are handed back through the reference parameters.
  auto* buttons = new QDialogButtonBox(dialog);
  ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
  cancel = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
  QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
  return buttons;
}

}  // namespace

TNewProjectDlg::TNewProjectDlg(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("New Project"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("Project Name :"), this));
  EditName = new QLineEdit(QStringLiteral("OmbrixProject"), this);
  layout->addWidget(EditName);
  layout->addWidget(OkCancel(this, OKBtn, CancelBtn));
  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
}

// Folder and file names on disk are UTF-8, as Linux names are.
std::string TNewProjectDlg::ProjectName() const { return ombrix::SystemNameText(EditName->text()); }

TNewScreenDlg::TNewScreenDlg(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("New Screen"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("Screen Name :"), this));
  EditName = new QLineEdit(QStringLiteral("New Screen"), this);
  layout->addWidget(EditName);
  auto* kinds = new QGroupBox(this);
  auto* kindsLayout = new QVBoxLayout(kinds);
  RadioGameList = new QRadioButton(QStringLiteral("a list of games to launch"), kinds);
  RadioSelection = new QRadioButton(QStringLiteral("a menu to select emulators or categories or Albums"), kinds);
  RadioJukebox = new QRadioButton(QStringLiteral("a list of mp3 file to play in jukebox mode"), kinds);
  RadioVideoJukebox = new QRadioButton(QStringLiteral("a list of AVI file to play in VIDEO Jukebox mode"), kinds);
  for (QRadioButton* radio : {RadioGameList, RadioSelection, RadioJukebox, RadioVideoJukebox})
    kindsLayout->addWidget(radio);
  // Radio buttons under one parent exclude each other, so starting with one checked means there is
  // always exactly one kind chosen.
  RadioGameList->setChecked(true);
  layout->addWidget(kinds);
  layout->addWidget(OkCancel(this, OKBtn, CancelBtn));
  connect(OKBtn, &QPushButton::clicked, this, &TNewScreenDlg::OKBtnClick);
  // The default way to show a refusal, kept as a callable that OKBtnClick tests before use. It
  // captures this, so a copy must not outlive the dialog.
  showMessage = [this](const std::string& message) {
    ombrix::studio::ShowMessageBox(this, QMessageBox::Information,
                                   QString::fromLatin1(ombrix::studio::kStudioMessageCaption),
                                   ombrix::studio::DisplayText(message));
  };
}

std::string TNewScreenDlg::ScreenName() const { return ombrix::SystemNameText(EditName->text()); }

ombrix::studio::NewScreenKind TNewScreenDlg::Kind() const {
  using ombrix::studio::NewScreenKind;
  if (RadioSelection->isChecked()) return NewScreenKind::Selection;
  if (RadioJukebox->isChecked()) return NewScreenKind::Jukebox;
  if (RadioVideoJukebox->isChecked()) return NewScreenKind::VideoJukebox;
  // The game list is the fallback and needs no test of its own.
  return NewScreenKind::GameList;
}

// checkName returns a refusal text, or nothing when the name is acceptable. A refusal leaves the
// dialog open with the typed name for correction; without a checkName every name is accepted.
void TNewScreenDlg::OKBtnClick() {
  if (checkName) {
    if (const auto refusal = checkName(ScreenName())) {
      if (showMessage) showMessage(*refusal);
      return;
    }
  }
  accept();
}

TSelectModuleDlg::TSelectModuleDlg(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Select Modules to Link"));
  auto* layout = new QVBoxLayout(this);
  ListModules = new QListWidget(this);
  // In this mode a click toggles one row and leaves the others selected, with no modifier key
  // needed.
  ListModules->setSelectionMode(QAbstractItemView::MultiSelection);
  layout->addWidget(ListModules);
  layout->addWidget(OkCancel(this, OKBtn, CancelBtn));
  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
}

// modules_ and the list are filled in the same order, so list row i stands for modules_[i].
// Sorting or filtering the widget alone would make SelectedModules return the wrong entries.
void TSelectModuleDlg::Setup(const std::string& studioFolder) {
  ListModules->clear();
  modules_ = ombrix::studio::ListPlugAndPlayModules(studioFolder);
  for (const auto& module : modules_) ListModules->addItem(ombrix::studio::PathDisplay(module));
}

// Returns the stored names, not the displayed text, in list order. With rows 0 and 2 selected the
// result is modules_[0] and modules_[2]; with no selection it is empty.
std::vector<std::string> TSelectModuleDlg::SelectedModules() const {
  std::vector<std::string> chosen;
  for (int i = 0; i < ListModules->count(); ++i)
    if (ListModules->item(i)->isSelected()) chosen.push_back(modules_[static_cast<size_t>(i)]);
  return chosen;
}
