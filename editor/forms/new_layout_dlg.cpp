// The new-layout dialog.
#include "editor/forms/new_layout_dlg.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "editor/model/editor_error.h"

using ombrix::editor::NativePath;

// Asks for the folder and resolution of a new layout and keeps the answer in choice_. The
// constructor lays out the fields and wires the buttons; the folder field is read-only, so the
// user fills it through the prompt in btFolderClick. Ok converts both resolutions and sets choice_
// in one step, while Cancel closes without touching it. The caller tests valid in Choice() before
// using the rest.
TNewLayoutDlg::TNewLayoutDlg(ombrix::editor::EditorPrompts& prompts, QWidget* owner)
    : QDialog(owner), prompts_(prompts) {
  setObjectName(QStringLiteral("NewLayoutDlg"));
  setWindowTitle(QStringLiteral("New Layout"));
  auto* grid = new QGridLayout(this);
  EditResoX = new QLineEdit(QStringLiteral("640"), this);
  EditResoY = new QLineEdit(QStringLiteral("480"), this);
  EditFolder = new QLineEdit(this);
  EditFolder->setReadOnly(true);
  EditFolder->setMinimumWidth(320);
  btFolder = new QPushButton(QStringLiteral("..."), this);
  grid->addWidget(new QLabel(QStringLiteral("Layout Folder :"), this), 0, 0);
  grid->addWidget(EditFolder, 0, 1, 1, 3);
  grid->addWidget(btFolder, 0, 4);
  grid->addWidget(new QLabel(QStringLiteral("Resolution :"), this), 1, 0);
  grid->addWidget(EditResoX, 1, 1);
  grid->addWidget(new QLabel(QStringLiteral("x"), this), 1, 2, Qt::AlignCenter);
  grid->addWidget(EditResoY, 1, 3);
  grid->addWidget(new QLabel(QStringLiteral("(for Vertical Layout simply invert resolution ,ex : 480x640)"), this),
                  2, 0, 1, 5);
  auto* buttons = new QHBoxLayout;
  BitBtn1 = new QPushButton(QStringLiteral("Ok"), this);
  BitBtn2 = new QPushButton(QStringLiteral("Cancel"), this);
  buttons->addStretch();
  buttons->addWidget(BitBtn1);
  buttons->addWidget(BitBtn2);
  grid->addLayout(buttons, 3, 0, 1, 5);
  connect(btFolder, &QPushButton::clicked, this, &TNewLayoutDlg::btFolderClick);
  connect(BitBtn1, &QPushButton::clicked, this, &TNewLayoutDlg::BitBtn1Click);
  connect(BitBtn2, &QPushButton::clicked, this, &TNewLayoutDlg::BitBtn2Click);
}

void TNewLayoutDlg::btFolderClick() {
  EditFolder->setText(prompts_.FolderName(QStringLiteral("Select a folder to store the layout")));
}

void TNewLayoutDlg::BitBtn1Click() {
  // Cleared first, so a failed conversion leaves valid false instead of the answer of an earlier
  // Ok.
  choice_ = {};
  ombrix::editor::RunGuarded(prompts_, [this] {
    const int32_t x = ombrix::editor::StrToInt(NativePath(EditResoX->text()));
    const int32_t y = ombrix::editor::StrToInt(NativePath(EditResoY->text()));
    // Set as a whole after both conversions, so a good width with an unreadable height is not half
    // stored.
    choice_ = {true, x, y, NativePath(EditFolder->text())};
  });
  // Runs after a failed conversion too; the accepted result alone does not tell that a choice was
  // made.
  accept();
}

void TNewLayoutDlg::BitBtn2Click() { reject(); }
