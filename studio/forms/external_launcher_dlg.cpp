// The external program launcher dialog.
#include "studio/forms/external_launcher_dlg.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/path_text.h"
#include "studio/forms/list_editor_widgets.h"
#include "studio/model/external_launcher.h"

using namespace ombrix::studio;

// Edits the command and name of a program launcher. An existing launcher comes in through Setup
// and then LoadSettings, a new one through SetupNew; FormShow follows, and btOkClick saves through
// SaveLauncher and leaves the file name, the name and saved_ for the caller. FormShow clears
// screenPath_, so LoadSettings must run before it.
TExternalLauncherDlg::TExternalLauncherDlg(QWidget* parent) : ListEditorDialog(parent) {
  setWindowTitle(QStringLiteral("External Program Launcher"));
  auto* column = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  grid->addWidget(new QLabel(QStringLiteral("Commande line to run :"), this), 0, 0);
  EditCommandeLine = new QLineEdit(this);
  EditCommandeLine->setMinimumWidth(320);
  grid->addWidget(EditCommandeLine, 0, 1);
  btBrowser = new QPushButton(QStringLiteral("..."), this);
  grid->addWidget(btBrowser, 0, 2);
  grid->addWidget(new QLabel(QStringLiteral("Display Name :"), this), 1, 0);
  EditName = new QLineEdit(QStringLiteral("My Program"), this);
  grid->addWidget(EditName, 1, 1);
  column->addLayout(grid);
  auto* buttons = new QHBoxLayout;
  const auto closing = AddButtons(buttons, {"Ok", "Cancel"});
  btOk = closing[0];
  btCancel = closing[1];
  column->addLayout(buttons);
  connect(btBrowser, &QPushButton::clicked, this, [this] { btBrowserClick(); });
  connect(btOk, &QPushButton::clicked, this, [this] { btOkClick(); });
  connect(btCancel, &QPushButton::clicked, this, [this] { btCancelClick(); });
}

void TExternalLauncherDlg::Setup(const std::string& screenFile, const std::string&, const std::string& projectFolder,
                                 const std::string& studioFolder) {
  screenPath_ = ombrix::JoinPathText(projectFolder, screenFile);
  projectFolder_ = projectFolder;
  studioFolder_ = studioFolder;
}

void TExternalLauncherDlg::LoadSettings() {
  const LauncherSettings settings = ReadLauncher(screenPath_);
  // Kept as read, so that btOkClick can compare the fields with the stored bytes and keep those of
  // an untouched field.
  stored_ = settings;
  EditCommandeLine->setText(DisplayText(settings.command));
  EditName->setText(DisplayText(settings.name));
  EditName->setEnabled(false);
  Editing = true;
}

void TExternalLauncherDlg::SetupNew(const std::string& projectFolder, const std::string& studioFolder) {
  projectFolder_ = projectFolder;
  studioFolder_ = studioFolder;
  // Emptied so that the bytes of a launcher edited earlier do not count as the stored values of
  // the new one.
  stored_ = {};
  EditName->clear();
  Editing = false;
}

void TExternalLauncherDlg::FormShow() {
  screenPath_.clear();
  launcherFile_.clear();
  saved_ = false;
  // LoadSettings locks the name field. It opens again here when the name is empty or only spaces,
  // as after SetupNew, since the user must be able to enter one.
  if (EditName->text().trimmed().isEmpty()) EditName->setEnabled(true);
}

void TExternalLauncherDlg::btBrowserClick() {
  const QString file = ChooseFileToOpen(this, QString(), PathDisplay(projectFolder_), QString());
  // A cancelled chooser gives an empty path and leaves the typed command alone.
  if (!file.isEmpty()) EditCommandeLine->setText(DisplayText(CommandForProgram(PathBytes(file))));
}

void TExternalLauncherDlg::btOkClick() {
  // The name becomes a file name and the command names a program on disk: UTF-8, as Linux
  // names are, unless left as stored.
  const LauncherSettings typed{ombrix::SystemNameText(EditCommandeLine->text(), stored_.command),
                               ombrix::SystemNameText(EditName->text(), stored_.name)};
  // There are three outcomes: RunGuarded returns false on an error, a value in refused is the
  // message for input that was turned down, and an empty refused means the launcher was saved.
  std::optional<std::string_view> refused;
  if (!RunGuarded(Prompts(), [&] { refused = SaveLauncher(projectFolder_, typed, Editing); })) return;
  if (refused) {
    Prompts().ShowMessage(std::string(*refused));
    return;
  }
  // The results are set only after a successful save, and the file name comes from the same
  // typed.name that was saved, so the caller's record matches it.
  launcherFile_ = LauncherFileName(typed.name);
  launcherName_ = typed.name;
  saved_ = true;
  accept();
}

void TExternalLauncherDlg::btCancelClick() {
  saved_ = false;
  reject();
}
