// The multi-emulator list editor and its details dialog.
#include "studio/forms/multi_emu_list_dialog.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

#include "studio/forms/list_editor_widgets.h"

using namespace ombrix::studio;

// Only the display name can be edited. The ROM and configuration fields are read-only, since
// btModifyExtendlistClick takes nothing but the name back from this dialog.
TGAMEDetailsDlg::TGAMEDetailsDlg(QWidget* parent) : ListEditorDialog(parent) {
  setWindowTitle(QStringLiteral("Details"));
  auto* form = new QFormLayout(this);
  EditEnhDescrption = new QLineEdit(this);
  EditEnhROM = new QLineEdit(this);
  EditEnhConfig = new QLineEdit(this);
  EditEnhROM->setReadOnly(true);
  EditEnhConfig->setReadOnly(true);
  form->addRow(QStringLiteral("Game Display Name :"), EditEnhDescrption);
  form->addRow(QStringLiteral("Associated ROM File :"), EditEnhROM);
  form->addRow(QStringLiteral("Associated Configuration File : :"), EditEnhConfig);
  auto* buttons = new QHBoxLayout;
  // The buttons come back in the order of their captions, so index 0 is OK and index 1 is Cancel.
  // Changing the captions' order means changing these indexes too.
  const auto closing = AddButtons(buttons, {"OK", "Cancel"});
  btOk = closing[0];
  btCancel = closing[1];
  form->addRow(buttons);
  resize(520, 150);
  connect(btOk, &QPushButton::clicked, this, &QDialog::accept);
  connect(btCancel, &QPushButton::clicked, this, &QDialog::reject);
}

TMultiEmuListDlg::TMultiEmuListDlg(QWidget* parent) : ListEditorDialog(parent) {
  setWindowTitle(QStringLiteral("Multi-emulator GameList"));
  auto* grid = new QGridLayout(this);
  auto* origin = new QHBoxLayout;
  EditConfigOrigine = new QLineEdit(this);
  EditConfigOrigine->setReadOnly(true);
  BtConfigOrigin = new QPushButton(QStringLiteral("..."), this);
  BtConfigOrigin->setFixedWidth(32);
  origin->addWidget(new QLabel(QStringLiteral("Origin Screen :   "), this));
  origin->addWidget(EditConfigOrigine, 1);
  origin->addWidget(BtConfigOrigin);
  grid->addLayout(origin, 0, 0, 1, 3);
  auto* smart = new QHBoxLayout;
  CheckBoxAddSmartText = new QCheckBox(QStringLiteral("Add this text to each game title"), this);
  EditSmartTextToAdd = new QLineEdit(this);
  smart->addWidget(CheckBoxAddSmartText);
  smart->addWidget(EditSmartTextToAdd, 1);
  grid->addLayout(smart, 1, 0, 1, 3);

  grid->addWidget(new QLabel(QStringLiteral("Available game for the selected Screen : "), this), 2, 0);
  grid->addWidget(new QLabel(QStringLiteral("Multi-Emulator Game List :"), this), 2, 2);
  ListBoxGameDispo = MakeLongListView(this, false);
  ListBoxEnhancedList = MakeLongListView(this, true);
  // Both models read the editor's own lists through pointers rather than keeping copies. The lists
  // must therefore stay at the same address while the dialog lives, and the models must be reset
  // through Refresh after a change.
  availableModel_ = new TextListModel(&editor_.Available(), this);
  // Only the description part of an entry is shown. Rows still match the positions in Entries(),
  // which lets the handlers use a selected row directly as an index.
  entriesModel_ = new TextListModel(&editor_.Entries(), this,
                                    [](const std::string& entry) { return SplitMultiListEntry(entry).description; });
  ListBoxGameDispo->setModel(availableModel_);
  ListBoxEnhancedList->setModel(entriesModel_);
  grid->addWidget(ListBoxGameDispo, 3, 0);
  grid->addWidget(ListBoxEnhancedList, 3, 2);
  auto* transfers = new QVBoxLayout;
  BitBtn3 = new QPushButton(QStringLiteral(">>"), this);
  BitBtn1 = new QPushButton(QStringLiteral(">"), this);
  BitBtn2 = new QPushButton(QStringLiteral("<"), this);
  BitBtn4 = new QPushButton(QStringLiteral("<<"), this);
  transfers->addStretch();
  // From top to bottom the order is add all, add one, remove selected, remove all; the numbers in
  // the member names do not follow it.
  for (QPushButton* button : {BitBtn3, BitBtn1, BitBtn2, BitBtn4}) transfers->addWidget(button);
  transfers->addStretch();
  grid->addLayout(transfers, 3, 1);

  auto* listTools = new QHBoxLayout;
  CheckBoxSortMultiGameList = new QCheckBox(QStringLiteral("Sorted"), this);
  btModifyExtendlist = new QPushButton(QStringLiteral("Modify  / Details"), this);
  listTools->addWidget(CheckBoxSortMultiGameList);
  listTools->addStretch();
  listTools->addWidget(btModifyExtendlist);
  grid->addLayout(listTools, 4, 2);
  auto* buttons = new QHBoxLayout;
  const auto closing = AddButtons(buttons, {"Ok", "Cancel"});
  btOk = closing[0];
  btCancel = closing[1];
  grid->addLayout(buttons, 5, 0, 1, 3);
  grid->setColumnStretch(0, 1);
  grid->setColumnStretch(2, 1);
  resize(820, 520);
  // One details dialog is built here and reused, so btModifyExtendlistClick has to fill all three
  // fields before each run.
  details_ = new TGAMEDetailsDlg(this);

  connect(BtConfigOrigin, &QPushButton::clicked, this, [this] { BtConfigOriginClick(); });
  connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
  connect(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
  // The clicked signal fires for the user's action but not for setChecked, so setting the box from
  // code does not sort the list.
  connect(CheckBoxSortMultiGameList, &QCheckBox::clicked, this, [this] { CheckBoxSortMultiGameListClick(); });
  connect(btModifyExtendlist, &QPushButton::clicked, this, [this] { btModifyExtendlistClick(); });
  // OK goes through btOkClick because the list has to be written before the dialog may close.
  // Cancel rejects directly and writes nothing.
  connect(btOk, &QPushButton::clicked, this, [this] { btOkClick(); });
  connect(btCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Passes the paths to the editor and keeps the project folder as the starting folder of the origin
// file dialog. No widget changes here; the lists appear when FormShow runs, so this call comes
// first.
void TMultiEmuListDlg::Setup(const std::string& screenFile, const std::string& screenName,
                             const std::string& projectFolder, const std::string& studioFolder) {
  projectFolder_ = projectFolder;
  editor_.Setup(screenFile, screenName, projectFolder, studioFolder);
}

void TMultiEmuListDlg::FormShow() {
  // Refresh stands outside the guarded call, so the views also follow the editor's state when Show
  // fails with an error that RunGuarded reports.
  RunGuarded(Prompts(), [&] { editor_.Show(); });
  Refresh();
}

// Brings the views in line with the editor. Each handler that changes the editor's lists ends with
// this call, because the models do not notice such changes themselves.
void TMultiEmuListDlg::Refresh() {
  availableModel_->Reset();
  entriesModel_->Reset();
  for (QPushButton* button : {BitBtn3, BitBtn1, BitBtn2, BitBtn4}) button->setVisible(editor_.TransfersShown());
}

void TMultiEmuListDlg::BtConfigOriginClick() {
  const QString chosen = ChooseFileToOpen(this, QStringLiteral("Origin Screen"), PathDisplay(projectFolder_),
                                          QStringLiteral("(*.cfg)"));
  // A cancelled file dialog returns an empty name. The name from the previous use then stays in
  // the field and is passed to ChooseOrigin again.
  if (!chosen.isEmpty()) lastOrigin_ = chosen;
  EditConfigOrigine->setText(lastOrigin_);
  RunGuarded(Prompts(), [&] { editor_.ChooseOrigin(PathBytes(lastOrigin_)); });
  Refresh();
}

// Copies the check box and its text into the editor. Neither widget has a handler of its own, so
// this must run before AddAll or AddOne for the current settings to apply to the added titles.
void TMultiEmuListDlg::TakeSmartText() {
  editor_.AddSmartText = CheckBoxAddSmartText->isChecked();
  editor_.SmartText = FileText(EditSmartTextToAdd->text());
}

void TMultiEmuListDlg::BitBtn3Click() {
  TakeSmartText();
  editor_.AddAll();
  Refresh();
}

void TMultiEmuListDlg::BitBtn1Click() {
  const std::vector<size_t> rows = SelectedRows(ListBoxGameDispo);
  // Without a selection there is no front element to read. With several rows, only the first one
  // returned is added.
  if (rows.empty()) return;
  TakeSmartText();
  editor_.AddOne(rows.front());
  Refresh();
}

void TMultiEmuListDlg::BitBtn2Click() {
  // All selected rows go over in one call, so their numbers still refer to the list as it was
  // before any removal.
  editor_.RemoveRows(SelectedRows(ListBoxEnhancedList));
  Refresh();
}

void TMultiEmuListDlg::BitBtn4Click() {
  editor_.RemoveAll();
  Refresh();
}

void TMultiEmuListDlg::CheckBoxSortMultiGameListClick() {
  editor_.SetSorted(CheckBoxSortMultiGameList->isChecked());
  Refresh();
}

void TMultiEmuListDlg::btModifyExtendlistClick() {
  // An empty list is ignored silently, while a filled list with nothing selected gets the error
  // message below.
  if (editor_.Entries().empty()) return;
  const std::vector<size_t> rows = SelectedRows(ListBoxEnhancedList);
  if (rows.empty()) {
    Prompts().ShowError("List index out of bounds (-1)");
    return;
  }
  // The parts are kept in a local value, since the original description is needed again after the
  // dialog has closed.
  const MultiListEntry parts = SplitMultiListEntry(editor_.Entries()[rows.front()]);
  details_->EditEnhDescrption->setText(DisplayText(parts.description));
  details_->EditEnhROM->setText(DisplayText(parts.rom));
  details_->EditEnhConfig->setText(DisplayText(parts.config));
  const bool ok = detailsRunner_ ? detailsRunner_(*details_) : details_->exec() == QDialog::Accepted;
  if (!ok) return;
  // EncodedLike receives the old description's bytes along with the new text, so the name is
  // encoded with regard to the entry it replaces. Only the name is stored; ROM and configuration
  // are not read back.
  editor_.SetDisplayName(rows.front(), EncodedLike(parts.description, details_->EditEnhDescrption->text()));
  Refresh();
}

void TMultiEmuListDlg::btOkClick() {
  // The dialog closes only when RunGuarded reports success. After a failed write it stays open
  // with the edits still in the editor.
  if (RunGuarded(Prompts(), [&] { editor_.Write(); })) accept();
}
