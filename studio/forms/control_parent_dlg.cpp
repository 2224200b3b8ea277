// The parental control dialog.
#include "studio/forms/control_parent_dlg.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/path_text.h"
#include "studio/forms/password_dlg.h"
#include "studio/model/parental_control.h"
#include "studio/model/password_capture.h"

using namespace ombrix::studio;

// Locks one screen behind a key code. Setup fixes the screen's path, FormShow reads the stored
// state into the check box and code_, and Button1Click hands both to WriteParentalControl. code_
// holds the real code between these steps, while the line edit receives just its masked form and
// is not read back. Setup has to run before FormShow, because the read and the write both use
// screenPath_.
TControlParentDlg::TControlParentDlg(QWidget* parent) : ListEditorDialog(parent) {
  setWindowTitle(QStringLiteral("Parental Control"));
  passwordDlg_ = new TPasswordDlg(this);
  auto* column = new QVBoxLayout(this);
  CheckBoxEnabled = new QCheckBox(QStringLiteral("Enable Parental Control on this screen"), this);
  column->addWidget(CheckBoxEnabled);
  auto* row = new QHBoxLayout;
  row->addWidget(new QLabel(QStringLiteral("Password :"), this));
  EditPASSWORD = new QLineEdit(this);
  EditPASSWORD->setObjectName(QStringLiteral("EditPASSWORD"));
  // Read-only, because text typed here would not reach code_; a new code comes in through the
  // capture dialog.
  EditPASSWORD->setReadOnly(true);
  row->addWidget(EditPASSWORD, 1);
  BtDefinePwd = new QPushButton(QStringLiteral("Define"), this);
  row->addWidget(BtDefinePwd);
  column->addLayout(row);
  column->addWidget(new QLabel(QStringLiteral("If Parental control is enabled the associated screen will be accessible only"), this));
  column->addWidget(new QLabel(QStringLiteral("if the correct password is entered"), this));
  auto* buttons = new QHBoxLayout;
  const auto closing = AddButtons(buttons, {"Ok", "Cancel"});
  Button1 = closing[0];
  ButtonCancel = closing[1];
  column->addLayout(buttons);
  connect(BtDefinePwd, &QPushButton::clicked, this, [this] { BtDefinePwdClick(); });
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TControlParentDlg::Setup(const std::string& screenFile, const std::string&, const std::string& projectFolder,
                              const std::string&) {
  screenPath_ = ombrix::JoinPathText(projectFolder, screenFile);
}

void TControlParentDlg::FormShow() {
  ParentalControl state;
  // An ".access" file that cannot be read: its error, and the dialog closes without writing.
  if (!RunGuarded(Prompts(), [&] { state = ReadParentalControl(screenPath_); })) {
    // The close is queued, so it runs from the event loop once FormShow has returned.
    QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
    return;
  }
  CheckBoxEnabled->setChecked(state.enabled);
  code_ = state.code;
  ShowCode();
}

void TControlParentDlg::BtDefinePwdClick() {
  if (!passwordDlg_->Capture()) return;
  // The codes as captured: letters are already capitals, and upper-casing would turn other
  // keys (numpad 1, the byte "a") into different ones.
  code_ = passwordDlg_->Sequence();
  ShowCode();
}

void TControlParentDlg::Button1Click() {
  // Two failures are kept apart: RunGuarded returns false when the write itself breaks off, while
  // written stays false when the code is refused. Just the second shows the six-key message, and
  // in both cases the dialog stays open with the user's input.
  bool written = false;
  if (!RunGuarded(Prompts(), [&] { written = WriteParentalControl(screenPath_, {CheckBoxEnabled->isChecked(), code_}); }))
    return;
  if (!written) {
    Prompts().ShowMessage(std::string(kParentalCodeMustHaveSixKeys));
    return;
  }
  accept();
}

void TControlParentDlg::ShowCode() { EditPASSWORD->setText(QString::fromLatin1(MaskedText(code_))); }
